/*
 * Builds the naming dialog and turns its text into a rename request. The box opens with the
 * player's present name; the die overwrites it with a drawn one. The confirm button trims the
 * text, then checks that something is left and that the rename can be paid for. A sent request and
 * a tap on the close button end in the same step, which lets a waiting tutorial go on.
 */
#include "app/scenes/city/RenameDialog.h"

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Profile.h"
#include "app/scenes/city/MainScene.h"
#include "app/scenes/shared/RenamePrice.h"
#include "engine/base/OneBased.h"
#include "engine/base/Text.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

constexpr Size kPanel{480, 295};
constexpr Size kInput{226, 48};
constexpr std::size_t kLongestName = 16;
constexpr int kNamingStep = 10;

// Draws a number from 1 to the size of the list, as nth counts from one. An empty list gives the
// static string, since a reference to a local one would dangle.
const std::string& anyOf(const std::vector<std::string>& names) {
    static const std::string none;
    if (names.empty()) return none;
    return nth(names, engine().effectsRandom().between(1, static_cast<int>(names.size())));
}

}  // namespace

RenameDialog::RenameDialog(MainScene& host, int isFirst) : host_(host), app_(host.app()), isFirst_(isFirst) {
    addFrame(kPanel, {.closeSound = {}});
    input_ =
        add<TextBox>(TextBoxOptions{.size = kInput, .background = "data/kit/input.png", .maxLength = kLongestName});
    add<Label>("大人，我该怎么称呼你？", style::body.sized(28)).anchored(anchor::center).at(0, 70);
    input_->named("newName").anchored(anchor::center).at(-30, 0);
    input_->setText(app_.user().name);
    add<Button>("data/modifyName/dice.png", "data/modifyName/dice_down.png").named("dice").at(130, 0).onTap([this] {
        rollDice();
    });
    add<Button>("data/common/ok1.png", "data/common/ok2.png").named("modify").at(0, -90).onTap([this] { modify(); });
}

void RenameDialog::rollDice() {
    input_->setText(anyOf(app_.db().lastName) + anyOf(app_.db().firstName));
}

void RenameDialog::modify() {
    // Blanks alone trim to nothing and are refused like an empty box.
    const std::string name(trim(input_->text()));
    if (name.empty()) {
        app_.alert("你还未输入任何名称！");
        return;
    }
    if (!canPayRename(app_, isFirst_)) {
        app_.showDiamondShortage([this] { close(); });
        return;
    }
    close();
    app_.send(msg::ReqModifyname{name}, waitForAck(10s));
    done();
}

void RenameDialog::closeTapped() {
    Panel::closeTapped();
    done();
}

void RenameDialog::done() {
    // An empty newbie equals no number, so a player outside the tutorial leaves the host alone.
    if (app_.user().newbie == kNamingStep) host_.newbieShow(true);
}

}  // namespace ms
