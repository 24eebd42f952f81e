/*
 * Drives a PvE battle frame by frame. The constructor settles on a stage row or the endless row;
 * update() then moves the clocks, spawns groups, runs the guide lines and lets endWave() or
 * endEndlessWave() decide whether to go on. Those two are called only in a frame that found no
 * group still to spawn and no drawn guide line waiting for its missile. Both steer the loading of
 * the following wave through the same preload_ flags. The rush has its own clock, and its
 * countdown goes on after the battle is decided.
 */
#include "app/battle/stage/Stage.h"

#include <cmath>

#include "app/battle/BattleHost.h"
#include "app/battle/ship/Mother.h"
#include "app/common/Helper.h"
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/TextRows.h"
#include "app/rules/StageNavigation.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "extension/AudioEngine.h"
#include "extension/Skeleton.h"

namespace ms::battle {
namespace {

constexpr int kBackgroundZ = 0;
// A later background goes under what stands on the first, which shares its z and came after it.
constexpr int kSwapZ = -1;
constexpr int kHintZ = 10;
constexpr Vec2 kHintPlace{540, 370};
constexpr int kSecondsWrap = 60;
/// The scenery of a stage whose row names none.
constexpr const char* kPlainBackground = "map01";

struct Hint {
    const char* skeleton;
    const char* sound;
};

/// By wave kind, from 1.
constexpr Hint kHints[] = {
    {"data/hint/warning2", "billow"},
    {"data/hint/warning1", "boss"},
    {"data/hint/warning3", "billow"},
};

// Null means the endless mode and nothing else: an activity code or stage id without a row throws,
// so a wrong id cannot start an endless run by mistake.
const db::StageBase* pickRow(const BattleContext& context, std::optional<int> stageId) {
    if (context.user.isActivity) {
        const db::StageBase* row = context.db.activity.find(context.user.ActivityCode);
        if (!row) throw Error("no activity stage {}", context.user.ActivityCode);
        return row;
    }
    if (!stageId) return nullptr;
    const std::optional<std::string> code = PublicMethod::getTaskCode(context.db, *stageId);
    const db::StageBase* row = code ? context.db.taskInfo.find(*code) : nullptr;
    if (!row) throw Error("no stage {}", *stageId);
    return row;
}

BattleRows rowsFor(const BattleContext& context, std::optional<int> stageId) {
    const db::StageBase* row = pickRow(context, stageId);
    // The flag is derived from the pointer, so the two cannot disagree, and code that sees
    // isEndless false may read the row.
    return {.data = row, .isEndless = !row};
}

}  // namespace

Stage::Stage(BattleContext context, std::optional<int> stageId, int firstWave, int debris)
    : Map(context, rowsFor(context, stageId)), attackValue_(context.user.attackValue) {
    const Database& database = context.db;
    if (const db::StageBase* data = rows_.data) {
        timeLines_ = &database.script(data->worldcode);
    } else {
        if (!database.endless) throw Error("there is no endless mode");
        endlessRow_ = database.endless.get();
    }
    waves_.timeIndex = firstWave;
    debrisNum_ = debris;
    // Has to follow the choice of row above, because ownBackground() reads endlessRow_ when there
    // is no stage row.
    buildBackground(ownBackground(), kBackgroundZ);
    if (timeLines_) times_ = buildTimer(database, *timeLines_);
}

Stage::~Stage() = default;

// The frame

void Stage::update(double dt) {
    Map::update(dt);
    rush_.currClock += dt;
    waves_.clock += dt;
    if (outcome().clear) {
        // A rush still running when the battle is decided runs out, for a host that waits for it.
        spartaCountdown();
        return;
    }
    // Only the first step is scaled by the speed factor; the second stays in frame time.
    player_.run(dt * speedFactor_, dt);
    preload_.step(*this);
    bool done = true;
    if (!outcome().boosDie && player_.timeLine()) {
        // Asked before spawnGroups(), so the answer describes the wave as it stood before this
        // frame's spawns.
        if (player_.spawning()) done = false;
        spawnGroups();
        spawnBreakIn(dt);
    }
    runGuideLines();
    // A guide line whose missile is still to come holds the wave, even when every group is out and
    // the field is empty.
    if (pendingLines() > 0) done = false;
    if (rows_.isEndless) endlessBossDeath();
    if (done) rows_.isEndless ? endEndlessWave() : endWave();
    spartaCountdown();
}

void Stage::endWave() {
    if (player_.timed()) {
        // Living targets do not hold a timed wave: with a time of 30 it goes on at 30 seconds,
        // however many monsters remain.
        if (player_.appearTime() < player_.timeLine()->time) return;
        // Past the last wave's time a next wave is asked for in every frame, until the field is clear.
        if (!nextTimeLine() && !outcome().boosDie && targetCount() == 0) win();
        return;
    }
    // The host ends a battle whose boss has fallen.
    if (targetCount() != 0 || outcome().boosDie) return;
    // With no following wave fetched there is nothing to load, so the next one is asked for
    // directly, and a refusal wins the battle. Otherwise loading starts once the previously loaded
    // wave has been used and no load is running.
    if (!nextWave_ && player_.timeLine()) {
        if (!nextTimeLine()) return win();
    } else if (nextWave_ && preload_.used && !preload_.begin) {
        preload_.start(context().db, nextWave_);
    }
    // Neither used nor begun means that the loaded wave may start. Setting used afterwards lets
    // the next empty field start another load.
    if (!preload_.used && !preload_.begin) {
        if (!nextTimeLine()) return win();
        preload_.used = true;
    }
}

void Stage::win() {
    settle(1);
    if (Mother* ship = mother.get()) ship->win();
}

void Stage::startRush() {
    Map::startRush();
    if (const db::Sparta* row = rush().SpartaData) swapBackground(row->map);
}

void Stage::endRush() {
    Map::endRush();
    const std::string& own = ownBackground();
    swapBackground(own.empty() ? kPlainBackground : own);
}

const std::string& Stage::ownBackground() const {
    return rows_.data ? rows_.data->map : endlessRow_->map;
}

// Turns the rush clock into remaining energy in whole seconds. With acceptCond 100 and taskTime
// 20, a clock of 5.7 counts as 5 seconds and leaves 100 - 100 / 20 * 5 = 75. Because seconds wraps
// from 59 to 0, taskTime has to be 59 or less for the countdown to reach its end.
void Stage::spartaCountdown() {
    if (!rush_.isPatternType || !rush_.SpartaData) return;
    const int seconds = static_cast<int>(std::floor(rush_.currClock)) % kSecondsWrap;
    const double full = rush_.SpartaData->acceptCond;
    // A rush without a length is over at once.
    const double left = rush_.SpartaData->taskTime > 0 ? full - full / rush_.SpartaData->taskTime * seconds : 0;
    if (scene) scene->updateEnergy(left, std::nullopt);
    if (seconds >= rush_.SpartaData->taskTime && scene) scene->returnFightScenes();
}

// Counters

void Stage::killCount(int hitKind) {
    // Looks the kind up instead of indexing the map, so a kill of a kind that no star condition
    // watches adds no entry.
    if (const auto entry = generalsKill_.find(hitKind); entry != generalsKill_.end()) ++entry->second.count;
}

void Stage::containerKillCount(int hitKind) {
    if (const auto entry = containerKill_.find(hitKind); entry != containerKill_.end()) ++entry->second.count;
}

void Stage::startFromLoaded(const db::Wave* first, std::vector<std::string> loaded) {
    preLoadtimeLine_ = first;
    preload_.loaded = std::move(loaded);
}

void Stage::reloadFor(const db::Wave* wave) {
    preload_.loaded.clear();
    preload_.start(context().db, wave);
}

void Stage::dismissMonsterHit() {
    // Entries leave from the front, oldest first; with none left the call does nothing.
    if (!monsterHitCode_.empty()) monsterHitCode_.erase(monsterHitCode_.begin());
}

// Looks

void Stage::CreateHint(int kind) {
    const Hint* hint = findNth(kHints, kind);
    // Kinds count from 1, so 0 or 4 finds no entry and gives neither sound nor picture.
    if (!hint) return;
    engine().guard([&] {
        const std::string sound = context().db.musicData ? context().db.musicData->path("stage", hint->sound) : "";
        if (!sound.empty()) AudioEngine::playEffect(sound);
    });
    const std::string dir = hint->skeleton;
    Skeleton::loadArmatureNodeSync(*this, dir, [this, dir] {
        // Without a host there is no node to hang the warning on; the sound above does not depend
        // on one.
        if (!scene) return;
        engine().guard(
            [&] { scene->node().add<ArmatureNode>(dir).play("stand").removeOnComplete().at(kHintPlace).atZ(kHintZ); });
    });
}

void Stage::swapBackground(const std::string& name) {
    bg_.remove();
    buildBackground(name, kSwapZ);
}

void Stage::buildBackground(const std::string& name, int z) {
    engine().guard([&] {
        Node& built = adopt(Helper::createStage(context().db.background(name)));
        built.setName(name);
        built.setZ(z);
        // The handle and the name are set last, after the scenery has been built, so bgName_ names
        // the last background that was really put up. changeMap() relies on this when it is
        // decided whether a swap is needed.
        bg_ = built;
        bgName_ = name;
    });
}

}  // namespace ms::battle
