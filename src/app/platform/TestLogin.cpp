/*
 * Shows a name box, a password box and a button in one row, and logs in with the trimmed name when
 * the button is tapped. The name travels in a circle: enterGame writes it to a local file, and the
 * next constructor reads it back as the box's first text.
 */
#include "app/platform/TestLogin.h"

#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

constexpr auto kLastAccountFile = "lastid.txt";
constexpr double kRowY = 92;
constexpr double kBoxOffset = 300;
constexpr Size kBoxSize{240, 46};
constexpr std::size_t kMaxCharacters = 10;

// A file that is missing and one that holds invalid UTF-8 both give an empty string.
std::string lastAccount() {
    const std::string stored = engine().files().readLocal(kLastAccountFile).value_or("");
    return isValidUtf8(stored) ? stored : std::string();
}

}  // namespace

TestLogin::TestLogin(MyApp& app) : app_(app) {
    account_ = addBox("用户名", lastAccount()).named("account").at(screen::cx - kBoxOffset, kRowY);
    addBox("密码", app.cfg().password).named("password").at(screen::cx + kBoxOffset, kRowY);
    add<Button>("data/login/loginBtn.png", "data/login/loginBtnDown.png")
        .named("login")
        .at(screen::cx, kRowY)
        .onTap([this] { submit(); });
    // The writable path can be longer than the window is wide, hence the shrinking.
    add<Label>(engine().files().writablePath().string(), style::hint).at(screen::cx, 26).shrinkTo(screen::width - 40);
}

TextBox& TestLogin::addBox(const std::string& placeholder, const std::string& text) {
    TextBox& box = add<TextBox>(TextBoxOptions{.size = kBoxSize,
                                               .background = "data/common/slider_bar.png",
                                               .placeholder = placeholder,
                                               .maxLength = kMaxCharacters,
                                               .style = style::body});
    box.setText(text);
    return box;
}

void TestLogin::submit() {
    playSound("login", "clickLogin");
    const std::string account(trim(account_->text()));
    // A name of blanks trims to nothing, so the tap ends here with the sound played and the focus
    // unchanged.
    if (account.empty()) return;
    engine().setFocus(nullptr);
    app_.session().road().login(account, LoginPlatform::Test);
}

void TestLogin::enterGame() {
    // Stored here and not in submit, so a tap alone does not change the name offered next time.
    engine().files().writeLocal(kLastAccountFile, account_->text());
}

}  // namespace ms
