#include "app/scenes/live/LiveDuel.h"

#include "app/battle/monster/SkillPickup.h"
#include "app/battle/ship/Mother.h"
#include "app/battle/ship/OtherMother.h"
#include "app/battle/stage/PvpStage.h"
#include "app/pvp/BatchCodec.h"
#include "app/pvp/LiveMatch.h"
#include "app/pvp/PvpSystemEntry.h"
#include "app/scenes/pvp/PvpStageScene.h"
#include "engine/Engine.h"
#include "engine/platform/Host.h"

namespace ms {
namespace {

battle::SkillPickup* findPickup(Node& node, int no) {
    if (auto* pickup = dynamic_cast<battle::SkillPickup*>(&node); pickup && pickup->no() == no) return pickup;
    for (Node* child : node.children()) {
        if (battle::SkillPickup* found = findPickup(*child, no)) return found;
    }
    return nullptr;
}

}  // namespace

LiveDuel::LiveDuel(PvpStageScene& scene, LiveMatch& match) : scene_(scene), match_(&match) {
    scene_.map().setActions(&actions_);
    scene_.onEvent(hostEvent::background, [this] { toBackground(); });
    scene_.onEvent(hostEvent::foreground, [] { engine().setPaused(false); });
}

void LiveDuel::frame(double) {
    // One batch a frame at most; what could not be sent is not kept.
    PvpSystemEntry* link = controller();
    if (link && actions_.pvporder > 0) link->sendToOpponent(batchOf(actions_));
    actions_ = {};
}

void LiveDuel::start() {
    scene_.start();
}

void LiveDuel::UDTBreakLine(bool decided) {
    if (scene_.result()) return;
    // A decided end stops the fight at once, and its verdict follows right after.
    if (decided) return scene_.breakOff();
    // Otherwise nobody can finish the fight: it stops at once as a draw, a ship in its fade-out included, and only a
    // ship already gone leaves the verdict to the fall.
    if (scene_.map().mother && scene_.map().otherMother) scene_.decide(DuelResult::draw);
}

void LiveDuel::pvpWin() {
    scene_.judge(DuelResult::win);
}

void LiveDuel::pvpLose() {
    scene_.judge(DuelResult::loss);
}

bool LiveDuel::fightRunning() const {
    return scene_.timeLeft().has_value() && scene_.map().waveIndex() > 0;
}

battle::Map* LiveDuel::battleMap() {
    return &scene_.map();
}

battle::SkillPickup* LiveDuel::pickup(int no) {
    return findPickup(scene_, no);
}

PvpSystemEntry* LiveDuel::controller() {
    LiveMatch* match = LiveMatch::of(scene_.app());
    return match == match_ ? &match->controller() : nullptr;
}

void LiveDuel::toBackground() {
    if (islocke_) return;
    islocke_ = true;
    if (PvpSystemEntry* link = controller()) link->sendLockNotice();
    engine().setPaused(true);
}

}  // namespace ms
