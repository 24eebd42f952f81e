/*
 * Builds one card of the hall from a roster entry, once, in the constructor. Whether the entry has
 * an owned hero decides the background, the portrait, the contents and the tap. For a general not
 * owned, the stage and the tokens then decide between recruiting and a trial. Taps leave through
 * the callbacks in `Actions`, which receive the general's row; the card itself changes no user
 * data.
 */
#include "app/scenes/generals/RosterCard.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "app/rules/Bag.h"
#include "app/rules/EquipRules.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/Hints.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/HeroIcon.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Vec2 kPortraitAt{70, 67};
constexpr double kNameX = 140;
constexpr double kSlotPitch = 50;
constexpr double kSlotSide = 44;
constexpr Color kUnownedTint{96, 96, 96};
constexpr double kStageTextWidth = 116;
/// Stars 25 apart and the level always on its badge.
constexpr double kForceScale = 0.65;
const HeroIconLook kOwnedLook{.starPitch = 25, .maxLevelMark = false};
const TextStyle kName{.size = 24, .color = Color::white()};

}  // namespace

// The handlers set here keep the address of the entry's row, so the row must outlive the card.
RosterCard::RosterCard(MyApp& app, const RosterEntry& entry, const Actions& actions)
    : ControlOf(kSize), app_(app), entry_(entry) {
    named(entry.owned ? "owned" : "unowned");
    auto& card = add<Sprite>(entry.owned ? "data/enlist/recruited.png" : "data/enlist/notRecruited.png")
                     .anchored(anchor::bottomLeft)
                     .named("card");
    addPortrait(card);
    const db::GunRes* art = app.db().gunsRes.find(entry.row->resCode);
    // Without an art row the card falls back to the general's code as his name.
    card.add<Label>(art ? art->name : entry.row->code, kName).anchored(anchor::left).at(kNameX, 106);
    if (entry.row->forceType > 0) {
        card.add<Sprite>(fmt::format("data/enlist/forceType/{}.png", entry.row->forceType))
            .anchored(anchor::center)
            .scaled(kForceScale)
            .at(kSize.width - 30, 100);
    }
    if (entry.owned) {
        addOwned(card);
    } else {
        addRecruiting(card, actions);
    }
    // An empty function means that the card has nothing to do when tapped, so it takes no touches
    // of its own.
    if (auto action = tapAction(actions)) {
        onTap(std::move(action));
    } else {
        setTouchable(false);
    }
}

void RosterCard::addPortrait(Node& card) {
    if (entry_.owned) {
        card.add<HeroIcon>(app_.db(), *entry_.owned, HeroIcon::Style::chioceHero, kOwnedLook).at(kPortraitAt);
        return;
    }
    card.add<Sprite>("data/common/frame1.png").anchored(anchor::center).at(kPortraitAt).tinted(kUnownedTint);
    // An empty path means that there is no portrait to load; the tinted frame then stands alone.
    if (const std::string portrait = smallPortraitPath(app_.db(), entry_.row->code); !portrait.empty()) {
        card.add<Sprite>(portrait).anchored(anchor::center).at(kPortraitAt).tinted(kUnownedTint);
    }
}

void RosterCard::addOwned(Node& card) {
    const User& user = app_.user();
    const Database& database = app_.db();
    const Hero& hero = *entry_.owned;
    // Slots are numbered from 1: slot 1 stands at x 160, slot 2 at 210. An empty slot, or an item
    // without a row in the database, leaves a gap, and the others keep their places.
    for (int slot = 1; slot <= kEquipSlots; ++slot) {
        const Vec2 at{kNameX + 20 + (slot - 1) * kSlotPitch, 48};
        const EquipItem* item = PublicMethod::getPartEquip(user, hero, slot);
        const db::Equip* row = item ? database.equip.find(item->equipCode) : nullptr;
        if (!row) continue;
        card.add<Sprite>(fmt::format("data/common/equipBg{}.png", row->color))
            .anchored(anchor::center)
            .fitted(kSlotSide, kSlotSide)
            .at(at);
        // Six smaller than the quality frame, which leaves a border of 3 on each side.
        card.add<Sprite>("data/icon/equip/" + row->res + ".png")
            .anchored(anchor::center)
            .fitted(kSlotSide - 6, kSlotSide - 6)
            .at(at);
    }
    // The result of getHeroStar serves here as a yes or no for the lineup mark.
    if (PublicMethod::getHeroStar(user, database, *entry_.row)) {
        card.add<Sprite>("data/enlist/inLineup.png")
            .anchored(anchor::right)
            .at(kSize.width - 60, 100)
            .named("inLineup");
    }
    // One red dot stands for three things that may wait: a new class, an advance that
    // judgeIs_Advanced finds, or equipment to put on. Any one of them lights it.
    const bool waiting = PublicMethod::hasNewClass(user, database, hero) ||
                         PublicMethod::judgeIs_Advanced(user, database, hero) ||
                         PublicMethod::isCanWear(user, database, hero);
    RedDot::mark(card, waiting);
}

void RosterCard::addRecruiting(Node& card, const Actions& actions) {
    const User& user = app_.user();
    const Database& database = app_.db();
    const db::Gun& row = *entry_.row;
    const bool cleared = stageCleared(user, row);
    // `tokens` is set only when the row has `pieces`, so the count below can read `row.pieces`
    // without another test.
    const db::Material* tokens = row.pieces ? database.material.findById(row.pieces->materialId) : nullptr;
    if (cleared && tokens) {
        card.add<Sprite>("data/icon/material/" + tokens->res + ".png")
            .anchored(anchor::center)
            .fitted(40, 40)
            .at(kNameX + 18, 52);
        const int held = PublicMethod::getMaterialNum(user, tokens->id);
        card.add<Label>(fmt::format("{}/{}", held, row.pieces->count), style::caption.sized(28))
            .anchored(anchor::left)
            .at(kNameX + 44, 52);
    } else if (row.passId) {
        const db::Stage* stage = database.taskInfo.findById(*row.passId);
        if (stage) {
            // Long stage names shrink rather than run under the button.
            card.add<Label>("需通关" + stage->name, style::hint.sized(24))
                .named("stageNeeded")
                .shrinkTo(kStageTextWidth)
                .anchored(anchor::left)
                .at(kNameX, 52);
        }
    }
    // Recruiting needs the stage test as well as canRecruit; in every other case the button offers
    // the trial. The red dot goes with the recruit button. Each handler copies just the one
    // callback that it needs, because `actions` is a reference that may not outlast the
    // constructor.
    if (cleared && PublicMethod::canRecruit(user, database, row)) {
        card.add<Button>("data/enlist/recruit.png", "data/enlist/recruit_down.png")
            .named("recruit")
            .at(kSize.width - 80, 45)
            .onTap([&row, recruit = actions.recruit] { recruit(row); });
        RedDot::mark(card, true);
    } else {
        card.add<Button>("data/enlist/try.png", "data/enlist/try_down.png")
            .named("try")
            .at(kSize.width - 80, 45)
            .onTap([&row, tryOut = actions.tryOut] { tryOut(row); });
    }
}

// Three results: an owned general opens his screen; one whose stage is cleared, who needs tokens
// and cannot be recruited yet, reports the shortage; anyone else gets an empty function. A general
// ready to recruit belongs to the last case, as his button does the work. The lambdas copy
// `actions` and the row pointer, so they hold nothing of the card.
std::function<void()> RosterCard::tapAction(const Actions& actions) const {
    const db::Gun* row = entry_.row;
    if (entry_.owned) return [row, actions] { actions.open(*row); };
    const bool cleared = stageCleared(app_.user(), *row);
    if (cleared && row->pieces && !PublicMethod::canRecruit(app_.user(), app_.db(), *row)) {
        return [row, actions] { actions.tokensShort(*row); };
    }
    return {};
}

}  // namespace ms
