#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

// Monsters, their behaviour modules and their looks. An empty code or file name means "none" throughout.
namespace ms::db {

/// Seconds before each firing of a timer. Never empty; the last value repeats for ever.
using Intervals = std::vector<double>;

struct AttackAnimation {
    std::string name;
    Intervals timeLine;
    std::string attackSound;
    std::optional<int> cancelIndex;
};

/// A timed heal, call and shot; an entry may do several, in that order.
struct ShootAttack {
    struct Heal {
        double health = 0;
        double healRadius = 0;
    };
    struct Call {
        std::string call;
        std::string callPath;
        std::optional<int> class_;  ///< Depth above the caller.
    };
    struct Shot {
        std::string bullet;
        double power = 0;
        double angle = 0;  ///< Degrees counter-clockwise from the right.
    };

    Intervals attackTime;
    std::optional<Vec2> pointDis;  ///< From the unit's lower left corner.
    std::optional<Heal> heal;
    std::optional<Call> call;
    std::optional<Shot> shot;
    std::optional<int> cancelIndex;
};

/// A timed blow on the mothership, armed only when the unit starts its timers within `distance` of it.
struct MeleeAttack {
    double distance = 0;
    double damage = 0;
    double limitDamage = 0;
    Intervals attackTime;
    std::optional<int> cancelIndex;
};

struct AttackModule {
    std::vector<AttackAnimation> animation;
    std::vector<ShootAttack> shoot;
    std::vector<MeleeAttack> fighting;
};

enum class HpShare {
    shared = 0,       ///< One pool for both.
    independent = 1,  ///< Its own pool; it outlives the parent.
    linked = 2,       ///< Its own pool, whose losses the parent takes too.
};

/// A unit that rides with its parent.
struct Companion {
    std::string moduleCode;
    Vec2 born;
    std::string path;
    std::string pathD;  ///< Walked by an independent companion once the parent is gone.
    HpShare hpShare = HpShare::independent;
    int class_ = 0;
    double hpConditions = 100;               ///< The parent's hit points, in percent, at which it appears.
    std::optional<double> timeConditions;    ///< Delay before it appears.
    std::optional<double> timingConditions;  ///< Delay before a lost one is replaced.
};

/// A weak part put out on a timer. Breaking it silences the attacks whose `cancelIndex` equals `variableIndex`.
struct WeakPart {
    std::string cancelMonster;
    Intervals cancelTime;
    std::optional<Vec2> cancelPos;
    std::string cancelPath;
    int class_ = 1;
    double cancelLast = 0;
    std::optional<int> variableIndex;
};

/// Pulses a buff onto the units in a square.
struct Aura {
    double frequency = 0;
    std::string buffCode;
    Vec2 born;          ///< The square's lower left corner, from the unit's.
    double redius = 0;  ///< The square's side.
};

enum class MonsterType {
    ordinary = 0,
    boss = 1,
    swipeStopper = 5,
    timedObject = 8,  ///< Hits only stun it while its lifetime runs.
    weakPoint = 9,
};

enum class CampType {
    hostile = 0,
    ally = 1,        ///< Fights on the player's side.
    protected_ = 2,  ///< Walks among the monsters, but is not to be shot.
};

struct CoinDrop {
    Vec2 offset;
    double value = 0;
};

/// One amount dropped at the unit (0 for none), or coins at places of their own.
using GoldDrop = std::variant<double, std::vector<CoinDrop>>;

struct Explosion {
    double radius = 0;
    double shipDamage = 0;
    double unitDamage = 0;
};

struct Monster {
    std::string code;
    std::string resCode;
    std::string holder;
    /// Absent for an ordinary unit; a number of no special meaning still makes a typed one.
    std::optional<MonsterType> type;
    CampType campType = CampType::hostile;

    double hp = 0;
    double speed = 0;
    double ratio = 1;  ///< Factor on damage taken.
    double damage = 0;
    double limitDamage = 0;                 ///< To the ship's maximum hull; also the strength in a duel.
    bool isPercent = false;                 ///< Contact damage shrinks with the hit points left.
    std::optional<double> callCimitDamage;  ///< Duels with this share of its hit points instead.

    double time = 0;      ///< It leaves after so many seconds; 0 stays.
    double deadTime = 0;  ///< It dies after so many seconds; 0 lives on.
    double stayTime = 0;  ///< A timed object's stun per hit.

    bool isLife = false;  ///< Its kill is counted.
    GoldDrop gold;
    std::vector<CoinDrop> attackGood;  ///< Dropped at every hit.
    double energy = 0;
    double score = 0;
    double rebound = 0;  ///< Hull that killing it costs the player.
    double limitRebound = 0;
    std::optional<Explosion> deadEffects;

    bool hidesHp = false;
    std::string dieSound;
    std::string flySound;
    std::optional<Color> color;

    AttackModule attackModule;
    std::vector<Companion> groupModule;
    std::vector<WeakPart> cancelModule;
    std::vector<Aura> buffModule;

    // Further monster codes to preload with this one.
    std::string bullet;
    std::vector<std::string> weapons;

    bool isBoss() const { return type == MonsterType::boss; }
    bool isFriendly() const { return campType != CampType::hostile; }
};

/// The i-th file shows at the i-th anchor, counted from the picture's centre.
struct EffectLevels {
    std::vector<std::string> res;
    std::vector<Vec2> pos;
};

/// Files that play once, together.
struct EffectBurst {
    std::vector<std::string> res;
    Vec2 pos;
};

enum class MonsterShape { circle, box, picture };

/// How a monster looks and where it can be hit. Effect files lie under "actor/monster/".
struct MonsterRes {
    std::string code;
    std::string res;  ///< Under "actor/".
    MonsterShape collisionType = MonsterShape::circle;
    double radius = 0;
    double width = 0;
    double height = 0;
    Vec2 offset;  ///< Of the reference point from the picture's centre.
    bool isReverse = false;

    std::vector<std::string> blastEffect;
    EffectBurst fireExplode;
    EffectLevels lTemper;
    EffectLevels armorBreak;
    EffectLevels rage;
    EffectLevels voltage;
    EffectBurst capExplode;

    /// The portrait on the boss bar and the wave bar; empty when `res` has no extension.
    std::string bossIcon() const { return pictureUnder("data/icon/monstericon/"); }
    /// The picture on an activity card.
    std::string cardPicture() const { return pictureUnder("data/icon/"); }

private:
    std::string pictureUnder(const std::string& folder) const {
        const auto dot = res.find('.');
        return dot == std::string::npos ? std::string() : folder + res.substr(0, dot) + ".png";
    }
};

}  // namespace ms::db
