// What a monster's death pays and plays, by its death code.

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/monster/SkillPickup.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/common/Helper.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/user/User.h"
#include "engine/Engine.h"
#include "engine/nodes/ArmatureNode.h"
#include "extension/AudioEngine.h"

namespace ms::battle {

namespace {

constexpr std::string_view kEffectFolder = "actor/monster/";
constexpr auto kDebris = "actor/monster/suipian.plist";
constexpr int kDebrisAbove = 2;
constexpr double kBossBarShrinkSeconds = 1;
constexpr double kBounceSeconds = 0.1;
constexpr double kBounceScale = 1.15;
constexpr double kSecondBounceDelay = 0.6;
constexpr double kSinkDelay = 1;
constexpr double kSinkY = -30;
constexpr double kShakeSeconds = 1.3;
constexpr double kShakeStrength = 10;
/// A boss whose blast is shorter than this stays for the minimum instead, so that its bar can shrink away.
constexpr double kBossBarShortBlast = 1;
constexpr double kBossBarMinimumDelay = 1.1;

bool isShip(const Actor& object) {
    return object.layer() == Layer::mother || object.layer() == Layer::othermother;
}

}  // namespace

// Runs the whole ending in a fixed order: report, pickup, respawn notice, effects, rewards, blast,
// clean-up, removal. removeDelay starts at zero, is raised by the blast effects and the boss bar,
// and finally decides whether the node goes at once or on a timer.
void Monster::die() {
    // A stun holds the monster's actions, and its removal is one of them now.
    setPaused(false);
    double removeDelay = 0;
    const Vec2 at = position();
    const BattleContext& context = map->context();
    if (bossBar_) bossBar_->run(act::sequence(act::scaleTo(kBossBarShrinkSeconds, 0), act::removeSelf()));
    if (context.isDuel() && layer() == Layer::monster && aggressor_) map->refreshMonster(*this);
    if (auto* armature = dynamic_cast<ArmatureNode*>(ani)) armature->stop();
    if (!row_->dieSound.empty()) AudioEngine::playEffect("music/sound/fight/" + row_->dieSound);

    reportDeath();
    // Relies on the order of the Death values: only codes ranked above removed earn anything.
    // Moving or inserting a value there changes who gets paid.
    const bool rewarded = death && *death > Death::removed;
    if (rewarded && pickup_ && spawnPickup_.showSkill) pickup_->showSkillBtn(*map, at);
    // One that will never show need not wait on the host until the battle ends.
    if (pickup_ && !pickup_->shown()) pickup_.remove();
    breakParentWindow();
    // A companion puts its own module number back on its parent's list of delayed spawns, so a
    // parent that still exists can bring it out again after timingDelay_.
    if (module_)
        if (Monster* parent = matrix_.get()) parent->delayedSpawns_.push_back({*module_, timingDelay_});
    // An ally that was taken off the field without being killed counts as a survivor.
    if (death == Death::removed && row_->isLife && row_->campType == db::CampType::ally) map->countSurvivor();

    // An empty death also differs from removed, so such a monster still plays debris, bounce and
    // blast, but rewarded is false and nothing is paid.
    if (death != Death::removed) {
        if (rewarded) dieOnDamage();
        engine().guard([&] { Helper::playOnce(*map, kDebris, at, z() + kDebrisAbove); });
        bounce();
        playBlastEffects(removeDelay);
        // Only a typed monster stays for its blast; the blast of any other plays on without it.
        if (!row_->type) removeDelay = 0;
        // Comes after the delay has been settled, because a boss uses the same value to time the
        // drama that follows it.
        if (rewarded) payRewards(removeDelay);
        // With everything left empty the blast uses the row's own radius and damage, scaled by
        // damCoef, and can reach the own ship.
        if (row_->deadEffects) isIntraArea(std::nullopt, std::nullopt, std::nullopt, false, db::kKillByBomb);
    }
    removeElementEffects();
    // Both pointers are cleared because the bar goes with its background; updateTitle would
    // otherwise write to a node that has been removed.
    if (hpBarBackground_) {
        hpBarBackground_->remove();
        hpBarBackground_ = nullptr;
        hpBar_ = nullptr;
    }
    // A blast of 0.4 seconds is stretched to 1.1, just past the one second the bar takes to
    // shrink; a blast of 1.5 seconds stays as it is.
    if (bossBar_ && removeDelay < kBossBarShortBlast) removeDelay = kBossBarMinimumDelay;
    if (sinking_) sinkBoss(removeDelay);
    if (removeDelay > 0)
        after(removeDelay, [this] { remove(); });
    else
        remove();
}

// Queues the death for the other player. Nothing is queued without an action queue or an opponent,
// for a mere removal, or when isSend is already set.
void Monster::reportDeath() {
    const User& user = map->context().user;
    ActionQueue* actions = map->actions();
    if (!actions || !user.otherUser || !death || *death == Death::removed || isSend) return;
    const int monsterType = layer() == Layer::summonbullet ? 1 : 2;
    actions->neuMonster.push_back({actions->next(), no_, monsterType, aggressor_});
}

// A dying weak point damages the ship of its own camp by the weak point's maxHp. Camps other than
// own and opponent have no ship here, and a guest leaves the result to the host.
void Monster::dieOnDamage() {
    if (row_->type != db::MonsterType::weakPoint || !camp) return;
    const User& user = map->context().user;
    // The host's report decides the guest's hull.
    if (user.otherUser && user.otherUser->isHost) return;
    Actor* ship = camp == Camp::own ? ownShip() : camp == Camp::opponent ? otherShip() : nullptr;
    if (ship) ship->onDamage(maxHp, position(), HullDamage::maxHp);
}

void Monster::bounce() {
    // The resting scale is read when a pulse starts. The first pulse lasts 0.2 seconds and the
    // second starts at 0.6, so it measures the normal size again and not a swollen one. The lambda
    // is copied into the timer because bounce has returned by then.
    const auto pulse = [this] {
        const Vec2 normal = scale();
        return act::sequence(act::scaleTo(kBounceSeconds, normal * kBounceScale), act::scaleTo(kBounceSeconds, normal));
    };
    run(pulse());
    after(kSecondBounceDelay, [this, pulse] { run(pulse()); });
}

void Monster::playBlastEffects(double& removeDelay) {
    if (!res_) return;
    for (const std::string& file : res_->blastEffect) {
        const std::string path = std::string(kEffectFolder) + file;
        Node& effect = Helper::playOnce(*map, path, position(), z() + 1);
        // Only skeletal effects have a length to wait for, and the longest one wins: 0.8 and 1.2
        // seconds give 1.2.
        if (auto* armature = dynamic_cast<ArmatureNode*>(&effect))
            removeDelay = std::max(removeDelay, armature->getTatalTimeFirst());
    }
}

void Monster::payRewards(double& removeDelay) {
    const BattleContext& context = map->context();
    const Vec2 at = position();
    // Done before the coins, so sinking_ is set by the time die decides how the boss leaves.
    if (row_->isBoss() && !isBarkInto) bossDeath(removeDelay);

    // The gold column holds either one amount, dropped at the monster, or a list of drops with
    // their own offsets. A boss ignores the offsets and drops each entry at its position.
    if (const double* amount = std::get_if<double>(&row_->gold)) {
        if (*amount > 0) dropCoins(*amount, at);
    } else {
        const Vec2 offset = res_ ? res_->offset : Vec2{};
        for (const db::CoinDrop& drop : std::get<std::vector<db::CoinDrop>>(row_->gold))
            dropCoins(drop.value, row_->isBoss() ? at : at + offset + drop.offset);
    }

    // The arena and the expedition count no kill of any kind.
    if (row_->isLife && !context.isDuel()) {
        // The credit goes to the last kill id onDamage stored; a death without one still raises
        // the total below.
        if (hitsId_) {
            map->killCount(*hitsId_);
            map->containerKillCount(*hitsId_);
        }
        map->addKilled(1, row_->isFriendly());
    }
    if (!context.isDuel()) {
        if (row_->energy > 0 && map->scene) map->scene->updateEnergy(row_->energy, at);
        if (row_->score != 0) {
            map->addScore(row_->score);
            if (map->scene) map->scene->updateScore();
        }
    }
    // Outside the duel checks, so the rebound is dealt in every mode. The two columns touch
    // different values of the ship, its current HP and its maximum.
    if (Actor* ship = ownShip()) {
        if (row_->rebound != 0) ship->onDamage(row_->rebound, at, HullDamage::hp);
        if (row_->limitRebound != 0) ship->onDamage(row_->limitRebound, at, HullDamage::maxHp);
    }
}

void Monster::bossDeath(double removeDelay) {
    map->bossDied();
    sinking_ = true;
    map->run(act::shake(kShakeSeconds, kShakeStrength));
    // An endless battle goes on: the other units keep living and no drama is shown.
    if (map->isEndless()) return;
    for (Layer layer : kTargetLayers)
        for (const auto& handle : map->layer(layer)) {
            Actor* other = handle.get();
            // The rest are only marked as removed, which die later treats as a death without
            // rewards or blast. Ships, untouchable units and those already dying keep their state.
            if (other && other != this && !other->death && !other->untouchabled && !isShip(*other))
                other->death = Death::removed;
        }
    BattleHost* host = map->scene;
    if (!host) return;
    // The timer sits on the map and captures only the host, because the boss itself is removed
    // after the same delay.
    if (removeDelay > 0)
        map->after(removeDelay, [host] { host->dramaShow(); });
    else
        host->dramaShow();
}

void Monster::sinkBoss(double removeDelay) {
    // The wait and the sinking together fill the delay: 3 seconds give one of waiting and two of
    // sinking, 1.1 leave a tenth. Below one second the result is held at zero.
    const double seconds = std::max(0.0, removeDelay - kSinkDelay);
    run(act::sequence(act::delay(kSinkDelay),
                      act::parallel(act::moveTo(seconds, {x(), kSinkY}), act::fadeOut(seconds))));
}

}  // namespace ms::battle
