/*
 * Builds a general's portrait and name plate once, and redraws only his slots after that. refresh
 * replaces the slot buttons at once and leaves each icon to a delayed fill, which looks up the
 * general and his item again and so draws what he wears at that moment. Taps leave through the
 * callbacks in actions_, and one that is not set is skipped.
 */
#include "app/scenes/equipment/HeroEquipRow.h"

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr double kSlotsX = 335;
constexpr double kSlotGap = 95;
constexpr double kSlotScale = 0.8;
// The slots of a row come one after another, so that a long list spreads its icons over several frames.
constexpr double kSlotStagger = 0.033;
constexpr int kFirstGlowingStar = 4;
constexpr int kLastGlowingStar = 5;
constexpr double kStarPitch = 21;
constexpr double kStarsY = -53;
/// A press on the portrait is a tap when it lifts this near where it came down, on both axes.
constexpr double kPortraitTapTravel = 20;
/// His level always on its badge, even at the highest.
const HeroIconLook kPortraitLook{.maxLevelMark = false};

}  // namespace

HeroEquipRow::HeroEquipRow(MyApp& app, const Hero& hero, Actions actions)
    : NodeOf("data/heroEquip/smallBase.png"), app_(app), heroIndex_(hero.index), actions_(std::move(actions)) {
    auto& portrait = add<Control>(110, 120).named("portrait").at(75, kSize.height / 2);
    portrait.add<HeroIcon>(app.db(), hero, HeroIcon::Style::team, kPortraitLook).at(portrait.center());
    portrait.tapsWithin(kPortraitTapTravel).onTap([this] {
        if (actions_.portrait) actions_.portrait();
    });
    const db::GunRes* art = app.db().gunsRes.find(app.db().guns.at(hero.id).resCode);
    auto& plate = add<Sprite>("data/common/iconBg.png").named("namePlate").at(205, 90);
    // Without an art row the plate shows the general's id.
    plate.add<Label>(art ? art->name : hero.id, style::body.sized(20)).at(plate.center());
    if (const db::Gun* row = app.db().guns.find(hero.id);
        row && PublicMethod::getHeroStar(app.user(), app.db(), *row)) {
        add<Sprite>("data/enlist/play.png").named("inTeam").at(205, 42);
    }
    slots_ = add<Node>();
    refresh();
}

void HeroEquipRow::refresh() {
    slots_->removeChildren();
    for (int number = 1; number <= kEquipSlots; ++number) {
        auto& slot = slots_->add<Button>("data/enlist/tool_image1.png", "data/enlist/tool_image2.png");
        // Slot 1 stands at x 335 and slot 5 at 335 + 4 * 95 = 715, inside the row's width of 770.
        slot.named("slot" + std::to_string(number)).at(kSlotsX + (number - 1) * kSlotGap, kSize.height / 2);
        slot.setScale(kSlotScale);
        slot.onTap([this, number] {
            if (actions_.slot) actions_.slot(number);
        });
        // Another refresh may remove this button before its delay has run out, so the callback
        // tests the handle before it fills the slot.
        const Handle<Node> held = slot;
        slot.after(kSlotStagger * number, [this, held, number] {
            if (held) fill(*held, number);
        });
    }
}

void HeroEquipRow::fill(Node& slot, int number) {
    const User& user = app_.user();
    const Hero* hero = user.findHero(heroIndex_);
    const EquipItem* item = hero ? PublicMethod::getPartEquip(user, *hero, number) : nullptr;
    // An empty slot, or a general no longer owned, keeps the bare button, which still answers
    // taps.
    if (!item) return;
    const db::Equip& row = app_.db().equip.at(item->equipCode);
    Node& icon = slot.add<Node>().at(slot.center());
    icon.add<Sprite>(fmt::format("data/common/RisePrice{}.png", row.color));
    icon.add<Sprite>(GoodsIco::iconOf(app_.db(), Reward::equipment(row.code, 1)));
    if (row.star >= kFirstGlowingStar) {
        // A star of 4 takes the effect numbered 4, and 5 or more takes the one numbered 5; lower
        // stars have none.
        icon.add<ArmatureNode>(fmt::format("data/enlist/RisePrice{}", std::min(row.star, kLastGlowingStar)))
            .playFirst(ArmatureNode::kEndless)
            .atZ(1);
    }
    icon.add<StarRow>(row.star, 0, StarLook::rank(kStarPitch)).at(0, kStarsY).atZ(2);
    const AdvanceCheck check = PublicMethod::checkEquipAdvanced(user, app_.db(), *hero, *item);
    // No mark at all unless advancing is allowed. canAdvance then chooses only the pictures; both
    // marks act alike when tapped.
    if (!check.allowed) return;
    auto& mark = check.canAdvance ? slot.add<Button>("data/enlist/euqipUpgrade.png", "data/enlist/euqipUpgradeDown.png")
                                  : slot.add<Button>("data/enlist/lookUpStarUp.png", "data/enlist/lookUpStarDown.png");
    // At the top edge, clear of the stars.
    mark.named("advance").at(slot.width() / 2, slot.height() - 10).setScale(1 / kSlotScale);
    // The item may be gone by the time of the tap, so its index is kept and looked up then.
    const int itemIndex = item->index;
    mark.onTap([this, itemIndex] {
        if (const EquipItem* worn = app_.user().findItem(itemIndex); worn && actions_.advance) actions_.advance(*worn);
    });
}

}  // namespace ms
