#include "app/scenes/equipment/HeroEquipRow.h"

#include "app/common/Button.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr double kSlotsX = 370;
constexpr double kSlotGap = 95;
constexpr double kSlotScale = 0.8;
constexpr Size kSlot{95, 100};
// The slots of a row come one after another, so that a long list spreads its icons over several frames.
constexpr double kSlotStagger = 0.033;

}  // namespace

HeroEquipRow::HeroEquipRow(MyApp& app, const Hero& hero, Actions actions)
    : NodeOf(PanelStyle::rowDark, kSize.width, kSize.height),
      app_(app),
      heroIndex_(hero.index),
      actions_(std::move(actions)) {
    auto& portrait = add<Control>(110, 120).named("portrait").at(75, kSize.height / 2);
    portrait.add<HeroIcon>(app.db(), hero, HeroIcon::Style::team).at(portrait.center());
    portrait.onTap([this] {
        if (actions_.portrait) actions_.portrait();
    });
    const db::GunRes* art = app.db().gunsRes.find(app.db().guns.at(hero.id).resCode);
    auto& plate = add<Sprite>("data/common/iconBg.png").named("namePlate").at(212, 90);
    plate.add<Label>(art ? art->name : hero.id, style::body.sized(20)).shrinkTo(plate.width() - 8).at(plate.center());
    add<Label>("Lv." + std::to_string(hero.lv), style::body.sized(20)).anchored(anchor::left).at(150, 50);
    if (const db::Gun* row = app.db().guns.find(hero.id);
        row && PublicMethod::getHeroStar(app.user(), app.db(), *row)) {
        add<Label>("出战中", style::hint.colored(style::darkJade)).named("inTeam").anchored(anchor::left).at(150, 20);
    }
    slots_ = add<Node>();
    refresh();
}

void HeroEquipRow::refresh() {
    slots_->removeChildren();
    for (int number = 1; number <= kEquipSlots; ++number) {
        auto& slot = slots_->add<Control>(kSlot).named("slot" + std::to_string(number));
        slot.at(kSlotsX + (number - 1) * kSlotGap, kSize.height / 2);
        slot.add<Sprite>("data/common/teamPlace.png").at(slot.center()).setScale(kSlotScale);
        slot.onTap([this, number] {
            if (actions_.slot) actions_.slot(number);
        });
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
    if (!item) return;
    GoodsIco& icon = slot.add<GoodsIco>(app_, Reward::equipment(item->equipCode, 1),
                                        GoodsStyle{.amount = GoodsAmount::none, .rareGlow = true});
    icon.at(slot.center()).setScale(kSlotScale);
    if (item->intensifyLv > 0) icon.showCount("+" + std::to_string(item->intensifyLv));
    const AdvanceCheck check = PublicMethod::checkEquipAdvanced(user, app_.db(), *hero, *item);
    if (!check.allowed) return;
    auto& mark =
        slot.add<Button>(check.canAdvance ? ButtonStyle::primary : ButtonStyle::secondary, "进阶", Size{64, 34});
    mark.named("advance").at(slot.width() / 2, 8);
    const int itemIndex = item->index;
    mark.onTap([this, itemIndex] {
        if (const EquipItem* worn = app_.user().findItem(itemIndex); worn && actions_.advance) actions_.advance(*worn);
    });
}

}  // namespace ms
