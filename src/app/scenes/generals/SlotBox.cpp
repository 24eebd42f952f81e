/*
 * Shows the five worn items and switches between two buttons that share one place. refresh()
 * chooses the button at once and schedules fill() for each slot, so the icons come a moment later.
 * gather() sends those icons off and removes them; another refresh() is needed to fill the slots
 * again. The general is looked up by index each time, so the box keeps no pointer into the user's
 * data.
 */
#include "app/scenes/generals/SlotBox.h"

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/rules/EquipRules.h"
#include "app/rules/GeneralGrowth.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Action.h"

namespace ms {
namespace {

// Places given in scene coordinates are turned into the box's own by taking off kSceneOrigin: the
// button lands at (80, 65) and the first slot at x 205. With a pitch of 115 the fifth slot stands
// at 665, inside the width of 730.
constexpr Vec2 kButtonAt = Vec2{610, 85} - SlotBox::kSceneOrigin;
constexpr double kFirstSlotX = 735 - SlotBox::kSceneOrigin.x;
constexpr double kSlotPitch = 115;
constexpr double kSlotY = 65;
constexpr double kSlotSide = 104;
constexpr double kFillStep = 0.033;
constexpr double kGatherSeconds = 0.5;
constexpr double kGatherX = 132;
constexpr double kGatherPitch = 126;
constexpr double kGatherY = 350;
constexpr double kGlowScale = 1.9;
constexpr double kGlowPulse = 0.8;
constexpr int kGlowDim = 90;
/// The advance that the class allows but the bag cannot pay yet.

}  // namespace

SlotBox::SlotBox(MyApp& app, int heroIndex, Actions actions)
    : NodeOf(PanelStyle::night, kSize.width, kSize.height),
      app_(app),
      heroIndex_(heroIndex),
      actions_(std::move(actions)) {
    named("slotBox");
    for (int slot = 1; slot <= 5; ++slot) {
        auto& button = add<Button>("data/kit/slot.png")
                           .named("slot" + std::to_string(slot))
                           .at(kFirstSlotX + (slot - 1) * kSlotPitch, kSlotY);
        button.fitted(kSlotSide, kSlotSide);
        button.onTap([this, slot] { actions_.tapped(slot); });
        slots_[slot - 1] = button;
    }
    equipBest_ =
        add<Button>("data/enlist/equipBest.png", "data/enlist/equipBest_down.png").named("equipBest").at(kButtonAt);
    equipBest_->onTap([this] { actions_.equipBest(); });
    // Stands exactly where the equip button does; refresh() keeps one of the two visible.
    classUp_ = add<Button>("data/enlist/classUp.png", "data/enlist/classUp_down.png").named("classUp").at(kButtonAt);
    classUp_->onTap([this] { actions_.classUp(); });
    // A class that can be reached glows, so that the way to it is seen.
    auto& glow = classUp_->add<Sprite>("data/kit/glow.png").anchored(anchor::center).at(classUp_->center()).atZ(-1);
    glow.setScale(kGlowScale);
    glow.setAdditive(true);
    glow.run(act::forever(act::sequence(act::fadeTo(kGlowPulse, kGlowDim), act::fadeTo(kGlowPulse, 255))));
    refresh();
}

// Answers from what the last refresh() drew, not from what the general wears now.
bool SlotBox::classUpShown() const {
    return classUp_->visible();
}

// The general must exist here, as the result of findHero is used without a test. Old icons go at
// once; new ones follow 33 ms apart, the first after 33 ms and the fifth after 165 ms.
void SlotBox::refresh() {
    const User& user = app_.user();
    const Hero& hero = *user.findHero(heroIndex_);
    const bool ready = PublicMethod::hasNewClass(user, app_.db(), hero);
    classUp_->setVisible(ready);
    equipBest_->setVisible(!ready);
    RedDot::mark(*classUp_, ready);
    RedDot::mark(*equipBest_, PublicMethod::isCanWear(user, app_.db(), hero) != nullptr);
    for (int slot = 1; slot <= 5; ++slot) {
        if (icons_[slot - 1]) icons_[slot - 1]->remove();
        after(kFillStep * slot, [this, slot] { fill(slot); });
    }
}

void SlotBox::fill(int slot) {
    const User& user = app_.user();
    const Hero* hero = user.findHero(heroIndex_);
    // Two refreshes close together can both have a fill pending for this slot. Removing the icon
    // again keeps the second from stacking on the first.
    if (icons_[slot - 1]) icons_[slot - 1]->remove();
    // This runs from a timer, so unlike refresh() it allows for a general who is gone by then.
    const EquipItem* item = hero ? PublicMethod::getPartEquip(user, *hero, slot) : nullptr;
    if (!item) return;
    Button& button = *slots_[slot - 1];
    // The slot button is the slot: on it go the quality frame, the picture, the glitter and the stars alone.
    const GoodsStyle look{
        .name = false, .amount = GoodsAmount::none, .background = false, .rareGlow = true, .wornMark = false};
    auto& icon = button.add<GoodsIco>(app_, *item, look).at(button.center()).named("item");
    // The slot button beneath must get the tap, so the icon takes none.
    icon.setTouchable(false);
    const AdvanceCheck advance = PublicMethod::checkEquipAdvanced(user, app_.db(), *hero, *item);
    if (advance.allowed) {
        // Short of the cost, the marker still opens the advance, to show what it needs.
        auto& marker =
            icon.add<Button>(advance.canAdvance ? "data/enlist/advance.png" : "data/enlist/advancePreview.png");
        marker.at(icon.width() - 18, 24).atZ(3);
        // gather() finds the marker by these two names in order to hide it; change them in both
        // places.
        marker.named(advance.canAdvance ? "canAdvance" : "mayAdvance");
        // The index is copied rather than the item's pointer, since the tap may come long after
        // this fill.
        const int itemIndex = item->index;
        marker.onTap([this, itemIndex] { actions_.advance(itemIndex); });
    }
    icons_[slot - 1] = icon;
}

// Slot 5 must hold an icon, because its motion carries `onGathered`. All the icons move for the
// same half second, so its arrival stands for that of the rest. Empty slots are skipped.
void SlotBox::gather(std::function<void()> onGathered) {
    for (int slot = 1; slot <= 5; ++slot) {
        Node* icon = icons_[slot - 1].get();
        if (!icon) continue;
        for (const char* marker : {"canAdvance", "mayAdvance"}) {
            if (Node* shown = icon->find(marker)) shown->setVisible(false);
        }
        // In the slot's own frame: the five meet at about one point above the left end of the box.
        const Vec2 target{kGatherX - kGatherPitch * slot, kGatherY};
        std::function<void()> then = slot == 5 ? onGathered : std::function<void()>{};
        icon->run(act::sequence(act::moveTo(kGatherSeconds, target, Ease::inOut), act::call([then] {
                                    if (then) then();
                                }),
                                act::removeSelf()));
    }
}

}  // namespace ms
