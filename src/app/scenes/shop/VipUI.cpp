/*
 * Shows the player's VIP level, the progress to the next one, and the privileges of two
 * neighbouring levels side by side. vipStanding works out the figures once, when the panel is
 * built, and the header and the bar draw from them. The arrows call page, which moves currlv_, the
 * level in the left box, and has showQuestion rebuild both boxes. As the right box shows currlv_ +
 * 1, currlv_ stops one short of the top level.
 */
#include "app/scenes/shop/VipUI.h"

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/DragList.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/scenes/profile/ExpBar.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr double kBarWidth = 207;
constexpr Size kBox{330, 250};
constexpr double kBoxY = -70;
constexpr double kBoxX = 200;
constexpr double kDragStart = 20;
constexpr double kArrowX = 395;
/// Added to the screen as it stands, with no pop-in.
constexpr ModalOptions kLayer{.alpha = 178, .z = 60, .position = screen::center - Vec2{0, 50}, .pop = false};

// The table's first row is VIP 0, so level 3 is row 4. The sum is made in 64 bits so that it
// cannot overflow, and a level without a row gives 0.
int thresholdOf(const std::vector<db::Vip>& levels, int level) {
    const db::Vip* row = findNth(levels, std::int64_t{level} + 1);
    return row ? row->recharge : 0;
}

}  // namespace

VipStanding vipStanding(const std::vector<db::Vip>& levels, int vipLv, int rechargeDiamond) {
    // Thirteen rows make 12 the top level. At level 3 the target is 4, and the threshold is what
    // row 5 asks for. An empty table gives a top of 0, not -1.
    VipStanding standing{.level = vipLv, .top = std::max(0, static_cast<int>(levels.size()) - 1)};
    standing.target = std::min(vipLv + 1, standing.top);
    if (standing.atTop()) standing.target = vipLv;
    standing.threshold = thresholdOf(levels, standing.target);
    standing.recharged = rechargeDiamond;
    return standing;
}

VipUI& showVip(MyApp& app) {
    return app.showModule(std::make_unique<VipUI>(app), kLayer);
}

VipUI::VipUI(MyApp& app)
    : app_(app), standing_(vipStanding(app.db().vip, app.user().vipLv, app.user().rechargeDiamond)) {
    setName("vipPanel");
    addFrame(kSize, {.closeSound = {}});
    addHeader();
    addProgress();
    // The boxes get a node of their own, so that showQuestion can clear them without touching the
    // header, the bar or the arrows. It must exist before showQuestion runs.
    node_ = add<Node>().named("privileges");
    addArrows();
    // At the top there is no next level to compare with, so the pair moves back by one: with a top
    // of 12, a level 12 player sees 11 and 12, and a level 3 player 3 and 4.
    currlv_ = standing_.atTop() ? std::max(0, standing_.level - 1) : standing_.level;
    if (currlv_ >= standing_.top - 1) {
        ar_->setVisible(false);
        ar_->setEnabled(false);
    } else if (currlv_ == 0) {
        al_->setVisible(false);
        al_->setEnabled(false);
    }
    showQuestion();
}

void VipUI::addHeader() {
    add<NumberLabel>(standing_.level, "data/common/vip3/%d.png")
        .named("vipDigits")
        .anchored(anchor::left)
        .at(-kSize.width / 2 + 50, 190);
    add<Label>(fmt::format("VIP{}", standing_.level), style::caption.sized(22).colored(style::gold))
        .named("vipLevel")
        .anchored(anchor::left)
        .at(-kSize.width / 2 + 52, 146);
}

void VipUI::addProgress() {
    constexpr double kBarX = -60;
    constexpr double kBarY = 190;
    auto& bar = add<ui::Progress>("data/kit/bar_back.png", "data/kit/bar_gold.png").anchored(anchor::left);
    // expBarWidth is given the bar's full width, so dividing by the same kBarWidth turns its
    // answer into a share, here in percent.
    bar.at(kBarX, kBarY)
        .setPercentage(expBarWidth(standing_.recharged, standing_.threshold, kBarWidth) / kBarWidth * 100);
    bar.add<Label>(fmt::format("{}/{}", standing_.recharged, standing_.threshold), style::overlay.sized(18))
        .named("vipProgress")
        .anchored(anchor::center)
        .at(bar.center());
    // Nothing is left to reach at the top level, so this line is left out there.
    if (!standing_.atTop()) {
        auto& next = add<Row>(6).anchored(anchor::left).at(kBarX, kBarY - 44);
        next.append<Label>(fmt::format("VIP{}", standing_.level + 1), style::caption.sized(24).colored(style::gold));
        next.append<Label>("还需再充", style::overlay.sized(22));
        next.append<Sprite>("data/top/diamond.png").fitted(30, 30);
        // With 380 recharged of 500 this reads 120. It stops at 0 should the recharged sum already
        // exceed the threshold.
        next.append<Label>(std::to_string(std::max(0, standing_.threshold - standing_.recharged)),
                           style::caption.sized(24).colored(style::gold))
            .named("vipShort");
    }
    add<Button>("data/shop/vipRecharge.png", "data/shop/vipRecharge_down.png")
        .named("recharge")
        .at(320, 180)
        .onTap([this] { app_.enterScene("ChargeMoneyScene"); });
}

void VipUI::addArrows() {
    al_ = add<Button>("data/common/al1.png").named("vipLeft").at(-kArrowX, kBoxY);
    al_->onTap([this] { page(-1); });
    ar_ = add<Button>("data/common/ar1.png").named("vipRight").at(kArrowX, kBoxY);
    ar_->onTap([this] { page(1); });
}

// Only the sign of `step` counts; each call moves by one level at most. With a top of 12, currlv_
// runs from 0 to 11. The arrow that reaches its end disappears, and the opposite one comes back,
// since there is now a level to return to.
void VipUI::page(int step) {
    const int last = standing_.top - 1;
    if (step < 0 && currlv_ > 0) {
        --currlv_;
        al_->setVisible(currlv_ > 0);
        al_->setEnabled(currlv_ > 0);
        ar_->setVisible(true);
        ar_->setEnabled(true);
    } else if (step > 0 && currlv_ < last) {
        ++currlv_;
        ar_->setVisible(currlv_ < last);
        ar_->setEnabled(currlv_ < last);
        al_->setVisible(true);
        al_->setEnabled(true);
    }
    showQuestion();
}

void VipUI::showQuestion() {
    node_->removeChildren();
    addBox(currlv_, -kBoxX);
    addBox(currlv_ + 1, kBoxX);
}

void VipUI::addBox(int level, double x) {
    const db::Vip* row = findNth(app_.db().vip, std::int64_t{level} + 1);
    // A level that the table lacks leaves its side empty, as with a table of a single row.
    if (!row) return;
    auto& box = node_->add<Node>().at(x, kBoxY);
    // The board is 20 larger than the list each way, which leaves a border of 10 on every side.
    box.add<Board>(PanelStyle::insetDark, kBox.width + 20, kBox.height + 20).anchored(anchor::center);
    const TextStyle text = style::body.sized(22).wrapped(kBox.width - 20);
    const std::string content = fmt::format("VIP{}:\n{}", level, row->des);
    // One cell as tall as the text, so that a short text stands at the top and a long one scrolls.
    const double height = Label(content, text).size().height;
    auto& list = box.add<DragList>(kBox, Size{kBox.width, height}).named("vipBox").anchored(anchor::center);
    // It bounces, and a touch drags it only once it has gone 20 px on either axis.
    list.setRule({.dragThreshold = kDragStart, .start = ScrollRule::Start::eitherAxis});
    list.append<Label>(content, text).named(fmt::format("vip{}Privileges", level));
}

}  // namespace ms
