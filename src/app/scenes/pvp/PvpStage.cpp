/*
 * Runs the field of a fight between two motherships: its background, the waves of the arena event,
 * and units added through refreshMonster(). The constructor picks the event and its script,
 * start() opens the first time line, and update() then spawns the groups that are due and moves on
 * when a line is done. The line's index, clocks and spawn counts belong together and are reset in
 * nextTimeLine(). Without a script no line ever opens, and the waves stay silent.
 */
#include "app/scenes/pvp/PvpStage.h"

#include "app/battle/TestSetting.h"
#include "app/battle/monster/SummonBullet.h"
#include "app/common/Helper.h"
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageScript.h"
#include "app/rules/ArenaRules.h"
#include "app/user/User.h"
#include "engine/Engine.h"

namespace ms {
namespace {

using battle::Camp;

constexpr int kBackgroundZ = 0;

// Negates the x scale and keeps its size, so a second call would turn the unit back.
void flip(Node& unit) {
    unit.setScale(Vec2{-unit.scale().x, unit.scale().y});
}

}  // namespace

PvpStage::PvpStage(battle::BattleContext context, const db::DuelRules& basedata, double meanPower)
    : Map(context), basedata_(basedata) {
    const Database& database = context.db;
    bgName_ = basedata.map.empty() ? "map01" : basedata.map;
    engine().guard([&] {
        Node& built = adopt(Helper::createStage(database.background(bgName_)));
        built.setName(bgName_);
        built.setZ(kBackgroundZ);
    });
    // Returning here leaves the script unset, which is how an expedition goes without waves.
    if (context.isExpedition() || testFlag(&TestSetting::quietField)) return;
    pvp_.arenaEvent = PublicMethod::arenaEventFor(database, meanPower, context.user.pvpEvent);
    if (!pvp_.arenaEvent) return;
    pvp_.foibleInterval = pvp_.arenaEvent->weaknessTime.value_or(0);
    // An event whose script is missing leaves a fight of ship against ship.
    engine().guard([&] { timeLines_ = &database.script(pvp_.arenaEvent->wave); });
}

// Without another user this is false, so the field is turned only when the opponent is the host.
bool PvpStage::mirrored() const {
    const std::optional<OtherUser>& other = context().user.otherUser;
    return other && other->isHost;
}

// Waves

void PvpStage::start() {
    waves_.timeIndex = 0;
    nextTimeLine();
}

bool PvpStage::nextTimeLine() {
    ++waves_.timeIndex;
    tm_ = 0;
    // Emptied before the return below: past the last line timeLine_ still points at that line, and
    // spawnDue() must find no groups left to spawn.
    repCount_.clear();
    if (!timeLines_ || waves_.timeIndex > static_cast<int>(timeLines_->size())) return false;
    timeLine_ = &(*timeLines_)[static_cast<std::size_t>(waves_.timeIndex - 1)];
    appearTime_ = 0;
    repCount_.assign(timeLine_->monsterGroup.size(), 0);
    // Draws the group that carries the line's pickup, counted from 1; spawnGroup() compares it
    // with index + 1.
    random_ = random().between(1, static_cast<int>(timeLine_->monsterGroup.size()));
    return true;
}

void PvpStage::update(double dt) {
    Map::update(dt);
    // The base map has been updated by now even if the fight is over or paused; only the waves
    // stand still.
    if (outcome_.clear || isPaused()) return;
    tm_ += dt;
    if (!outcome_.boosDie) spawnDue();
    if (timeLine_ && timeLine_->activation == db::Activation::timed) appearTime_ += dt;
    advance();
}

void PvpStage::spawnDue() {
    if (!timeLine_) return;
    for (std::size_t index = 0; index < repCount_.size(); ++index) {
        std::optional<int>& spawned = repCount_[index];
        // An empty entry marks a group whose repeats have all been spawned; a number tells how
        // many have been so far.
        if (!spawned) continue;
        const db::MonsterGroup& group = timeLine_->monsterGroup[index];
        // With a time of 2 and a dt of 3, the repeats are due at 2, 5 and 8 seconds into the line.
        if (tm_ < group.time + group.rep.dt * *spawned) continue;
        spawnGroup(group, index);
        // A count of 0 is taken as 1, so a group without repeats still appears once.
        if (++*spawned >= std::max(group.rep.count, 1)) spawned.reset();
        // At most one group spawns per update. Others that are due stay due, since tm_ only grows,
        // and follow on the next updates.
        return;
    }
}

void PvpStage::spawnGroup(const db::MonsterGroup& group, std::size_t index) {
    // The pickup goes to the whole drawn group, at each of its positions and on each repeat.
    const bool carries = static_cast<int>(index) + 1 == random_;
    pickup_ = {.showSkill = carries, .propCode = carries ? timeLine_->propCode : std::string()};
    for (const Vec2 at : group.pos) spawnOne(group, at);
}

void PvpStage::spawnOne(const db::MonsterGroup& group, Vec2 at) {
    const db::Monster* row = context().db.monsters.find(group.monster);
    // A code missing from the table puts nothing on the field, yet its group still counts as
    // spawned, so the line can end.
    if (!row) return;
    const bool turned = mirrored();
    // x becomes the distance from the right edge, so a unit meant for 100 stands at width - 100,
    // at the same height.
    const Vec2 place = turned ? Vec2{screen::width - at.x, at.y} : at;
    std::unique_ptr<battle::Monster> made;
    if (row->campType == db::CampType::ally)
        made = battle::SummonBullet::newMonster(group.monster, place, *this, &group, {}, false, Camp::own, std::nullopt,
                                                pickup_);
    else
        made = battle::Monster::newMonster(group.monster, place, *this, &group, {}, pickup_);
    if (!made) return;
    if (turned) {
        flip(*made);
        made->isMonsterVeer = true;
    }
    made->pathRun = group.route.pathRun;
    if (group.no) made->setNo(*group.no);
    addObj(std::move(made));
}

bool PvpStage::spawnedOut() const {
    for (const auto& left : repCount_)
        if (left) return false;
    return true;
}

void PvpStage::advance() {
    if (!timeLine_ || !spawnedOut() || !timeLines_ || waves_.timeIndex > static_cast<int>(timeLines_->size())) return;
    if (timeLine_->activation == db::Activation::timed) {
        // The time counts from the line's start, not from the last spawn: with a time of 10 and a
        // last spawn at 12 seconds, the next line opens at once.
        if (appearTime_ >= timeLine_->time) nextTimeLine();
        return;
    }
    // Lines of other kinds wait for the field instead, and end when no target is left.
    if (targetCount() == 0) nextTimeLine();
}

// Units that enter the field from elsewhere

void PvpStage::refreshMonster(battle::Actor& dead) {
    // The new unit takes the dead monster's code, place, path and number, but the camp that
    // aggressor() gives. With no camp, or one that is neither own nor opponent, nothing returns.
    auto* monster = dynamic_cast<battle::Monster*>(&dead);
    if (!monster) return;
    const std::optional<Camp> side = monster->aggressor();
    if (side != Camp::own && side != Camp::opponent) return;
    auto unit = battle::SummonBullet::newMonster(std::string(monster->rowCode()), monster->position(), *this, nullptr,
                                                 monster->pathRun, true, *side);
    if (!unit) return;
    if (side == Camp::own) flip(*unit);
    unit->isMonsterVeer = true;
    unit->setNo(monster->no());
    unit->camp = side;
    addObj(std::move(unit));
}

void PvpStage::refreshMonster(const std::string& code, Vec2 at, Camp camp, double hp) {
    auto unit = battle::SummonBullet::newMonster(code, at, *this, nullptr, {}, true, camp);
    if (!unit) return;
    if (camp == Camp::opponent) flip(*unit);
    unit->isMonsterVeer = true;
    unit->hp = hp;
    // Set along with hp, so that the unit enters whole whatever its row says.
    unit->maxHp = hp;
    // Each unit made here takes the next number; a failed creation has returned earlier and uses
    // none up.
    unit->setNo(++foibleNo_);
    unit->camp = camp;
    addObj(std::move(unit));
}

}  // namespace ms
