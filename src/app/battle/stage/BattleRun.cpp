/*
 * Drives a battle through the engine's own update: `step` runs the engine, which calls the handler
 * on the root node, which updates the stage and then aims. The stage reports back through the
 * host, whose `dramaShow` and `returnFightScenes` act on the stage as well as count. Once the
 * outcome's `clear` is set, frames are neither played nor counted.
 */
#include "app/battle/stage/BattleRun.h"

#include "app/battle/ship/Gun.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/stage/AutoAim.h"
#include "app/db/ModeRows.h"
#include "app/user/User.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace ms::battle {

namespace {
constexpr int kStageZ = -1;
}

// Whether `from` is given picks the meaning: amounts 5 and 3 with a position add up to 8, while
// without one `rushShown` ends at 3.
void RecordingHost::updateEnergy(double amount, std::optional<Vec2> from) {
    if (from)
        energyGathered += amount;
    else
        rushShown = amount;
}

void RecordingHost::dramaShow() {
    ++dramaShows;
    // An outcome already set is left alone; the call is still counted.
    if (!stage || !stage->outcome().boosDie || stage->outcome().clear) return;
    stage->settle(1);
    if (Mother* ship = stage->mother.get()) ship->win();
}

void RecordingHost::returnFightScenes() {
    ++rushEnds;
    if (!stage) return;
    stage->endRush();
}

BattleRun::BattleRun(const Database& database, const User& user, std::optional<int> stageId, const Loadout& loadout,
                     RunOptions options)
    : options_(options), random_(options.seed) {
    Scene* scene = engine().scene();
    if (!scene) throw Error("a battle run needs a running scene");
    Node& root = scene->add<Node>();
    root_ = root;
    host_ = std::make_unique<RecordingHost>(root);
    auto stage = std::make_unique<Stage>(BattleContext{database, user, random_}, stageId);
    stage->scene = host_.get();
    // The root node takes ownership here, so `stage_` is a plain pointer, valid while the root
    // keeps the stage.
    stage_ = &root.adopt(std::move(stage));
    stage_->setZ(kStageZ);
    host_->stage = stage_;
    host_->jumpWaveNum = 1;
    auto ship = std::make_unique<Mother>(*stage_, loadout, true, false);
    ship->setPosition(kShipInBattle);
    stage_->mother = stage_->addObj(std::move(ship));
    stage_->setAutoCombat(options.autoAim);
    root.onUpdate([this](double dt) { frame(dt); });
}

BattleRun::~BattleRun() {
    // The battlefield lives to the end of the frame; nothing in it may call the host after this.
    stage_->scene = nullptr;
    root_.remove();
}

void BattleRun::frame(double dt) {
    if (stage_->outcome().clear) return;
    stage_->update(dt);
    ++frames_;
    if (stage_->modes().isAutoCombat) aim();
}

void BattleRun::aim() {
    Mother* ship = stage_->mother.get();
    Gun* gun = ship ? ship->mainGun() : nullptr;
    if (!gun) return;
    const Vec2 origin = stage_->fieldPoint(*gun, gun->shootPoint());
    const bool activity = stage_->context().user.isActivity;
    if (const std::optional<Vec2> target = autoAimTarget(*stage_, origin, activity))
        ship->attack(*target);
    else
        ship->stopAttack();
}

bool BattleRun::step() {
    // Time is counted in played frames, not in real time; running out leaves `clear` empty, and
    // `result` passes that on.
    if (stage_->outcome().clear || frames_ * kStepSeconds >= options_.timeLimit) return false;
    engine().step();
    return !stage_->outcome().clear;
}

RunResult BattleRun::run() {
    while (step()) {
    }
    return result();
}

RunResult BattleRun::result() const {
    // Filled by position, so the order has to match the fields of `RunResult`.
    return {stage_->outcome().clear, frames_,
            frames_ * kStepSeconds,  stage_->waves().currIndex,
            stage_->tally().killed,  stage_->waves().monster_count};
}

}  // namespace ms::battle
