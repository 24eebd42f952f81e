/*
 * Works out which skeletons, sounds and particles a battle needs, loads them during the loading
 * animation and then enters the battle. The constructor settles the battle's kind in start_ and
 * lets collect fill the three lists, which may also write the drawn first wave back into start_.
 * Once the transition is over, the caches are emptied and loadStep runs each frame: particles
 * first, then sounds, then skeletons. The skeletons report back through skeletonLoaded, which
 * counts them and schedules changeScene, so the same start_ that steered the loading reaches the
 * battle.
 */
#include "app/scenes/loading/LoadingScene.h"

#include "app/common/Helper.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/BulletRows.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/ModeRows.h"
#include "app/db/ShipRows.h"
#include "app/db/SkillRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/TextRows.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/battle/StageScene.h"
#include "app/user/User.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Memory.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Shapes.h"
#include "extension/AudioEngine.h"
#include "extension/Skeleton.h"

namespace ms {
namespace {

constexpr const char* kLoadingAnimation = "data/loading/LOADING2";
constexpr double kTipY = 60;

const char* const kFixedSkeletons[] = {
    "data/stage/Coin",       "data/stage/jb",     "data/stage/spartaEFF", "data/stage/spartaEFF2", "data/stage/sparta2",
    "data/stage/sparta1",    "data/stage/buff1",  "actor/monster/ice_9",  "actor/monster/boom4",   "data/stage/energy",
    "data/stage/readypower", "data/stage/reload", "data/stage/xulitiao"};
const char* const kFixedSounds[] = {"music/sound/fight/motherdamage.wav", "music/sound/fight/motherdie.wav"};
/// Sounds of the battle's sound group: the first two only when set, the others always.
const char* const kOptionalStageSounds[] = {"coins", "monster"};
const char* const kStageSounds[] = {"bomb", "shield", "spart", "billow", "boss"};

// Adds the art of the ship that the record has in use. When no row matches currBase, the two
// shield skeletons at the end are still added.
void addShip(const Database& database, const User& user, battle::ResourceSets& into) {
    const std::string ship = "actor/mother/";
    if (const db::MotherShip* row = database.motherShip.find(user.currBase)) {
        const db::ShipArt& art = row->res;
        into.skeletons.insert(ship + art.body);
        into.skeletons.insert(ship + art.lt);
        // A ship with a lock list carries its stations, whether they are open yet or not.
        if (user.position.contains(user.currBase)) {
            if (!art.gun.empty()) {
                into.skeletons.insert(ship + art.gun);
                into.skeletons.insert("actor/bullet/jd3p_hit");
            }
            if (art.p) {
                into.skeletons.insert(ship + art.p->back);
                into.skeletons.insert(ship + art.p->front);
                into.skeletons.insert("actor/bullet/pd01");
            }
        }
    }
    into.skeletons.insert("actor/skill/protect");
    into.skeletons.insert("actor/skill/protect_hit");
}

// Adds the bullets that a storage row lists; a code without a row adds nothing.
void addStorage(const Database& database, const std::string& code, battle::ResourceSets& into) {
    if (const db::GunStorage* storage = database.gunsStorage.find(code))
        for (const std::string& bullet : storage->xskillBullet) battle::addBullet(database, bullet, into);
}

// Adds what the hero's active skill can fire at the level learnt. An ID of 0, a skill missing from
// the hero's list or one without a row adds nothing.
void addActiveSkill(const Database& database, const Hero& hero, battle::ResourceSets& into) {
    if (hero.activeSkillID == 0) return;
    const auto learnt = std::ranges::find(hero.skills, hero.activeSkillID, &SkillLevel::skillID);
    const db::GunSkill* skill = database.gunSkill.find(hero.activeSkillID);
    if (learnt == hero.skills.end() || !skill) return;
    // The level counts from 1 and picks the entry in each per-level list: level 3 reads the third
    // chance bullet, the third storage and the third replacement. A list with no entry for that
    // level is passed over.
    const int level = learnt->skillLv;
    if (const db::ChanceBullet* chance = findNth(skill->chanceBullet, level); chance && !chance->code.empty())
        battle::addBullet(database, chance->code, into);
    if (const std::string* storage = findNth(skill->storage, level)) addStorage(database, *storage, into);
    if (const std::string* replace = findNth(skill->replaceBullet, level)) battle::addBullet(database, *replace, into);
}

// Adds one seated hero: the figure, the skill background, the bullets and the fight sounds. Each
// part is tested by itself, so a missing one leaves the others in place, but a hero without a gun
// row adds nothing at all.
void addGeneral(const Database& database, const Hero& hero, battle::ResourceSets& into) {
    const db::Gun* row = database.guns.find(hero.id);
    if (!row) return;
    if (const db::GunRes* res = database.gunsRes.find(row->resCode))
        into.skeletons.insert("actor/hero/" + res->hero_res);
    if (const db::GunStorage* storage = database.gunsStorage.find(row->xskill)) {
        if (!storage->skillBgEff.empty()) into.skeletons.insert("actor/hero/" + storage->skillBgEff);
        addStorage(database, row->xskill, into);
    }
    addActiveSkill(database, hero, into);
    const std::string fight = "music/sound/fight/";
    if (!row->xskillSound.empty()) into.sounds.insert(fight + row->xskillSound);
    if (!row->attackSound.empty()) into.sounds.insert(fight + row->attackSound);
    // The bullet depends on the hero's level, so the lineup has to be collected with the levels it
    // will fight at.
    if (!row->bullet.empty()) battle::addBullet(database, row->bulletAt(hero.lv), into);
}

// Adds the resources of the opening wave. The endless mode draws that wave at random and records
// it in start; an activity or a task reads the first entry of its stage script.
void addFirstWave(const Database& database, const User& user, BattleStart& start, Random& random,
                  battle::ResourceSets& into) {
    const BattleKind kind = start.kind.value_or(markedBattle(user));
    // A duel loads its own waves.
    if (isDuel(kind)) return;
    if (kind == BattleKind::endless) {
        // The endless run opens in the first band; without a band or waves in it, start keeps no
        // drawn wave and the rest of the collection still stands.
        const db::EndlessBand* band = database.endless ? findNth(database.endless->band, 1) : nullptr;
        if (!band || band->waves.empty()) return;
        start.firstWave = findNth(database.monsterWave, random.pick(band->waves));
        if (!start.firstWave) return;
        // Gathered in a set of its own, so that resKeys names exactly what this wave uses, even
        // where the ship or a hero has already asked for the same skeleton.
        battle::ResourceSets wave;
        battle::loadTimelineItemRes(database, *start.firstWave, wave);
        // Must come before the merge, which moves entries out of the wave's set and would leave
        // resKeys short.
        start.resKeys.assign(wave.skeletons.begin(), wave.skeletons.end());
        into.skeletons.merge(wave.skeletons);
        into.sounds.merge(wave.sounds);
        into.particles.merge(wave.particles);
        start.jumpWaveNum = 1;
        return;
    }
    const db::StageBase* row = nullptr;
    if (kind == BattleKind::activity) {
        row = database.activity.find(user.ActivityCode);
        into.skeletons.insert("data/stage/Sparta_hit");
    } else if (const auto code = PublicMethod::getTaskCode(database, user.taskID)) {
        row = database.taskInfo.find(*code);
    }
    // An activity or task without a row preloads no wave; what was added before stays.
    if (!row) return;
    const auto& script = database.script(row->worldcode);
    if (!script.empty()) battle::loadTimelineItemRes(database, script.front(), into);
}

}  // namespace

// By the time the body ends, start_ has its kind and the three lists are full, but nothing is
// loaded until the transition finishes.
LoadingScene::LoadingScene(MyApp& app, BattleStart start) : GameScene(app, kName), start_(std::move(start)) {
    add<ColorLayer>(Color::black()).atZ(-1);
    // The battle is marked here, where it starts, and nowhere before: a screen left by any road leaves no mark.
    start_.kind = start_.kind.value_or(markedBattle(app_.user()));
    app_.record().markBattle(start_.kind);
    if (start_.kind == BattleKind::trial) app_.record().startTrial(start_.trialHero);
    // Needs the settled kind, and takes start_ by reference because an endless run stores its
    // drawn wave there.
    battle::ResourceSets sets = collect(app_.db(), app_.user(), start_, app_.random());
    skeletons_.assign(sets.skeletons.begin(), sets.skeletons.end());
    sounds_.assign(sets.sounds.begin(), sets.sounds.end());
    particles_.assign(sets.particles.begin(), sets.particles.end());
    // Nothing on this screen answers a touch.
    swallowTouches();
}

// The sets drop duplicates, so a bullet shared by two heroes is loaded once. Calling this for an
// endless run draws from random and changes start, so a second call may pick another wave.
battle::ResourceSets LoadingScene::collect(const Database& database, const User& user, BattleStart& start,
                                           Random& random) {
    battle::ResourceSets sets;
    for (const char* skeleton : kFixedSkeletons) sets.skeletons.insert(skeleton);
    for (const char* sound : kFixedSounds) sets.sounds.insert(sound);
    if (const db::MusicData* music = database.musicData.get()) {
        for (const char* key : kOptionalStageSounds)
            if (const std::string path = music->path("stage", key); !path.empty()) sets.sounds.insert(path);
        for (const char* key : kStageSounds) sets.sounds.insert(music->path("stage", key));
    }
    addShip(database, user, sets);
    for (const Seat seat : kSeats)
        if (const Hero* hero = user.heroAt(seat)) addGeneral(database, *hero, sets);
    addFirstWave(database, user, start, random, sets);
    sets.sounds.erase("");
    return sets;
}

void LoadingScene::onTransitionFinished() {
    // Once the screen before is gone, so that what it showed can be let go.
    Helper::clearCaches();
    logCacheAndMemory();
    // Starts after the caches are cleared; the other way round, the clearing would throw away what
    // had just been loaded.
    loading_ = onUpdate([this](double) { loadStep(); });
    showLoadingInfo();
}

void LoadingScene::logCacheAndMemory() {
    constexpr double kMegabyte = 1 << 20;
    const Assets::TextureCache cache = engine().assets().textureCache();
    // Has no value where the memory in use can't be read, and the line then says "unknown".
    const std::optional<std::size_t> memory = memoryInUse();
    logLine("texture cache: {} pictures, {} textures of {:.1f} MB; memory in use: {}", cache.pictures, cache.textures,
            cache.bytes / kMegabyte, memory ? fmt::format("{:.1f} MB", *memory / kMegabyte) : "unknown");
}

void LoadingScene::showLoadingInfo() {
    add<ArmatureNode>(kLoadingAnimation).at(screen::center).playFirst(ArmatureNode::kEndless);
    const auto& tips = app_.db().loadingHit;
    if (tips.empty()) return;
    // Drawn from 1 to the number of tips, because nth counts from 1; with 8 tips, a pick of 8 is
    // the last one.
    const int pick = engine().effectsRandom().between(1, static_cast<int>(tips.size()));
    adopt(Helper::createLabel(nth(tips, pick).desc, style::overlay.sized(22), {screen::cx, kTipY})).named("tip");
}

// Takes one item per call, and moves to the next list only when the one before is empty.
void LoadingScene::loadStep() {
    Assets& assets = engine().assets();
    if (!particles_.empty()) {
        assets.particles(particles_.back());
        particles_.pop_back();
    } else if (!sounds_.empty()) {
        AudioEngine::preloadEffect(sounds_.back());
        sounds_.pop_back();
    } else if (loadCount_ < skeletons_.size()) {
        // Read away from the frame, so the loading animation keeps running; each arrives on the next frame.
        Skeleton::loadArmatureNodeSync(*this, skeletons_[loadCount_++], [this] { skeletonLoaded(); });
    } else {
        // Reached on the frame after the last skeleton was requested. This ends the requests only;
        // entering the battle is left to skeletonLoaded, since some may still be on their way.
        stop(loading_);
    }
}

void LoadingScene::skeletonLoaded() {
    // The battle follows the load before the last (the only one, when there is one); the last still starts on the
    // next frame, and leads nowhere.
    if (entering_ || ++iResSyncCount_ + 1 < skeletons_.size()) return;
    entering_ = true;
    after(kEnterDelay, [this] { changeScene(); });
}

// Hands over start_ with everything collect wrote into it, so an endless battle opens with the
// wave whose resources were loaded.
void LoadingScene::changeScene() {
    app_.enterScene(MyApp::factoryOf<StageScene>(start_), MyApp::fadeTR());
}

}  // namespace ms
