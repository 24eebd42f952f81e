/*
 * Shows the rush's energy and switches the panel's parts as the rush goes from collecting to full,
 * running and over. An orb from flyEnergy calls addEnergy when it arrives, which raises the map's
 * energy, redraws the bar through show and calls ready once the threshold is met. The energy
 * itself lives in the map; the panel only draws it. reset is the common way back to collecting,
 * and end adds the closing banner to it.
 */
#include "app/scenes/battle/SpartaPanel.h"

#include <cmath>

#include "app/battle/Map.h"
#include "app/common/Style.h"
#include "app/db/ModeRows.h"
#include "engine/widgets/Control.h"
#include "extension/Skeleton.h"

namespace ms {
namespace {

constexpr Vec2 kHeadAt{60, 56};
// The intro's drawing carries its own way to the middle of the screen.
constexpr Vec2 kIntroAt{-150, -250};
constexpr const char* kIntro = "data/stage/Sparta";
constexpr Vec2 kBarAt{67, 40};
constexpr double kTipRange = 154;
constexpr double kBannerSeconds = 3;
constexpr double kOrbFlight = 0.5;
constexpr int kOrbZ = 1000;

}  // namespace

// All parts are created here once and afterwards only shown or hidden, which is why the members
// can be plain references.
SpartaPanel::SpartaPanel(std::function<void()> start)
    : head_(add<Sprite>("data/stage/headportrait.png")),
      button_(add<Control>(Size{96, 96})),
      bar_(add<ProgressTimer>("data/stage/energy_bar.png")),
      tip_(add<ArmatureNode>("data/stage/spartaEFF")),
      text_(add<Label>("0%", style::caption.sized(20))),
      readyEffect_(add<ArmatureNode>("data/stage/spartaEFF3")),
      headEffects_(add<ArmatureNode>("data/stage/sparta1")),
      hitEffects_(add<ArmatureNode>("data/stage/sparta2")),
      clickHit_(add<Sprite>("data/stage/clickhit.png")),
      combatHit_(add<Sprite>("data/stage/combathit.png")),
      endOfSparta_(add<Sprite>("data/stage/endOfSparta.png")),
      hit_(add<Sprite>("data/stage/hit.png")) {
    setName("sparta");
    bar_.anchored(anchor::left).at(kBarAt).shown(false);
    head_.at(kHeadAt).atZ(2);
    button_.at(kHeadAt).atZ(3).named("spartaHead");
    button_.add<ArmatureNode>("data/stage/spartaEFF2").at(button_.center()).playFirst(ArmatureNode::kEndless);
    button_.setVisible(false);
    button_.setEnabled(false);
    // Called without a test, so `start` must hold a function.
    button_.onTap([start = std::move(start)] { start(); });
    tip_.at(kBarAt).shown(false);
    text_.at(kBarAt + Vec2{kTipRange / 2, 0}).atZ(4);
    readyEffect_.at(kHeadAt).shown(false);
    headEffects_.at(kHeadAt).shown(false);
    hitEffects_.at(kHeadAt).shown(false);
    clickHit_.at(kHeadAt + Vec2{40, 80}).shown(false);
    combatHit_.at(screen::cx, 560).shown(false).named("rushOn");
    endOfSparta_.at(screen::cx, 560).shown(false).named("rushOver");
    hit_.at(screen::cx, 500).shown(false);
}

void SpartaPanel::show(double energy, double acceptCond) {
    // A threshold of zero or less gives a ratio of 0 instead of a division by zero.
    const double ratio = acceptCond > 0 ? energy / acceptCond : 0;
    if (ratio > 0) bar_.setVisible(true);
    bar_.setPercentage(ratio * 100);
    tip_.setVisible(true);
    // The tip follows the end of the bar and stops at its right edge: half full puts it at 67 + 77
    // = 144, and anything over full at 221.
    tip_.setX(kBarAt.x + std::clamp(ratio * kTipRange, 0.0, kTipRange));
    tip_.playFirst(1);
    // Capped at 100% and rounded to the nearest whole, so 249 of 250 already reads 100%, while
    // ready waits for the full 250.
    text_.setText(fmt::format("{}%", static_cast<int>(std::lround(std::min(ratio, 1.0) * 100))));
}

// The plain head gives way to the button at the same spot, which is hidden and disabled until now.
void SpartaPanel::ready() {
    head_.setVisible(false);
    button_.setVisible(true);
    button_.setEnabled(true);
    readyEffect_.setVisible(true);
    readyEffect_.playFirst(ArmatureNode::kEndless);
    clickHit_.setVisible(true);
}

void SpartaPanel::begin() {
    button_.setEnabled(false);
    button_.setVisible(false);
    head_.setVisible(false);
    readyEffect_.setVisible(false);
    clickHit_.setVisible(false);
    for (ArmatureNode* effect : {&headEffects_, &hitEffects_}) {
        effect->setVisible(true);
        effect->playFirst(ArmatureNode::kEndless);
    }
}

void SpartaPanel::rushOn() {
    hit_.setVisible(true);
    combatHit_.setVisible(true);
}

void SpartaPanel::end() {
    // Runs first to clear the rush's captions and effects. It does not touch the closing banner,
    // which is shown after it and hidden by its own timer.
    reset();
    endOfSparta_.setVisible(true);
    // Without this, the timer of an earlier end could hide the new banner too soon.
    stop(banner_);
    banner_ = after(kBannerSeconds + 1, [this] { endOfSparta_.setVisible(false); });
}

void SpartaPanel::reset() {
    text_.setText("0%");
    combatHit_.setVisible(false);
    clickHit_.setVisible(false);
    bar_.setVisible(false);
    bar_.setPercentage(0);
    button_.setVisible(false);
    button_.setEnabled(false);
    readyEffect_.setVisible(false);
    head_.setVisible(true);
    headEffects_.setVisible(false);
    hitEffects_.setVisible(false);
    hit_.setVisible(false);
}

void SpartaPanel::flyEnergy(battle::Map& map, double amount, Vec2 from) {
    auto& orb = map.add<ArmatureNode>("data/stage/energy").at(from).atZ(kOrbZ);
    orb.playFirst(1);
    Handle<ArmatureNode> handle = orb;
    // The panel may be gone before the orb lands; the handle then comes back empty and the amount
    // is not added.
    Handle<SpartaPanel> panel = *this;
    // The orb is the battlefield's child, so the battlefield outlives it.
    orb.onComplete([handle, panel, &map, amount] {
        ArmatureNode* flying = handle.get();
        if (!flying) return;
        // The target is a point of the scene, while the orb moves in the battlefield's
        // coordinates, so it is converted as the flight starts.
        flying->run(act::sequence(act::moveTo(kOrbFlight, flying->parent()->scene2node(kOrbTarget)),
                                  act::call([panel, &map, amount] {
                                      if (SpartaPanel* bar = panel.get()) bar->addEnergy(map, amount);
                                  }),
                                  act::removeSelf()));
    });
}

void SpartaPanel::disableHead() {
    button_.setEnabled(false);
}

// The conditions are checked when the orb arrives, not when it leaves. With 95 of 100 and two orbs
// of 10 in the air, the first fills the bar and the second is dropped.
void SpartaPanel::addEnergy(battle::Map& map, double amount) {
    const db::Sparta* row = map.rush().SpartaData;
    if (!row || map.rush().energy >= row->acceptCond || map.rush().isPatternType) return;
    map.addRushEnergy(amount);
    show(map.rush().energy, row->acceptCond);
    // Orbs that find the bar full return above, so this runs once for each filling.
    if (map.rush().energy >= row->acceptCond) ready();
}

void SpartaPanel::playIntro(Node& layer, std::function<void()> done) {
    layer.setPaused(false);
    // Read on a worker, so that the tap's frame does not wait for the banner.
    Skeleton::loadArmatureNodeSync(layer, kIntro, [&layer, done = std::move(done)]() mutable {
        auto& intro = layer.add<ArmatureNode>(kIntro).at(kIntroAt).named("spartaIntro");
        intro.playFirst(1);
        intro.setPaused(false);
        Handle<ArmatureNode> handle = intro;
        intro.onComplete([handle, done = std::move(done)]() mutable {
            handle.remove();
            done();
        });
    });
}

void SpartaPanel::hideBarEffect() {
    tip_.setVisible(false);
}

}  // namespace ms
