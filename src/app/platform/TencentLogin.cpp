/*
 * Offers a QQ and a weixin button and turns the host's answers into a login. nativeLogin()
 * registers the callback through autoLogin; the buttons pass only the kind of account, so their
 * answers also arrive in onAnswer().
 */
#include "app/common/Button.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/platform/ChannelLogin.h"
#include "engine/base/Text.h"

namespace ms {
namespace {

constexpr double kButtonY = 92;
constexpr double kSpread = 220;

}  // namespace

TencentLogin::TencentLogin(MyApp& app) : ChannelLogin(app) {
    const auto addButton = [this](const char* name, const char* picture, const char* pressed, double x,
                                  const char* account) {
        // The tap handler keeps `account` as a bare pointer, which holds because the calls below
        // pass string literals.
        add<Button>(picture, pressed).named(name).at(x, kButtonY).onTap([account] {
            playSound("login", "clickLogin");
            engine().host().callAndroid("login", "(Ljava/lang/String;)V", {std::string(account)});
        });
    };
    addButton("qq", "data/login/QQLogin.png", "data/login/QQLoginDown.png", screen::cx - kSpread, "QQ");
    addButton("weixin", "data/login/WeiXinLogin.png", "data/login/WeiXinLoginDown.png", screen::cx + kSpread, "weixin");
    runUpdateCheck();
}

void TencentLogin::nativeLogin() {
    // The host keeps this callback, and answers the buttons' logins through it too.
    engine().host().callAndroid("autoLogin", "(I)V", {guarded(&TencentLogin::onAnswer)});
}

void TencentLogin::onAnswer(const BridgeAnswer& answer) {
    const std::vector<std::string> parts = split(answer.text, ',');
    // An answer without an account is dropped. "1,name,a,b" logs in "name" on weixin with "a" and
    // "b"; "2,name" gives qq and leaves both optional parts empty. An unknown kind still logs in,
    // without a platform.
    if (parts.size() < 2) return;
    const std::optional<LoginPlatform> platform = parts[0] == "2"   ? std::optional(LoginPlatform::qq)
                                                  : parts[0] == "1" ? std::optional(LoginPlatform::weixin)
                                                                    : std::nullopt;
    const auto part = [&](std::size_t n) { return n < parts.size() ? std::optional(parts[n]) : std::nullopt; };
    logIn(app_, parts[1], platform, part(2), part(3));
}

}  // namespace ms
