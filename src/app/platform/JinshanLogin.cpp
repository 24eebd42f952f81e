/*
 * Offers a login button whose update check leads to the Android host's login, then passes the
 * account and token it answers with to the shared `logIn`.
 */
#include "app/core/MyApp.h"
#include "app/platform/ChannelLogin.h"

namespace ms {
namespace {

constexpr double kButtonY = 92;

}  // namespace

JinshanLogin::JinshanLogin(MyApp& app) : ChannelLogin(app) {
    addLoginButton(screen::cx, kButtonY);
}

void JinshanLogin::nativeLogin() {
    engine().host().callAndroid("miLogin", "(I)V", {guarded(&JinshanLogin::onAnswer)});
}

void JinshanLogin::onAnswer(const BridgeAnswer& answer) {
    const auto [account, token] = accountAndToken(answer.text);
    logIn(app_, account, LoginPlatform::jinshan, token);
}

}  // namespace ms
