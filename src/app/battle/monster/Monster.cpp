/*
 * Builds monsters from their rows and runs their frame. newMonster() makes and scales one, then
 * calls spawnSetup(), which places it and may create companions through newMonster() again. After
 * that monsterFrame() advances timers, movement, status effects, stun and attacks in a fixed
 * order. The life and stay timers are optionals, and an empty one is not running. When the stay
 * time ends, leave() clears pending work and sends the monster off on a new path.
 */
#include "app/battle/monster/Monster.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/TestSetting.h"
#include "app/battle/monster/SkillPickup.h"
#include "app/battle/monster/Strength.h"
#include "app/common/Sounds.h"
#include "app/db/Database.h"
#include "app/db/ElementRows.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/user/User.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms::battle {

namespace {

constexpr double kScreenMargin = 500;
constexpr double kBelowScreen = -200;
constexpr double kBelowScreenFlying = -500;

constexpr int kCountdownSize = 22;
constexpr Color kCountdownColor{36, 255, 0};
constexpr Vec2 kCountdownAt{50, 100};

constexpr Vec2 kBossBarAt{630, 46};
constexpr int kBossBarZ = 1;
constexpr int kBossBarTag = 6033;
constexpr Vec2 kBossProgressAt{357, 44};
constexpr Vec2 kBossIconAt{79, 45};
constexpr double kBossFrameScale = 0.4;
constexpr double kBossIconScale = 0.5;
constexpr Vec2 kBossTimeAt{102, 30};
constexpr int kBossTimeSize = 20;
constexpr double kBossBarPopDelay = 0.5;
constexpr double kBossBarPopSeconds = 0.2;

ActorSpec specFor(const db::Monster& row, const db::MonsterRes* res) {
    ActorSpec spec;
    if (res) {
        if (res->collisionType == db::MonsterShape::circle) spec.radius = res->radius;
        if (res->collisionType == db::MonsterShape::box) spec.box = Size{res->width, res->height};
        if (!res->res.empty()) spec.res = "actor/" + res->res;
        spec.offset = res->offset;
    }
    spec.color = row.color;
    return spec;
}

/// Remaining whole seconds, rounded up, as "mm:ss".
std::string clockText(double seconds) {
    // 47.5 s reads 00:48, and a time that has run below 0 reads 00:00.
    const int whole = std::max(0, static_cast<int>(std::ceil(seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace

// Creation

std::unique_ptr<Monster> Monster::newMonster(const std::string& code, Vec2 at, Map& map, const db::MonsterGroup* group,
                                             const std::string& path, const SpawnPickup& pickup) {
    const Database& db = map.context().db;
    const db::Monster* row = db.monsters.find(code);
    // An unknown code gives null, which callers must check; otherwise the caller owns the monster
    // until it hands it to the map.
    if (!row) return nullptr;
    auto monster = std::make_unique<Monster>(*row, db.monsterRes.find(row->resCode), map, true);
    Route route;
    if (group)
        route = {group->route.pathEnter, group->route.path, group->route.pathRun};
    else
        route.path = path;
    monster->route_ = std::move(route);
    if (map.isEndless() && db.endless) {
        // The band of the wave replaces the stage's strength bands.
        if (const db::EndlessBand* band = findNth(db.endless->band, map.waves().timeIndex)) {
            // Works from the row's own hit points, not from the constructor's scaled ones: 200
            // with a band of 1.5 gives 300. It has to come before spawnSetup(), where companions
            // that share hit points copy hp from this monster.
            monster->hp = monster->maxHp = row->hp * band->hp;
            monster->ds = row->speed * band->speed;
        }
    }
    monster->spawnSetup(at, pickup, true);
    if (row->isBoss()) monster->makeBossBar();
    if (monster->res_ && monster->res_->isReverse) monster->setScale(Vec2{-monster->scale().x, monster->scale().y});
    return monster;
}

Monster::Monster(const db::Monster& row, const db::MonsterRes* res, Map& field, bool scaled)
    : Actor(specFor(row, res)), row_(&row), res_(res) {
    map = &field;
    playSound("stage", "monster");
    setCascade(true, true);
    const BattleContext& context = field.context();

    double hpFactor = 1;
    double damageFactor = 1;
    // The factors stay 1 without stage data. Otherwise the bands are looked up by how far the
    // player's power lies above the stage's mark: power 1200 against 1000 gives a gap of 200, and
    // power 900 a gap of -100.
    if (scaled && field.data()) {
        const double gap = context.user.power - field.data()->fightingCap;
        hpFactor = bandFactor(field.data()->monsterHp, gap);
        damageFactor = bandFactor(field.data()->monsterDam, gap);
    }
    damCoef = damageFactor;
    hp = maxHp = row.hp * hpFactor;
    ds = row.speed;
    isPercent_ = row.isPercent;
    limitDamage = row.limitDamage * damageFactor;
    attackDamage = row.damage * damageFactor;

    setColor(Color::white());
    setOpacity(255);
    if (auto* armature = dynamic_cast<ArmatureNode*>(ani)) armature->play("stand", ArmatureNode::kEndless);

    if (row.time > 0) tm_ = 0;
    if (row.deadTime > 0) {
        dtm_ = 0;
        if (row.type == db::MonsterType::timedObject) {
            TextStyle style;
            style.size = kCountdownSize;
            style.color = kCountdownColor;
            countdown_ = &add<Label>(fmt::format("{}", std::ceil(row.deadTime)), style);
            countdown_->setPosition(kCountdownAt);
        }
    }

    // Needs the scaled maximum from above, as the element limits are fixed from it.
    if (const db::Holder* holder = context.db.holder.find(row.holder)) container_ = ElementContainer(*holder, maxHp);
    // These lists run parallel to the row's modules and share their indices, so each must have the
    // row's length before a companion or an attack uses it.
    spawned_.assign(row.groupModule.size(), false);
    shootCd_.resize(row.attackModule.shoot.size());
    fightCd_.resize(row.attackModule.fighting.size());
    animationCd_.resize(row.attackModule.animation.size());
    cancelTimeCd_.resize(row.cancelModule.size());
    cancelLast_.resize(row.cancelModule.size());
    buffFrequency_.assign(row.buffModule.size(), 0);
}

Monster::~Monster() = default;

void Monster::spawnSetup(Vec2 at, const SpawnPickup& pickup, bool withPickup) {
    spawnPickup_ = pickup;
    pathIndex_ = 0;
    setAnchorFromOffset();
    // Companions are placed relative to this position, so it must be set before
    // spawnCompanionsAtBirth().
    setPosition(at);
    birth_ = origin_ = at;
    if (withPickup && spawnPickup_.showSkill && !spawnPickup_.propCode.empty())
        pickup_ = SkillPickup::create(*map, map->context().user.taskID, spawnPickup_.propCode, map->isEndless());
    isEndPath_ = true;
    spawnCompanionsAtBirth();
    nextPath();
    if (testFlag(&TestSetting::monsterShowData)) testMode();
}

void Monster::setAnchorFromOffset() {
    const Vec2 offsets = res_ ? res_->offset : Vec2{};
    // A picture of no size has no fraction to offset by.
    const double x = width() > 0 ? offsets.x / width() : 0;
    const double y = height() > 0 ? offsets.y / height() : 0;
    // An offset of 20 on a picture 200 wide gives an anchor of 0.6.
    setAnchor({0.5 + x, 0.5 + y});
}

// Handles just the modules whose hit point condition is 100. One with a time waits in
// delayedSpawns_, even at time 0. The rest are created here, inside this monster's own setup, so
// modules must not lead back to the same code without a delay, or creation would never end.
void Monster::spawnCompanionsAtBirth() {
    for (std::size_t module = 0; module < row_->groupModule.size(); ++module) {
        const db::Companion& companion = row_->groupModule[module];
        if (companion.moduleCode.empty() || companion.hpConditions != 100) continue;
        if (companion.timeConditions)
            delayedSpawns_.push_back({module, *companion.timeConditions});
        else
            createMonster(module);
    }
}

// Does nothing without a scene, and the frame then skips the progress and clock updates. The bar
// hangs on the scene's node, not on the monster, and starts at scale 0 so that it can pop up after
// the delay.
void Monster::makeBossBar() {
    if (!map->scene) return;
    auto& bar = map->scene->node().add<Sprite>("data/stage/bossHpBg.png").at(kBossBarAt).atZ(kBossBarZ);
    bar.setName(fmt::format("boss{}", kBossBarTag));
    bar.setScale(0);
    auto& progress = bar.add<ProgressTimer>("data/stage/bossBar.png");
    progress.setPosition(kBossProgressAt);
    progress.setPercentage(100);
    if (res_) {
        const std::string icon = res_->bossIcon();
        if (!icon.empty()) {
            bar.add<Sprite>("data/common/hero_icon.png").at(kBossIconAt).anchored(anchor::left).scaled(kBossFrameScale);
            bar.add<Sprite>(icon).at(kBossIconAt).anchored(anchor::left).scaled(kBossIconScale);
        }
    }
    if (row_->time > 0) {
        TextStyle style;
        style.size = kBossTimeSize;
        auto& label = bar.add<Label>(clockText(row_->time), style);
        label.setPosition(kBossTimeAt);
        label.setAnchor(anchor::top);
        bossTime_ = label;
    }
    bar.run(act::sequence(act::delay(kBossBarPopDelay), act::scaleTo(kBossBarPopSeconds, 1)));
    bossBar_ = bar;
    bossProgress_ = progress;
}

Monster* Monster::createMonster(std::size_t module) {
    const db::Companion& companion = row_->groupModule.at(module);
    auto child = newMonster(companion.moduleCode, position() + companion.born, *map, nullptr, companion.path,
                            map->currentPickup());
    // Marked even when the code is unknown, so the module counts as spawned either way.
    markSpawned(module);
    if (!child) return nullptr;
    // The companion is tied to its parent before the map takes ownership; the pointer returned
    // does not own it.
    child->adoptAsCompanion(*this, companion, module);
    return &map->addObj(std::move(child));
}

void Monster::adoptAsCompanion(Monster& parent, const db::Companion& companion, std::size_t module) {
    pathD_ = companion.pathD;
    born_ = companion.born;
    hpShare_ = companion.hpShare;
    class_ = companion.class_;
    matrix_ = parent;
    if (companion.timingConditions) {
        module_ = module;
        timingDelay_ = *companion.timingConditions;
    }
    // Copies the present hit points, not the maximum: a parent at 300 of 500 gives a companion
    // that starts at 300.
    if (companion.hpShare == db::HpShare::shared) hp = parent.hp;
    setZ(parent.z() + companion.class_);
}

// What the battlefield reads

std::optional<int> Monster::rowType() const {
    return row_->type ? std::optional(static_cast<int>(*row_->type)) : std::nullopt;
}

std::string_view Monster::rowCode() const {
    return row_->code;
}

const Actor* Monster::matrix() const {
    return matrix_.get();
}

const db::PathGroup* Monster::findPathGroup(const std::string& code) const {
    return code.empty() ? nullptr : map->context().db.pathGroup.find(code);
}

Vec2 Monster::toMap(Vec2 local) const {
    return map->fieldPoint(*this, local);
}

Actor* Monster::ownShip() const {
    // Goes by layer alone, whatever camp this monster is on, and passes over dead handles.
    for (const auto& handle : map->layer(Layer::mother))
        if (Actor* ship = handle.get()) return ship;
    return nullptr;
}

Actor* Monster::otherShip() const {
    for (const auto& handle : map->layer(Layer::othermother))
        if (Actor* ship = handle.get()) return ship;
    return nullptr;
}

// The frame

void Monster::update(double dt) {
    monsterFrame(dt);
}

// Returns false once the monster has left the field, and the rest of the frame is skipped. The
// life and stay timers and the status effects run on through a stun, while path movement,
// following, spawning, growth and attacks wait.
bool Monster::monsterFrame(double dt) {
    sizeDirty();
    if (!stunned_) runCancelTimers(dt);
    runLifeTimer(dt);
    // A vector flight takes the place of the path and is not held up by a stun.
    if (vectorPoint_)
        flyVector(dt);
    else if (!isEndPath_ && !stunned_)
        setMonsterLocation(dt);
    if (offScreen()) {
        death = Death::removed;
        return false;
    }
    pulseAuras(dt);
    applyContainerEvents(container_.tick(dt));
    showElementEffects();
    if (!stunned_ && hpShare_) followParent(dt);
    capSharedHp();
    if (hurting_ > 0) {
        hurting_ -= dt;
        if (hurting_ <= 0 && ani) ani->setColor(aniColor);
    }
    if (bossProgress_) bossProgress_->setPercentage(maxHp > 0 ? hp / maxHp * 100 : 0);
    // Comes after movement and before spawns and attacks: a new stun lets this frame's move stand
    // but stops its attacks, and one that ends lets attacks resume in the same frame.
    runStun(dt);
    if (!stunned_) {
        runDelayedSpawns(dt);
        runGrowth(dt);
    }
    countDownWindows(dt);
    // In a duel, monsters of the hostile camp do not run their attack timers.
    const bool neutralInDuel = map->context().isDuel() && camp == Camp::hostile;
    if (!stunned_ && !neutralInDuel) runAttackTimers(dt);
    runStay(dt);
    return true;
}

bool Monster::offScreen() const {
    const double bottom = vectorPoint_ ? kBelowScreenFlying : kBelowScreen;
    // There is no margin on the left: a monster is gone as soon as x falls below 0, while the
    // right and the top allow 500 more.
    return x() < 0 || x() > screen::width + kScreenMargin || y() < bottom || y() > screen::height + kScreenMargin;
}

void Monster::runLifeTimer(double dt) {
    if (!dtm_) {
        if (countdown_ && lifeExpired_) countdown_->setText("0");
        return;
    }
    *dtm_ += dt;
    if (*dtm_ > row_->deadTime) {
        // Cleared before the damage call, so that the killing hit is dealt once; it goes through
        // onDamage() instead of setting death directly.
        dtm_.reset();
        lifeExpired_ = true;
        DamageInfo whole;
        whole.dmg = DamageInfo::kWholeHp;
        whole.stun = 0;
        onDamage(whole);
    }
    if (countdown_)
        countdown_->setText(fmt::format("{}", dtm_ ? static_cast<int>(std::ceil(row_->deadTime - *dtm_)) : 0));
}

void Monster::runStun(double dt) {
    if (stunned_) {
        stun -= dt;
        if (stun <= 0) {
            stunned_ = false;
            setPaused(false);
        }
    } else if (stun > 0) {
        // The countdown starts with the next frame; this one only freezes the monster.
        stunned_ = true;
        setPaused(true);
    }
}

void Monster::runStay(double dt) {
    if (!tm_) return;
    *tm_ += dt;
    if (*tm_ > row_->time) {
        tm_.reset();
        leave();
    } else if (bossTime_) {
        bossTime_->setText(clockText(row_->time - *tm_));
    }
}

void Monster::runDelayedSpawns(double dt) {
    // By index: a spawn may queue another.
    for (std::size_t position = 0; position < delayedSpawns_.size();) {
        DelayedSpawn& spawn = delayedSpawns_[position];
        spawn.left -= dt;
        if (spawn.left > 0) {
            ++position;
            continue;
        }
        // Copied out because the erase ends the reference. The position stays put, as the next
        // entry slides into it. A dead monster's due spawn is dropped.
        const std::size_t module = spawn.module;
        delayedSpawns_.erase(delayedSpawns_.begin() + static_cast<std::ptrdiff_t>(position));
        if (!death) createMonster(module);
    }
}

// Empties the attack timers and drops companions still waiting, then starts again from path index
// 0, with isleave_ already set when nextPath() is called.
void Monster::leave() {
    stopActions();
    // The growth back from a zoom entry is one of the monster's running actions, and stops with them.
    growth_.reset();
    delayedSpawns_.clear();
    isleave_ = true;
    for (auto& timer : shootCd_) timer.reset();
    for (auto& timer : fightCd_) timer.reset();
    for (auto& timer : animationCd_) timer.reset();
    pathIndex_ = 0;
    normalize_.reset();
    nextPath();
}

}  // namespace ms::battle
