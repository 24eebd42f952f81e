/*
 * Carries the steps that the channel logins share: a tap or a direct call starts the update check,
 * which leads to the channel's `nativeLogin`, and the answer's account and token end up in
 * `logIn`.
 */
#include "app/platform/ChannelLogin.h"

#include "app/common/Button.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/platform/UpdateManager.h"
#include "engine/base/Text.h"

namespace ms {

Button& ChannelLogin::addLoginButton(double x, double y) {
    return add<Button>("data/login/loginBtn.png", "data/login/loginBtnDown.png").named("login").at(x, y).onTap([this] {
        playSound("login", "clickLogin");
        runUpdateCheck();
    });
}

void ChannelLogin::runUpdateCheck() {
    check_.doUpdate(
        [this](const UpdateNotice& notice) { UpdateCheck::onEvent(check_, notice, [this] { nativeLogin(); }); });
}

// "ann,t1" gives "ann" and "t1"; "ann" alone gives no token, and parts after the second are
// ignored.
std::pair<std::string, std::optional<std::string>> ChannelLogin::accountAndToken(const std::string& text) {
    const std::vector<std::string> parts = split(text, ',');
    return {parts.empty() ? "" : parts[0], parts.size() > 1 ? std::optional(parts[1]) : std::nullopt};
}

void ChannelLogin::logIn(MyApp& app, const std::string& account, std::optional<LoginPlatform> platform,
                         std::optional<std::string> token, std::optional<std::string> refreshToken) {
    Credentials& credentials = app.session().road().credentials();
    // Stored before the login call, which reads both tokens back from the credentials and so picks
    // up earlier ones where none came.
    if (token) credentials.AccessToken = std::move(*token);
    if (refreshToken) credentials.RefreshToken = std::move(*refreshToken);
    app.session().road().login(account, platform, credentials.AccessToken, credentials.RefreshToken);
}

}  // namespace ms
