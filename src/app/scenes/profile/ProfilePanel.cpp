/*
 * Builds the profile corner once in the constructor and keeps handles to the parts that change
 * later. refresh() rewrites the three labels, while addHead() replaces the head as a whole node. A
 * head change runs from the tap to openPicker(), whose callback stores the pick in chosen_, and
 * ends in headSaved(), which records the pick, closes the picker and redraws. The experience bar
 * and the VIP number are set only at construction.
 */
#include "app/scenes/profile/ProfilePanel.h"

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/HeadIcon.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/PlayerRows.h"
#include "app/net/LoginPlatform.h"
#include "app/net/messages/Profile.h"
#include "app/rules/Numbers.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/profile/ChangeIcon.h"
#include "app/scenes/profile/ExpBar.h"
#include "app/scenes/shop/VipUI.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr Vec2 kHeadAt{85, 100};
constexpr double kHeadSide = 110;
// The head drawn anew after a pick stands a little larger and higher.
constexpr HeadLook kRedrawnHead{.scale = 1.15, .raise = 4};
constexpr double kTextLeft = 165;
// Serves only to turn the minimum of 15 pixels into a percentage; the bar's drawn size is not set
// from it.
constexpr double kBarWidth = 207;
constexpr int kPickerZ = 60;
const ModalOptions kPickerLayer{.alpha = 157, .z = kPickerZ, .pop = false};

bool isSocial(const User& user) {
    return user.applogin == LoginPlatform::qq || user.applogin == LoginPlatform::weixin;
}

}  // namespace

ProfilePanel::ProfilePanel(MyApp& app) : app_(app) {
    setSize(kSize);
    add<Board>(PanelStyle::night, kSize.width, kSize.height).anchored(anchor::bottomLeft);
    name_ = add<Label>("", style::overlay.sized(22)).anchored(anchor::left).at(kTextLeft, 145).named("playerName");
    level_ = add<Label>("", style::caption.sized(24).colored(style::gold)).anchored(anchor::left).at(kTextLeft, 108);
    power_ = add<Label>("", style::caption.sized(24)).anchored(anchor::left).at(kTextLeft + 100, 108);
    addExperience();
    auto& vip = add<Row>(4).anchored(anchor::center).at(kSize.width - 75, 145);
    vip.append<Sprite>("data/common/vip1/vip.png");
    vip.append<NumberLabel>(app.user().vipLv, "data/common/vip1/%d.png").named("profileVip");
    vip.layOut();
    add<Control>(120, 50).named("vip").at(vip.position()).onTap([this] { showVip(app_); });
    add<Button>("data/modifyName/rename.png", "data/modifyName/rename_down.png")
        .named("rename")
        .at(kSize.width - 75, 50)
        .onTap([this] {
            playSound("common", "back");
            // The tap opens no dialog itself; it only sends the question to the server.
            app_.send(msg::ReqIsFirstModifyname{}, waitForAck(10s));
        });
    // The labels were created empty, so this must come after their three handles are set.
    refresh();
    addHead();
}

void ProfilePanel::addExperience() {
    const User& user = app_.user();
    // A level that the table does not hold gives 0, which leaves the bar empty and its text ending
    // in "/0".
    const int target = expTarget(app_.db().playData->player, user.lv);
    auto& bar = add<ui::Progress>("data/kit/bar_back.png", "data/kit/bar_gold.png").anchored(anchor::left);
    // The width is divided back into a percentage so that the thinnest width counts here too: 1 of
    // 100 gives 15 / 207, about 7.2 percent.
    bar.at(kTextLeft, 70).setPercentage(expBarWidth(user.exp, target, kBarWidth) / kBarWidth * 100);
    bar.add<Label>(std::to_string(user.exp) + "/" + std::to_string(target), style::overlay.sized(18))
        .anchored(anchor::center)
        .at(bar.center());
    add<Label>("(通关关卡获得)", style::hint.sized(18)).anchored(anchor::left).at(kTextLeft, 38);
}

void ProfilePanel::refresh() {
    const User& user = app_.user();
    name_->setText(user.name);
    level_->setText("lv" + std::to_string(user.lv));
    power_->setText("战力" + std::to_string(roundUp(app_.record().notePower())));
}

void ProfilePanel::addHead(const HeadLook& look) {
    // The old head goes first, or a redraw would leave two nodes named "head" on top of each
    // other.
    if (head_) head_->remove();
    const User& user = app_.user();
    auto& head = add<Node>().sized(kHeadSide, kHeadSide).anchored(anchor::center).at(kHeadAt).named("head");
    head_ = head;
    // A social account's head keeps the scale 0.9 whatever the look says, but still takes its
    // raise.
    head.add<HeadIcon>(user).at(head.center() + Vec2{0, look.raise}).scaled(isSocial(user) ? 0.9 : look.scale);
    // The head is drawn by now; these users only miss the tap area, and with it the way to the
    // picker.
    if (isSocial(user) || user.headIcon.empty()) return;
    head.add<Control>(Size{kHeadSide, kHeadSide}).named("changeHead").at(head.center()).onTap([this] { openPicker(); });
}

void ProfilePanel::openPicker() {
    // A pick left from an earlier opening would otherwise be recorded by headSaved() even if this
    // picker chose nothing.
    chosen_.clear();
    picker_ = app_.showModule(
        std::make_unique<ChangeIcon>(app_, [this](const std::string& portrait) { chosen_ = portrait; }), kPickerLayer);
}

void ProfilePanel::headSaved() {
    // Yes or no, the answer ends the choice: the head shows the portrait picked.
    if (!chosen_.empty()) app_.record().headPicked(chosen_);
    if (picker_) picker_->close();
    // Comes after the pick is recorded, because the icon is built anew from the user's data.
    addHead(kRedrawnHead);
}

}  // namespace ms
