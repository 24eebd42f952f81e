// Guide lines and their missiles, and the activity swipe.
#include <cmath>
#include <numbers>

#include "app/battle/BattleHost.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/stage/Stage.h"
#include "app/common/Helper.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/scene/Touch.h"

namespace ms::battle {
namespace {

constexpr const char* kWarning = "data/stage/guidelineWarning.xml";
constexpr const char* kLine = "data/stage/guideline";
constexpr const char* kStrike = "data/stage/Sparta_hit.xml";
constexpr const char* kStand = "stand";
constexpr double kLineDelay = 1;
constexpr int kLineZ = 10;
constexpr int kStrikeZ = 99;
constexpr int kMissileNo = 1;
constexpr Layer kStruckLayers[] = {Layer::summonbullet, Layer::monster, Layer::boss};

}  // namespace

// count_ is the number of this wave's lines already begun, and a record starts only if its
// position lies above it. With records at 2 and 5 seconds, the first starts at 2 and raises count_
// to 1, which shuts it out from then on. This needs the records in order of timeBegin; several due
// in one frame all start together.
void Stage::runGuideLines() {
    if (!player_.timeLine()) return;
    const auto& records = player_.timeLine()->guideGroup;
    for (std::size_t position = 1; position <= records.size(); ++position) {
        const db::GuideLine& record = records[position - 1];
        if (count_ < static_cast<int>(position) && player_.tm() >= record.timeBegin) {
            CreateLine(record);
            ++count_;
        }
    }
}

void Stage::CreateLine(const db::GuideLine& record) {
    engine().guard([&] { Helper::playOnce(*this, kWarning, record.pos, kLineZ); });
    const int id = ++nextLineId_;
    // The timer carries the id and not a pointer, because the entry may have been erased or moved
    // within lines_ by the time it fires. For the delay of 1 second drawn stays false, so
    // pendingLines() does not count the line yet.
    lines_.push_back({id, &record, {}, engine().after(kLineDelay, [this, id] { drawLine(id); })});
}

void Stage::drawLine(int id) {
    PendingLine* pending = findLine(id);
    if (!pending) return;
    bool drawn = false;
    engine().guard([&] {
        auto& line = add<ArmatureNode>(kLine);
        line.at(pending->record->pos).atZ(kLineZ);
        // The end of the animation launches the missile, so the handler is set before anything
        // plays.
        line.onComplete([this, id] { CreateMissile(id); });
        // A line that cannot play "stand" would hold its wave for ever.
        line.hasAnimation(kStand) ? line.play(kStand) : line.playFirst();
        pending->line = line;
        // From the line on, the wave waits for its missile.
        pending->drawn = true;
        drawn = true;
    });
    // Without its picture the line goes straight to its missile.
    if (!drawn) CreateMissile(id);
}

// The pointer holds only until the next erase from lines_; look the id up again in a later
// callback.
Stage::PendingLine* Stage::findLine(int id) {
    const auto found = std::ranges::find(lines_, id, &PendingLine::id);
    return found == lines_.end() ? nullptr : &*found;
}

// Trades a line for its missile. The entry is erased on the way, so a second call with the same id
// finds nothing and one line cannot launch twice.
void Stage::CreateMissile(int id) {
    const auto found = std::ranges::find(lines_, id, &PendingLine::id);
    if (found == lines_.end()) return;
    // Refers to the wave's own record and not to the list entry, so it stays valid after the erase
    // below.
    const db::GuideLine& record = *found->record;
    found->line.remove();
    lines_.erase(found);
    // The missile is given the address of this group. A deque leaves its elements in place when
    // one is added at the end, where a vector could move the groups of missiles still flying.
    db::MonsterGroup& group = missileGroups_.emplace_back();
    group.monster = record.monster;
    group.pos = {record.pos};
    group.no = kMissileNo;
    group.route = record.route;
    std::unique_ptr<Monster> missile =
        Monster::newMonster(record.monster, {0, record.pos.y}, *this, &group, {}, player_.pickup());
    // The line is already off the list, so a missile that could not be made does not hold the
    // wave.
    if (!missile) return;
    missile->setNo(kMissileNo);
    addObj(std::move(missile));
}

// The swipe

bool Stage::onTouch(TouchPhase phase, Vec2 at) {
    if (!context().user.isActivity) return false;
    Node* trailer = scene ? scene->display.trailer.get() : nullptr;
    // Only the trail is kept on the screen; strikes use the raw point. A touch at x -5 draws the
    // trail at 0 but is tested at -5.
    const Vec2 limited{std::clamp(at.x, 0.0, screen::width), std::clamp(at.y, 0.0, screen::height)};
    switch (phase) {
        case TouchPhase::began:
            // A touch start shows the trail and strikes nothing; the first strike comes with a
            // move or with the release.
            if (trailer) trailer->shown(true).at(limited);
            return true;
        case TouchPhase::moved:
            if (trailer) trailer->setPosition(limited);
            upCollid(at);
            return false;
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            upCollid(at);
            if (trailer) trailer->setVisible(false);
            return false;
    }
    return false;
}

// Strikes whatever lies under the point, once per contact. struck_ remembers an object while the
// point stays inside its box, so ten moves within it deal one hit, and leaving and coming back
// deals another.
void Stage::upCollid(Vec2 at) {
    const User& user = context().user;
    const db::ActivityStage* activity = user.isActivity ? context().db.activity.find(user.ActivityCode) : nullptr;
    for (const Layer struck : kStruckLayers) {
        const auto& objects = layer(struck);
        // Goes by index and reads the size anew each round, so an object that joins the layer
        // while a hit is dealt does not upset the walk.
        for (std::size_t position = 0; position < objects.size(); ++position) {
            Actor* object = objects[position].get();
            if (!object) continue;
            const bool inside = isCollidedP(object, at);
            if (inside && !object->death && !object->untouchabled && !struck_.contains(object->actorIndex)) {
                if (object->rowType() == static_cast<int>(db::MonsterType::swipeStopper)) {
                    if (scene) scene->returnFightScenes();
                    // Ends the whole pass: objects later in this layer and in the layers after it
                    // are not struck.
                    return;
                }
                const Vec2 centre = object->position();
                const double distance = std::hypot(centre.x - at.x, centre.y - at.y);
                // The angle comes from the height difference alone: a centre 30 across and 40 up
                // is 50 away, and asin(40 / 50) gives about 53 degrees, the same for 30 to either
                // side. A touch exactly on the centre would divide by zero, so it takes 0.
                const double turn = distance > 0 ? std::asin((centre.y - at.y) / distance) * 180 / std::numbers::pi : 0;
                engine().guard([&] { Helper::playOnce(*this, kStrike, at, kStrikeZ).setRotation(turn); });
                struck_.insert(object->actorIndex);
                // A row without an attack value leaves the damage taken from the player's record
                // in force.
                if (activity && activity->attack) attackValue_ = *activity->attack;
                object->onDamage(DamageInfo{.dmg = attackValue_});
            }
            // Runs for dead and untouchable objects too, so their marks also go once the point has
            // left them.
            if (!inside) struck_.erase(object->actorIndex);
        }
    }
}

bool Stage::isCollidedP(const Actor* object, Vec2 at) {
    if (!object) return false;
    const Vec2 centre = object->position();
    const ShapeBox& size = object->getSize();
    // Points on the edge are outside: with the centre at 200 and a width of 100, x 150 misses and
    // 151 hits.
    return std::abs(at.x - centre.x) < size.width / 2 && std::abs(at.y - centre.y) < size.height / 2;
}

}  // namespace ms::battle
