#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

// Every effect and picture named here is a file under actor/bullet/; an empty name means none.

namespace ms::db {

/// Named by the keywords of the content.
enum class BulletKind {
    jichu,         ///< flies straight and hits once
    baozha,        ///< explodes
    zhuizong,      ///< homes, then explodes
    chuantou,      ///< pierces
    fenlie,        ///< pierces or explodes, then splits
    tanshe,        ///< bounces from target to target
    shandian,      ///< starts a chain of lightning
    sanshe,        ///< a fan of other bullets
    huixuan,       ///< a boomerang
    jiguang,       ///< a laser's emitter
    jiguangfushu,  ///< a laser's segment
    xianjing,      ///< a zone at the aim point
    zhaohuan,      ///< summons allied units
    zhaohuan_m,    ///< calls monsters
};

/// An explosion's square. A laser segment uses only `ratio`.
struct BlastBox {
    std::string boomRes;
    /// The first entry is the square's side.
    std::vector<double> range;
    /// The square's lower left corner, in the bullet's own coordinates.
    Vec2 centerPoint;
    double ratio = 1;
};

struct Pierce {
    /// A beam: it travels `dis` at `speed` from the start, and every hit is reduced by `ratio`.
    bool isFull = false;
    double dis = 0;
    double speed = 0;
    double ratio = 1;
    /// Seconds between damage ticks; without it each target is hit once.
    std::optional<double> damTime;
    std::string throughRes;
};

/// A unit that a "zhaohuan" or "zhaohuan_m" bullet calls up.
struct SummonedUnit {
    std::string monsterCode;
    /// Empty for a unit that heads for `dpos`.
    std::string pathGroup;
    /// Where a unit stands; a unit without one stands where the shot is.
    std::optional<Vec2> pos;
    std::optional<Vec2> dpos;
    double HPCoefficient = 0;
    double attackCoefficient = 0;
    double repairCoefficient = 0;
    std::optional<double> fixedXpos;
};

/// The settings of all kinds; each kind reads its own.
struct BulletSpecial {
    /// Played where the bullet hits.
    std::string effect;

    // baozha, zhuizong, fenlie, jiguangfushu
    std::optional<BlastBox> box;
    bool isDesignatedlocations = false;

    /// Of a "chuantou" row, whose file writes these fields directly in `Special`, and of a "fenlie" row.
    std::optional<Pierce> through;
    std::vector<double> splitAngle;
    std::string splitBullet;

    // tanshe, shandian: the damage factor of each hit, and (first entry) the radius in which the next is sought.
    std::vector<double> radio;
    std::vector<double> range;
    std::string lightning;
    std::string lightningEffect;

    // sanshe: `bullet` for every angle, or else one of `bullets` each. A "jiguang" row's `bullet` is its segment.
    std::vector<double> angleRange;
    std::string bullet;
    std::vector<std::string> bullets;

    // huixuan
    double maxDistance = 0;

    // jiguang, jiguangfushu
    Vec2 resPos;
    Vec2 referPos{0, 0.5};
    int count = 0;
    bool isPenetrate = false;

    /// Seconds: one entry for "jiguang", between its segments; for "xianjing" the gap before each pulse.
    std::vector<double> interval;

    // xianjing
    double time = 0;
    bool isMove = false;
    std::optional<double> moveSpeed;
    bool isInertia = false;
    Vec2 centerPoint;

    /// zhaohuan, zhaohuan_m: the file's `Special` is this list.
    std::vector<SummonedUnit> units;
};

struct BulletRow {
    std::string code;
    BulletKind type = BulletKind::jichu;
    /// Its `BulletRes` row.
    std::string res;
    double speed = 0;
    /// Seconds of flight.
    double effectTime = 0;
    /// The damage factor.
    double quotiety = 1;
    /// 1 for a monster's bullet.
    int bulletType = 0;
    /// Under music/sound/fight/.
    std::string hitSound;
    std::optional<int> killId;
    /// Seconds; 0 for none.
    double stun = 0;
    std::vector<std::string> buff;
    /// Attached to the flying bullet.
    std::vector<std::string> effect;
    std::optional<Color> color;
    std::string holder;
    BulletSpecial special;
    std::string name;
    std::string desc;
    double hp = 0;

    bool isMonsterBullet() const { return bulletType == 1; }
    /// The codes of the bullets that this one fires.
    std::vector<std::string> children() const;
};

/// A bullet's picture and collision shape.
struct BulletRes {
    std::string code;
    /// A picture (.png) or a skeleton (.xml).
    std::string res;
    /// 0 is a circle of `radius`; anything else a box of `width` by `height`.
    int collisionType = 0;
    double radius = 0;
    double width = 0;
    double height = 0;
    double offsetx = 0;
    double offsety = 0;
    int layeKind = 1;
};

}  // namespace ms::db
