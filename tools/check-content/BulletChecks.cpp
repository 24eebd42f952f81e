/*
 * Checks the bullet tables for rows that would not work in battle and for art or sound files that
 * they name. Each bullet row gets its own RowCheck, through which its effects, its hit sound and
 * its special settings are reported. The special settings are judged by the bullet's type, and the
 * bullets it releases are followed down through the database. The sprite table is then checked for
 * its files alone.
 */
#include <algorithm>

#include "app/db/BulletRows.h"
#include "app/db/ElementRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "check-content/Checks.h"

namespace ms::check {
namespace {

using db::BulletKind;

constexpr std::string_view kArt = "actor/bullet/";
// Counts generations with the bullet itself as the first: a chain of eight passes, and a ninth
// fails even if it would end there.
constexpr int kDeepestFamily = 8;

/// Whether the row has the settings that its kind reads.
bool hasItsSettings(const db::BulletRow& bullet) {
    const db::BulletSpecial& special = bullet.special;
    // A box without a range does not count as a blast.
    const bool hasBlast = special.box && !special.box->range.empty();
    switch (bullet.type) {
        case BulletKind::jichu: return true;
        case BulletKind::baozha:
        case BulletKind::zhuizong: return hasBlast;
        case BulletKind::chuantou: return special.through && special.through->speed > 0;
        case BulletKind::fenlie: return (hasBlast || special.through) && !special.splitBullet.empty();
        case BulletKind::tanshe:
        case BulletKind::shandian: return !special.radio.empty() && !special.range.empty();
        case BulletKind::sanshe: return !special.bullet.empty() || special.bullets.size() == special.angleRange.size();
        case BulletKind::huixuan: return special.maxDistance > 0;
        case BulletKind::jiguang: return !special.bullet.empty() && special.interval.size() == 1;
        // The box is required only of a bullet that penetrates.
        case BulletKind::jiguangfushu: return !special.isPenetrate || special.box;
        case BulletKind::xianjing: return special.time > 0 && !special.interval.empty();
        case BulletKind::zhaohuan:
        case BulletKind::zhaohuan_m: return !special.units.empty();
    }
    // Reached only by a type value that no case names, which is thus reported as lacking settings.
    return false;
}

/// A bullet among its own descendants would multiply for ever.
bool familyEnds(const Database& database, const db::BulletRow& bullet, int depth = 0) {
    // The depth limit also ends the recursion on a loop: a bullet that releases itself is followed
    // from depth 0 to depth 8, where the test fails.
    return depth < kDeepestFamily && std::ranges::all_of(bullet.children(), [&](const std::string& code) {
               const db::BulletRow* child = database.bullets.find(code);
               // A code with no row ends its branch and counts as fine here, since this test is
               // only about endless release.
               return !child || familyEnds(database, *child, depth + 1);
           });
}

void checkSpecial(const Database& database, const RowCheck& row, const db::BulletRow& bullet) {
    const db::BulletSpecial& special = bullet.special;
    row.expect(hasItsSettings(bullet), "Special", "lacks settings that the bullet's type needs");
    // Separate from the settings test, so one row can be reported for both.
    row.expect(familyEnds(database, bullet), "Special", "releases bullets without end");
    for (const auto& file : {special.effect, special.lightning, special.lightningEffect}) {
        row.resource("Special", kArt, file);
    }
    if (special.box) row.resource("Special.box", kArt, special.box->boomRes);
    if (special.through) row.resource("Special.throughRes", kArt, special.through->throughRes);
}

}  // namespace

void checkBullets(const Database& database, Report& report) {
    for (const db::BulletRow& bullet : database.bullets) {
        const RowCheck row = report.row("Bullets", bullet.code);
        for (const auto& file : bullet.effect) row.resource("effect", kArt, file);
        row.resource("hitSound", "music/sound/fight/", bullet.hitSound);
        checkSpecial(database, row, bullet);
    }
    for (const db::BulletRes& sprite : database.bulletRes) {
        report.row("Bullet_Res", sprite.code).resource("res", kArt, sprite.res);
    }
}

}  // namespace ms::check
