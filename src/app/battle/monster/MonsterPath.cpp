// The path walker of a monster: which path comes next, the legs between its points, and riding with a parent.
#include <cmath>
#include <numbers>

#include "app/battle/Map.h"
#include "app/battle/monster/Monster.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"

namespace ms::battle {

namespace {

/// Path speeds are given per sixtieth of a second.
constexpr double kContentFps = 60;
/// Points of a path that is not relative count from the lower right corner of the screen.
constexpr Vec2 kAbsoluteOrigin{screen::width, 0};
constexpr double kGreyChannel = 255;
/// Where a unit that comes out of the background starts: behind the field when it is shrunk, before it otherwise.
constexpr int kBehindZ = -10;
constexpr int kBeforeZ = 10;

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

Color greyOf(double level) {
    // Clamped before the cast, since a double outside the range of the byte has no defined result.
    const auto channel = static_cast<std::uint8_t>(std::clamp(level, 0.0, kGreyChannel));
    return {channel, channel, channel};
}

}  // namespace

const db::Path* Monster::currentPath() const {
    return timeLine_;
}

const db::PathPoint* Monster::currentPoint() const {
    const db::Path* path = currentPath();
    return path ? findNth(path->points, sonPathIndex_) : nullptr;
}

// Picks the next path of the route and starts it. True means a path was set, false that there is
// nothing to walk, and an empty result that control went elsewhere: to a vector flight, or to a
// nested call for a turned or switched route. Callers compare with true or false explicitly, so
// the three must stay distinct.
std::optional<bool> Monster::nextPath() {
    const std::string* candidate = nullptr;
    // The entrance is used until isPath_ is set; after that only the main route is read. attackCd
    // is called when the main route takes over, or straight away for a unit with no route.
    if (!isPath_ && !route_.pathEnter.empty()) candidate = &route_.pathEnter;
    if (route_.pathEnter.empty() && route_.path.empty()) attackCd();
    const bool entering = candidate != nullptr;
    if (!candidate) {
        if (route_.path.empty()) return false;
        candidate = &route_.path;
        if (!isPath_) {
            attackCd();
            isPath_ = true;
        }
    }
    // Leaving overrides whichever route was chosen above.
    if (isleave_) candidate = &route_.pathRun;
    const db::PathGroup* group = findPathGroup(*candidate);
    if (!group) return false;
    if (group->type != db::PathType::heading && !db::isWalked(group->type)) return false;
    if (group->type == db::PathType::heading) {
        startVectorFlight(*group);
        return std::nullopt;
    }
    pathType_ = static_cast<int>(group->type);
    const int paths = static_cast<int>(group->paths.size());
    // The index turns at either end. With three paths an index of 4, reached by running out, turns
    // back to 3, then 2 and 1, and then goes forward to 2.
    if (isOpenLoop_) {
        if (pathIndex_ >= paths)
            isbackPath_ = true;
        else if (pathIndex_ <= 1)
            isbackPath_ = false;
        pathIndex_ += isbackPath_ ? -1 : 1;
    } else {
        pathIndex_ += 1;
    }

    const db::Path* path = findNth(group->paths, pathIndex_);
    if (!path) {
        // A ping-pong group without paths would turn for ever.
        if (group->type == db::PathType::backAndForth && paths > 0) {
            isOpenLoop_ = true;
            nextPath();
            return std::nullopt;
        }
        // Also while leaving: the switch then walks the leave group once more, from where the unit stands.
        if (entering && !route_.path.empty()) {
            // Zero because the nested call steps the index before it reads it. birth_ moves to the
            // present position, so relative paths of the main route start where the entrance
            // ended.
            pathIndex_ = 0;
            isPath_ = true;
            birth_ = position();
            nextPath();
            attackCd();
            return std::nullopt;
        }
        return false;
    }

    const bool backward = isOpenLoop_ && isbackPath_;
    timeLine_ = path;
    // Set one step outside the path, since setPath moves the index before reading it: forward 0
    // becomes 1, backward through four points 4 becomes 3.
    sonPathIndex_ = backward ? static_cast<int>(path->points.size()) : 0;
    // A zoom path brings the unit in small, grey and untouchable. A zoom of 0.5 gives half size, a
    // grey of 127 and a depth behind the field. runGrowth undoes all of this later.
    if (path->zoom) {
        setScale(*path->zoom);
        // The battlefield sorts its depths again next frame; this only sets out where the entrance begins.
        setZ(*path->zoom < 1 ? kBehindZ : kBeforeZ);
        untouchabled = true;
        setColor(greyOf(*path->zoom * kGreyChannel));
    }
    setPath();
    return true;
}

// Steps to the next point and works out its target. When the points run out it hands over to
// nextPath, which calls back here for the path it finds, so one call may pass through both several
// times.
std::optional<bool> Monster::setPath() {
    sonPathIndex_ += (isOpenLoop_ && isbackPath_) ? -1 : 1;
    const db::Path* path = currentPath();
    const db::PathPoint* point = currentPoint();
    if (!point) {
        if (path && path->zoom) growBackFromZoom(*path);
        return nextPath();
    }
    Monster* parent = matrix_.get();
    Vec2 origin = kAbsoluteOrigin;
    // Relative points count from a living parent, otherwise from birth_.
    if (path->relative) origin = parent && parent->hp > 0 ? parent->position() : birth_;
    origin_ = origin;
    if (parent) {
        // Once the parent's HP is gone the target stays where it was last set.
        if (parent->hp > 0) target_ = origin + point->coordinate;
    } else if (camp == Camp::opponent) {
        // Opponents walk the same data mirrored: from an origin at x 600, a coordinate of 50 leads
        // to 550. A unit with a parent is not mirrored here.
        target_ = {origin.x - point->coordinate.x, origin.y + point->coordinate.y};
    } else {
        target_ = origin + point->coordinate;
    }
    initialV_ = ds * point->firstSpeed;
    stopTime_ = 0;
    isEndPath_ = false;
    return true;
}

// Sets the growth to last about as long as the way to the first point of the main route. 300 units
// at a speed of 150 give 2 seconds; the point's acceleration is left out. A speed of zero gives a
// duration of zero, which runGrowth finishes in its first step.
void Monster::growBackFromZoom(const db::Path& zoomPath) {
    const db::PathGroup* main = findPathGroup(route_.path);
    const db::Path* next = main ? findNth(main->paths, pathIndex_ + 1) : nullptr;
    const db::PathPoint* first = next && !next->points.empty() ? &next->points.front() : nullptr;
    // Nothing to grow towards: it stays small, grey and untouchable.
    if (!first) return;
    const Vec2 goal = zoomPath.relative ? origin_ + first->coordinate : first->coordinate;
    const double speed = ds * first->firstSpeed;
    const double distance = (goal - position()).length();
    growth_ = Growth{0, speed > 0 ? distance / speed : 0, scale().y, static_cast<double>(color().r)};
}

void Monster::runGrowth(double dt) {
    if (!growth_) return;
    growth_->elapsed += dt;
    const double t = growth_->duration > 0 ? std::min(growth_->elapsed / growth_->duration, 1.0) : 1;
    // Linear from the starting scale to full size: from 0.5, half the time gives 0.75.
    const double scaleNow = growth_->fromScale + (1 - growth_->fromScale) * t;
    setScale(scaleNow);
    setColor(mix(greyOf(growth_->fromGrey), Color::white(), t));
    if (t < 1) return;
    growth_.reset();
    // Only a finished growth makes the unit vulnerable again and takes it out of its entrance
    // depth.
    untouchabled = false;
    setZ(0);
}

void Monster::setMonsterLocation(double dt) {
    const Vec2 here = position();
    const Vec2 distance = target_ - here;
    // The direction is fixed when a leg starts and kept until arrival. A unit already at its
    // target has none, and the step below becomes zero.
    if (!normalize_ && distance.length() > 0) normalize_ = distance / distance.length();

    const db::PathPoint* point = currentPoint();
    double length = 0;
    if (point) {
        // Acceleration is given per sixtieth of a second, so at 60 frames per second a value of 2
        // adds 2 each frame. Braking stops at zero and never turns the unit around.
        initialV_ = std::max(0.0, initialV_ + point->acceleration * kContentFps * dt);
        length = initialV_ * dt;
    } else {
        length = ds * dt;
    }
    if (isCold()) {
        // keep is the share of speed left at full cold, and the rest fades with the temperature. A
        // speed of 100, a keep of 0.4 and half the minimum temperature give 40 + 100 * 0.6 * 0.5 =
        // 70. A minimum of zero counts as full cold.
        const double keep = container_.frozen();
        const double speed = point ? initialV_ : ds;
        const double cold = container_.minTemper() != 0 ? container_.temperature() / container_.minTemper() : 1;
        if (speed * keep != 0) length = (speed * keep + speed * (1 - keep) * (1 - cold)) * dt;
    }

    const Vec2 step = normalize_.value_or(Vec2{}) * length;
    Vec2 next = here + step;
    // A step that would pass the target on either axis lands exactly on it. The comparison with
    // target_ below depends on that exact value.
    if (std::abs(step.x) > std::abs(distance.x) || std::abs(step.y) > std::abs(distance.y)) {
        next = target_;
        normalize_.reset();
    }
    setPosition(next);

    if (!route_.path.empty() && next == target_) {
        // While the unit waits, its step is zero and it stays equal to the target, so this adds up
        // frame by frame until the stop time is over.
        if (point && point->stopTime > 0) stopTime_ += dt;
        if (stopTime_ >= (point ? point->stopTime : 0)) {
            isEndPath_ = true;
            // Only a plain false means the way has ended; an empty result means another route took
            // over, and the leaving unit must stay.
            if (setPath() == false && isleave_) death = Death::removed;
        }
    }
    if (pathType_ == static_cast<int>(db::PathType::turning)) turnToHeading(step);
}

// The arctangent covers half a turn only, so the sign of x picks the half. Rotation 0 faces left,
// up is 90, and a step of (-1, 1) gives 45. A zero step keeps the last rotation.
void Monster::turnToHeading(Vec2 step) {
    if (step.x < 0)
        setRotation(-degrees(std::atan(step.y / step.x)));
    else if (step.x > 0)
        setRotation(-180 - degrees(std::atan(step.y / step.x)));
    else if (step.y > 0)
        setRotation(90);
    else if (step.y < 0)
        setRotation(-90);
}

void Monster::startVectorFlight(const db::PathGroup& group) {
    const db::PathVector& vector = group.vector;
    vectorAcceleration_ = vector.acceleration;
    initialV_ = ds * vector.firstSpeed;
    // The angle runs clockwise from straight up: 0 gives (0, 1) and a rotation of 90, the same
    // that turnToHeading uses for up.
    vectorPoint_ = Vec2{std::sin(radians(vector.angle)), std::cos(radians(vector.angle))};
    setRotation(90 + vector.angle);
}

// Needs startVectorFlight to have run first, as vectorPoint_ is read without a check.
void Monster::flyVector(double dt) {
    const double length = vectorPoint_->length();
    const Vec2 direction = length > 0 ? *vectorPoint_ / length : Vec2{};
    initialV_ += vectorAcceleration_;
    setPosition(position() + direction * initialV_ * dt);
}

// Keeps a unit with a parent in step with it, and may be called only while hpShare_ is set. When
// the parent is gone, an independent unit cuts the tie and starts the route in pathD_ from the
// beginning, while linked and shared ones die.
void Monster::followParent(double dt) {
    Monster* parent = matrix_.get();
    const bool gone = !parent || parent->death.has_value();
    // While the parent has HP, birth_ follows it, so the last place is still known after its end.
    if (parent && parent->hp > 0) birth_ = parent->position() + born_;
    if (*hpShare_ == db::HpShare::independent && gone) {
        matrix_ = {};
        hpShare_.reset();
        pathIndex_ = 0;
        route_.path = pathD_;
        nextPath();
        return;
    }
    if (*hpShare_ == db::HpShare::shared && parent) hp = parent->hp;
    if (*hpShare_ != db::HpShare::independent && gone) {
        if (!death) death = Death::killed;
        return;
    }
    // Past the two checks for a lost parent the pointer is known to be set, so it is used directly
    // from here on.
    if (route_.path.empty()) {
        setPosition(parent->position() + born_);
        return;
    }
    if (nextPath() == true) return;
    const db::PathGroup* group = findPathGroup(route_.path);
    if (!group || group->type == db::PathType::backAndForth || group->paths.empty()) return;
    const db::Path& last = group->paths.back();
    // A last path without points gives nothing to head for.
    if (last.points.empty()) return;
    const Vec2 coordinate = last.points.back().coordinate;
    // Worked out again on each call that gets here, so a relative end point moves along with the
    // parent.
    target_ = last.relative ? parent->position() + coordinate : kAbsoluteOrigin + coordinate;
    setMonsterLocation(dt);
}

// Lowers a shared part to its parent's HP and never raises it. The bar is redrawn only when the
// value really changed.
void Monster::capSharedHp() {
    Monster* parent = matrix_.get();
    if (hpShare_ != db::HpShare::shared || !parent || hp <= parent->hp) return;
    hp = parent->hp;
    updateTitle();
}

}  // namespace ms::battle
