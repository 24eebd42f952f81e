#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/battle/BattleTypes.h"
#include "app/db/Kinds.h"
#include "app/net/messages/Records.h"
#include "engine/base/Geometry.h"

namespace ms::battle {

/// The aim of the main gun: set at a point, or stopped.
struct AimAction {
    int order = 0;
    bool isAttack = false;
    Vec2 pos;
};

/// A normal shot whose bullet a general's skill chose.
struct GunSkillAction {
    int order = 0;
    int skillType = 1;
    std::string bulletCode;
};

/// A gun's charge, sent at each shot and once a second while it fills.
struct ChargeAction {
    int order = 0;
    std::string gunId;
    double value = 0;
    int layer = 0;
    int curXskillBullet = 0;
};

/// A burst of the machine-gun station at a point.
struct StationShotAction {
    int order = 0;
    Vec2 target;
};

/// A missile of the battery after the unit with that spawn number.
struct MissileAction {
    int order = 0;
    int no = 0;
};

struct WeakPointSpawn {
    HashId userID;
    std::string code;
    Vec2 at;
    double hp = 0;
};

struct WeakPointAction {
    int order = 0;
    std::vector<WeakPointSpawn> sFoible;
};

struct HullAction {
    int order = 0;
    double hp = 0;
    double maxHp = 0;
    double otherHp = 0;
    double otherMaxHp = 0;
};

/// A monster or unit that died on this side, for the other side to take off its twin.
struct MonsterDeathAction {
    int order = 0;
    int no = 0;
    /// 1 a summoned unit, 2 a monster.
    int monsterType = 2;
    /// The camp of the last hit, which the kill goes to.
    std::optional<Camp> camp;
};

/// The player swapped the general of a seat onto the main gun.
struct SwapAction {
    int order = 0;
    Seat location = Seat::machineGun;
};

/// What became of a skill pickup.
enum class PickupActionType { usedLaser = 1, removed = 2, askLaser = 3, grantLaser = 4 };

struct PickupAction {
    int order = 0;
    PickupActionType type = PickupActionType::removed;
    int skillNo = 0;
};

/// What one side did in a PvP fight, numbered in the order it happened, for the PvP scene to relay in batches.
/// A PvE battle has none, so nothing piles up there.
class ActionQueue {
public:
    /// The number of the next action; every list shares the count.
    int next() { return ++pvporder; }

    int pvporder = 0;
    std::vector<AimAction> attack;
    std::vector<GunSkillAction> otherGunSkill;
    std::vector<ChargeAction> otherStorageSkill;
    std::vector<StationShotAction> gunAtk;
    std::vector<MissileAction> batteryAtk;
    std::vector<WeakPointAction> foible;
    std::vector<HullAction> moherHpArr;
    std::vector<MonsterDeathAction> neuMonster;
    std::vector<PickupAction> suspeSkill;
    std::vector<SwapAction> changeHorses;
};

}  // namespace ms::battle
