#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Handle.h"

namespace ms {
class Label;
class Node;
class ProgressTimer;
}  // namespace ms

namespace ms::battle {

/// The factors of an arena or expedition fight; outside them every factor is 1.
struct DuelFactors {
    double ratio = 1;  ///< On the damage of guns and stations.
    double callHp = 1;
    double callAtk = 1;
    double callrepair = 1;
    /// The mothership skill row of an expedition stage; empty names none.
    std::string propTask;
};

/// Display members of the host that the battle writes or reads. An empty handle is a member the host lacks, and is
/// skipped.
struct HostDisplay {
    Handle<Node> moneyEff;
    Handle<ProgressTimer> hundunCd;
    Handle<ProgressTimer> zhupaoCd;
    Handle<ProgressTimer> crashCd;
    Handle<Node> crash;
    Handle<Node> crashEff1;
    Handle<Node> crashEff2;
    Handle<Node> diamondBg;
    Handle<Label> crashFreeTimes;
    Handle<Node> taskBar;
    Handle<Node> taskBarBg;
    Handle<Node> trailer;

    // Endless only.
    Handle<Label> currentWave;
    Handle<Label> debrisNumText;
    Handle<Label> friendWave;
    Handle<Node> tageTopBg;
    Handle<Node> friendHead;
};

/// The scene that runs a battle. The battlefield and its objects report progress through these calls, hang their
/// widgets on `node()` and update the members of `display`. Every call takes effect at once; a host overrides those
/// that it shows and leaves the rest.
class BattleHost {
public:
    virtual ~BattleHost() = default;

    /// The node on which the battle hangs its own widgets: pickups, the boss bar, the shield, the wave hints.
    virtual Node& node() = 0;

    /// A coin's value has been added to the battlefield's `money`.
    virtual void updateMoney() {}
    /// The own mothership's hit points or maximum changed.
    virtual void updateHP() {}
    virtual void updateHpOther() {}
    /// The battlefield's `score` changed (endless).
    virtual void updateScore() {}
    /// A killed monster gave energy at a point; or, during the rush, the energy left (no point).
    virtual void updateEnergy(double amount, std::optional<Vec2> from) {
        (void)amount;
        (void)from;
    }
    /// A wave began while story entries are pending, or a boss died: show the entry due, or end the battle as won.
    virtual void dramaShow() {}
    /// A wave began with no story pending: show the tutorial step or tip due.
    virtual void newbieShow() {}
    virtual void updateTimeline() {}
    virtual void judgeNewMonsterShow() {}
    /// A silent pause (mode 2) around an endless background swap, and its end.
    virtual void pause(int mode) { (void)mode; }
    virtual void resume() {}
    /// The rush is over, or the swipe touched a monster that ends it.
    virtual void returnFightScenes() {}
    /// The ram's cooldown ended.
    virtual void refreshCrash() {}
    virtual void isCanEmploy() {}
    /// A paid ship skill: the server takes the diamonds (`USE_DIAMOND` of that type), or counts a free ram.
    virtual void useDiamond(int type) { (void)type; }
    virtual void useCollideCounts() {}

    /// Whether story entries are waiting; a host without a story has none.
    virtual bool hasDrama() const { return false; }
    /// The PvP host has the factors of its fight.
    virtual std::optional<DuelFactors> basedata() const { return std::nullopt; }

    HostDisplay display;
    /// Reference hit points of the two ships, for the weak points of a PvP fight.
    double maxHp = 0;
    double otherMaxHp = 0;
    /// Endless: the wave up to which no fragments count.
    int jumpWaveNum = 0;
};

}  // namespace ms::battle
