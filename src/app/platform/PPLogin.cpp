/*
 * Logs in through PP in two steps: login() hands the host the callback, and nativeLogin() then
 * asks for the login without passing one, so login() has to come first.
 */
#include "app/common/Button.h"
#include "app/core/MyApp.h"
#include "app/platform/ChannelLogin.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr double kButtonBottomGap = 20;

void callRootView(const std::string& method, const std::map<std::string, BridgeValue>& arguments = {}) {
    const BridgeAnswer answer = engine().host().callIos("RootViewController", method, arguments);
    if (!answer.ok())
        throw Error("RootViewController.{}() - call API failure, error code: {}", method, answer.errorCode);
}

}  // namespace

PPLogin::PPLogin(MyApp& app) : ChannelLogin(app) {
    Button& button = addLoginButton(screen::cx, 0);
    // The height is known only once the button exists, hence the second placing: a height of 60
    // gives y = 50.
    button.at(screen::cx, kButtonBottomGap + button.size().height / 2);
}

void PPLogin::login() {
    callRootView("chechGameUpdate", {{"callback", guarded(&PPLogin::onAnswer)}});
}

void PPLogin::nativeLogin() {
    callRootView("showLoginAction");
}

void PPLogin::onAnswer(const BridgeAnswer& answer) {
    // An answer without "sid" still goes to logIn, with an empty text.
    const auto sid = answer.record.find("sid");
    logIn(app_, sid == answer.record.end() ? "" : sid->second, LoginPlatform::PP);
}

}  // namespace ms
