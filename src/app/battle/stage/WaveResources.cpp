/*
 * Finds out which files a wave needs by following the codes in its database rows. `Collector`
 * walks from monsters to further monsters and bullets, the small helpers put a folder before each
 * name, and `ResourceSets` sorts the paths by kind. Nothing is loaded here: the result is sets of
 * paths, to which each call adds without clearing what they held.
 */
#include "app/battle/stage/WaveResources.h"

#include "app/common/Helper.h"
#include "app/db/BulletRows.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageScript.h"

namespace ms::battle {
namespace {

// Folders put before the bare names in rows. The two guide paths are whole and go into the
// skeleton set as they stand, without passing through `addRes`.
const std::string kActor = "actor/";
const std::string kMonsterEffects = "actor/monster/";
const std::string kBulletFiles = "actor/bullet/";
const std::string kFightSounds = "music/sound/fight/";
const std::string kGuideWarning = "data/stage/guidelineWarning";
const std::string kGuideLine = "data/stage/guideline";

void addFile(ResourceSets& into, const std::string& prefix, const std::string& name) {
    // Rows leave unused names empty; without this test the bare folder would be taken for a file.
    if (!name.empty()) into.addRes(prefix + name);
}

void addSound(ResourceSets& into, const std::string& name) {
    // Sounds skip `addRes`, which has no case that fills the sound set.
    if (!name.empty()) into.sounds.insert(kFightSounds + name);
}

/// Walks the references of a monster once, however often they recur.
class Collector {
public:
    Collector(const Database& database, ResourceSets& into) : database_(database), into_(into) {}

    void monster(const std::string& code) {
        // The code is marked before its row is followed, so a monster that calls another which
        // calls it back ends the walk instead of recursing forever.
        if (code.empty() || !monstersSeen_.insert(code).second) return;
        const db::Monster* row = database_.monsters.find(code);
        if (!row) return;
        // A monster without a resource row adds no files of its own, yet the codes it names below
        // are still followed.
        if (const db::MonsterRes* res = database_.monsterRes.find(row->resCode)) {
            addFile(into_, kActor, res->res);
            // The fly and die sounds count only when the resource row names a `res`.
            if (!res->res.empty()) {
                addSound(into_, row->flySound);
                addSound(into_, row->dieSound);
            }
            for (const std::string& name : res->armorBreak.res) addFile(into_, kMonsterEffects, name);
            for (const std::string& name : res->blastEffect) addFile(into_, kMonsterEffects, name);
        }
        for (const db::WeakPart& part : row->cancelModule) monster(part.cancelMonster);
        // `bullet` and `weapons` hold monster codes and are looked up among the monsters, unlike
        // the bullet of a shot below, which has a table of its own.
        monster(row->bullet);
        for (const std::string& weapon : row->weapons) monster(weapon);
        for (const db::Companion& companion : row->groupModule) monster(companion.moduleCode);
        // A shoot attack may have a shot, a call, both or neither, so each is tested by itself.
        for (const db::ShootAttack& shoot : row->attackModule.shoot) {
            if (shoot.shot) bullet(shoot.shot->bullet);
            if (shoot.call) monster(shoot.call->call);
        }
    }

    void bullet(const std::string& code) {
        // Bullets have their own set of seen codes: a code used in both tables is walked once in
        // each.
        if (code.empty() || !bulletsSeen_.insert(code).second) return;
        const db::BulletRow* row = database_.bullets.find(code);
        if (!row) return;
        const db::BulletSpecial& special = row->special;
        addFile(into_, kBulletFiles, special.effect);
        if (special.box) addFile(into_, kBulletFiles, special.box->boomRes);
        addFile(into_, kBulletFiles, special.lightningEffect);
        addSound(into_, row->hitSound);
        if (const db::BulletRes* res = database_.bulletRes.find(row->res)) addFile(into_, kBulletFiles, res->res);
    }

private:
    const Database& database_;
    ResourceSets& into_;
    std::set<std::string> monstersSeen_;
    std::set<std::string> bulletsSeen_;
};

}  // namespace

void ResourceSets::addRes(const std::string& path) {
    switch (Helper::kindOf(path)) {
        case Helper::ResKind::particles: particles.insert(path); return;
        case Helper::ResKind::skeleton:
            // A skeleton path with any other ending is dropped.
            if (path.ends_with(".xml")) skeletons.insert(Helper::skeletonDir(path));
            return;
        case Helper::ResKind::sprite:
        case Helper::ResKind::none: return;
    }
}

void loadTimelineItemRes(const Database& database, const db::Wave& wave, ResourceSets& into) {
    // One collector serves both loops, so a monster that stands in a group and on a guide line is
    // walked once.
    Collector collector(database, into);
    for (const db::MonsterGroup& group : wave.monsterGroup) collector.monster(group.monster);
    for (const db::GuideLine& line : wave.guideGroup) collector.monster(line.monster);
    // The wave's flag decides this, not whether `guideGroup` holds any lines.
    if (wave.hasGuideGroup) {
        into.skeletons.insert(kGuideWarning);
        into.skeletons.insert(kGuideLine);
    }
}

void addMonster(const Database& database, const std::string& code, ResourceSets& into) {
    // The collector lives for this call alone. A second call walks the same rows again, but the
    // sets keep each path once.
    Collector(database, into).monster(code);
}

void addBullet(const Database& database, const std::string& code, ResourceSets& into) {
    Collector(database, into).bullet(code);
}

}  // namespace ms::battle
