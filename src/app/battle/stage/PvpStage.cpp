/*
 * Runs the field of a ship-against-ship fight. The constructor lays the background and may attach
 * an event's script, start() opens the first wave, and each update() spawns the group that is due
 * before advance() asks whether the wave is over. The wave number and the wave player move
 * together in nextTimeLine(); without a script it returns false and the player gets no wave. The
 * two refreshMonster() overloads add units outside the waves.
 */
#include "app/battle/stage/PvpStage.h"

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

namespace ms::battle {
namespace {

constexpr int kBackgroundZ = 0;

void flip(Node& unit) {
    unit.setScale(Vec2{-unit.scale().x, unit.scale().y});
}

}  // namespace

PvpStage::PvpStage(BattleContext context, const db::DuelRules& basedata, double meanPower)
    : Map(context), basedata_(basedata) {
    const Database& database = context.db;
    bgName_ = basedata.map.empty() ? "map01" : basedata.map;
    engine().guard([&] {
        Node& built = adopt(Helper::createStage(database.background(bgName_)));
        built.setName(bgName_);
        built.setZ(kBackgroundZ);
    });
    // Returning here leaves timeLines_ null, the state that nextTimeLine() and advance() test to
    // tell a fight without waves.
    if (context.isExpedition() || testFlag(&TestSetting::quietField)) return;
    pvp_.arenaEvent = PublicMethod::arenaEventFor(database, meanPower, context.user.pvpEvent);
    if (!pvp_.arenaEvent) return;
    pvp_.foibleInterval = pvp_.arenaEvent->weaknessTime.value_or(0);
    // An event whose script is missing leaves a fight of ship against ship.
    engine().guard([&] { timeLines_ = &database.script(pvp_.arenaEvent->wave); });
}

bool PvpStage::mirrored() const {
    const std::optional<OtherUser>& other = context().user.otherUser;
    return other && other->isHost;
}

// Waves

void PvpStage::start() {
    // nextTimeLine() counts up before it reads, so 0 here opens wave 1, which is entry 0 of the
    // script.
    waves_.timeIndex = 0;
    nextTimeLine();
}

bool PvpStage::nextTimeLine() {
    ++waves_.timeIndex;
    player_.clear();
    // The number has already grown when the end is found: with three waves the fourth call leaves
    // it at 4, and advance() then stops asking.
    if (!timeLines_ || waves_.timeIndex > static_cast<int>(timeLines_->size())) return false;
    player_.start((*timeLines_)[static_cast<std::size_t>(waves_.timeIndex - 1)], random());
    return true;
}

void PvpStage::update(double dt) {
    Map::update(dt);
    // The base field still runs while paused or decided; only the wave clocks and the spawning
    // stop.
    if (outcome().clear || isPaused()) return;
    player_.run(dt, dt);
    if (!outcome().boosDie)
        if (const db::MonsterGroup* group = player_.due()) spawnGroup(*group);
    advance();
}

void PvpStage::spawnGroup(const db::MonsterGroup& group) {
    for (const Vec2 at : group.pos) spawnOne(group, at);
}

void PvpStage::spawnOne(const db::MonsterGroup& group, Vec2 at) {
    const bool turned = mirrored();
    // Only x is reflected: a point 100 from the left edge lands 100 from the right edge, at the
    // same height.
    std::unique_ptr<Monster> made = player_.make(group, turned ? Vec2{screen::width - at.x, at.y} : at, *this);
    if (!made) return;
    if (turned) {
        flip(*made);
        made->isMonsterVeer = true;
    }
    made->pathRun = group.route.pathRun;
    if (group.no) made->setNo(*group.no);
    addObj(std::move(made));
}

void PvpStage::advance() {
    const db::Wave* wave = player_.timeLine();
    // A wave cannot end while groups are still to come, or an untimed wave would be over before
    // its first monster stood on the field.
    if (!wave || player_.spawning() || !timeLines_ || waves_.timeIndex > static_cast<int>(timeLines_->size())) return;
    // A timed wave ends by its clock, whatever is still alive; an untimed one ends once no target
    // is left.
    if (player_.timed()) {
        if (player_.appearTime() >= wave->time) nextTimeLine();
        return;
    }
    if (targetCount() == 0) nextTimeLine();
}

// Units that enter the field from elsewhere

void PvpStage::refreshMonster(Actor& dead) {
    auto* monster = dynamic_cast<Monster*>(&dead);
    if (!monster) return;
    const std::optional<Camp> side = monster->aggressor();
    // A monster without an aggressor, or with one that is neither side, is not replaced.
    if (side != Camp::own && side != Camp::opponent) return;
    auto unit = SummonBullet::newMonster(std::string(monster->rowCode()), monster->position(), *this, nullptr,
                                         monster->pathRun, true, *side);
    if (!unit) return;
    if (side == Camp::own) flip(*unit);
    unit->isMonsterVeer = true;
    unit->setNo(monster->no());
    unit->camp = side;
    addObj(std::move(unit));
}

void PvpStage::refreshMonster(const std::string& code, Vec2 at, Camp camp, double hp) {
    auto unit = SummonBullet::newMonster(code, at, *this, nullptr, {}, true, camp);
    if (!unit) return;
    if (camp == Camp::opponent) flip(*unit);
    unit->isMonsterVeer = true;
    unit->hp = hp;
    unit->maxHp = hp;
    // The counter starts at 1000 and grows before use, so the first weak point gets 1001. A unit
    // that could not be made has returned earlier and uses up no number.
    unit->setNo(++foibleNo_);
    unit->camp = camp;
    addObj(std::move(unit));
}

}  // namespace ms::battle
