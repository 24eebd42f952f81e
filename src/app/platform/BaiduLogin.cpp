#include "app/common/Button.h"
#include "app/core/MyApp.h"
#include "app/platform/ChannelLogin.h"
#include "app/platform/Launcher.h"
#include "engine/base/Files.h"

namespace ms {
namespace {

constexpr auto kAutoLoginFile = "lastlogin.txt";
constexpr double kButtonY = 92;

/// Comes from the channel's own screens, at any time: it belongs to the game that runs then, not to this node.
void onAccountSwitched(const BridgeAnswer& answer) {
    MyApp* app = Launcher::running().app();
    if (!app) return;
    app->session().reset();
    app->enterScene("LoginScene");
    const auto [account, token] = ChannelLogin::accountAndToken(answer.text);
    ChannelLogin::logIn(*app, account, LoginPlatform::baidu, token);
}

}  // namespace

BaiduLogin::BaiduLogin(MyApp& app) : ChannelLogin(app) {
    addLoginButton(screen::cx, kButtonY);
    if (engine().files().readLocal(kAutoLoginFile) == "true") runUpdateCheck();
}

void BaiduLogin::nativeLogin() {
    engine().host().callAndroid("login", "(II)V", {guarded(&BaiduLogin::onAnswer), BridgeCallback(onAccountSwitched)});
}

void BaiduLogin::onAnswer(const BridgeAnswer& answer) {
    const auto [account, token] = accountAndToken(answer.text);
    logIn(app_, account, LoginPlatform::baidu, token);
}

void BaiduLogin::enterGame() {
    engine().files().writeLocal(kAutoLoginFile, "true");
}

}  // namespace ms
