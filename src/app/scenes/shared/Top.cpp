/*
 * Builds three purses from one recipe, each with an animated icon, an amount and a buy button, and
 * writes the user's current amounts into their labels. The diamond and gold labels are redrawn by
 * refresh, the energy label by updateEnergy. The tooltip is built when the energy icon is pressed
 * while energy is below its cap, and setEnergyCD fills in its two countdowns. The constructor adds
 * the purses before it redraws, because the redraws write through the label handles that addPurse
 * provides.
 */
#include "app/scenes/shared/Top.h"

#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/PlayerRows.h"
#include "app/rules/Energy.h"
#include "app/rules/FunctionGates.h"
#include "app/scenes/shared/EnergyOffer.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {

struct Top::Purse {
    const char* name;
    const char* buyName;
    const char* icon;
    double left;
};

namespace {

// Among the screen's own widgets, after them; a popup that its screen puts at a depth above 0 covers it.
constexpr int kDepth = 0;
constexpr double kRowY = Top::kArea.center().y;
constexpr double kPitch = 238;
/// The span of one purse, from its icon to its buy button.
constexpr Size kPurse{192, 40};
constexpr double kIconX = 26;
// The third purse starts at 560 + 2 * 238 = 1036; the press area and the tooltip are placed from
// the same edge.
constexpr double kEnergyLeft = Top::kArea.x + 2 * kPitch;
constexpr Size kTooltip{230, 92};

}  // namespace

std::string withThousands(std::int64_t amount) {
    std::string text = std::to_string(amount);
    const int sign = amount < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid. 1234567 gets commas at 4 and
    // then 1. For -123456 the sign moves the limit to 1, so only the comma at 4 goes in and none
    // follows the minus.
    for (int at = static_cast<int>(text.size()) - 3; at > sign; at -= 3) text.insert(at, ",");
    return text;
}

Top& addTop(GameScene& scene) {
    Top& bar = scene.add<Top>(scene.app()).atZ(kDepth);
    scene.top = bar;
    return bar;
}

Top::Top(MyApp& app) : app_(app) {
    const auto shop = [&app](Feature feature, const char* scene) {
        return [&app, feature, scene] { app.whenOpen(feature, [&app, scene] { app.enterScene(scene); }); };
    };
    setName("top");
    diamonds_ = addPurse({"diamonds", "buyDiamonds", "data/top/diamondIcon", kArea.x},
                         shop(Feature::recharge, "ChargeMoneyScene"));
    gold_ =
        addPurse({"gold", "buyGold", "data/top/goldIcon", kArea.x + kPitch}, shop(Feature::goldShop, kGoldShopPage));
    energy_ = addPurse({"energy", "buyEnergy", "data/top/energyIcon", kEnergyLeft},
                       [this] { offerEnergy(app_, DiamondUse::topBarEnergy, TanksPicture::shown); });
    add<Control>(64, 64).named("energyIcon").at(kEnergyLeft + kIconX, kRowY).onPress([this](bool down) {
        showTooltip(down);
    });
    updateEnergy();
    refresh();
}

Label& Top::addPurse(const Purse& purse, std::function<void()> onBuy) {
    constexpr double kAmountWidth = 124;
    // From a left edge of 560 the icon stands at 586, the middle at 682 and the button at 766,
    // clear of the next purse at 798.
    const double middle = purse.left + kIconX + kPurse.width / 2;
    add<ArmatureNode>(purse.icon).playFirst(ArmatureNode::kEndless).at(purse.left + kIconX, kRowY);
    add<Button>("data/kit/plus.png")
        .named(purse.buyName)
        .at(middle + kPurse.width / 2 - 12, kRowY)
        .onTap([onBuy = std::move(onBuy)] {
            playSound("main", "buy");
            onBuy();
        });
    return add<Label>("", style::caption.sized(26)).named(purse.name).at(middle - 4, kRowY).shrinkTo(kAmountWidth);
}

void Top::refresh() {
    const auto redraw = [](Label& label, std::optional<std::int64_t>& shown, std::int64_t amount) {
        // An empty optional equals no amount, so the first call draws even a zero.
        if (shown == amount) return;
        label.setText(withThousands(amount));
        shown = amount;
    };
    redraw(*diamonds_, shownDiamonds_, app_.user().diamond);
    redraw(*gold_, shownGold_, app_.user().money);
}

void Top::updateEnergy() {
    const User& user = app_.user();
    const int cap = PublicMethod::energyCap(user, app_.db());
    energy_->setText(fmt::format("{}/{}", user.energy.count, cap));
    // At the cap there is nothing left to count down, so a tooltip still held open goes.
    if (user.energy.count >= cap) tooltip_.remove();
    setEnergyCD(user.energy.cd);
}

void Top::setEnergyCD(double seconds) {
    if (!tooltip_) return;
    const int missing = PublicMethod::energyCap(app_.user(), app_.db()) - app_.user().energy.count;
    const int next = std::max(0, static_cast<int>(seconds));
    // The point under way is covered by `next`, so only the points after it cost a full interval,
    // given in minutes. With 3 missing, an interval of 5 and 90 seconds left, it is 2 * 5 * 60 +
    // 90 = 690 seconds, shown as 00:11:30.
    const int all = missing > 0 ? (missing - 1) * app_.db().globle->nextGas * 60 + next : 0;
    nextPoint_->setText(fmt::format("恢复体力{:02}:{:02}", next / 60, next % 60));
    allPoints_->setText(fmt::format("全部恢复{:02}:{:02}:{:02}", all / 3600, all / 60 % 60, all % 60));
}

void Top::showTooltip(bool shown) {
    // The old tooltip goes first, on a press as on a release, so two never stack.
    tooltip_.remove();
    const User& user = app_.user();
    if (!shown || user.energy.count >= PublicMethod::energyCap(user, app_.db())) return;
    tooltip_ = add<NineSlice>("data/kit/plate.png", kTooltip).anchored(anchor::topLeft).at(kEnergyLeft, kArea.y - 6);
    nextPoint_ = tooltip_->add<Label>("", style::body.sized(22)).anchored(anchor::left).at(18, 63);
    allPoints_ = tooltip_->add<Label>("", style::body.sized(22)).anchored(anchor::left).at(18, 29);
    setEnergyCD(user.energy.cd);
}

}  // namespace ms
