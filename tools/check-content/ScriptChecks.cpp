/*
 * Checks the waves of stage scripts: that groups have positions, that units start where they are
 * not removed at once, and that a wave waiting for them can end. A script is reached through the
 * row that names it or through its family's prefix, and a shared set of names keeps its waves from
 * being checked twice. From there control runs from script to wave to group to single spawn, where
 * the unit's route is simulated roughly: one step for the entry, then the path's points for where
 * it ends up. Errors thrown while loading become faults of the row concerned.
 */
#include "check-content/ScriptChecks.h"

#include <algorithm>
#include <cctype>

#include "app/db/ItemRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/PathRows.h"
#include "app/db/ShipRows.h"
#include "app/db/StageRows.h"

namespace ms::check {
namespace {

constexpr Rect kScreen{0, 0, 1280, 720};
/// A unit outside is removed at once.
constexpr Rect kLiveArea = Rect::between({0, -200}, {kScreen.width + 500, kScreen.height + 500});
/// Spawns beyond the bound on purpose: the field removes them in their first frame, and their wave goes on without.
constexpr std::pair<std::string_view, Vec2> kRemovedAtOnce[] = {{"EliteWorld11", {1350, -308}}};
/// The game's fixed frame, and the rate at which path accelerations are given.
constexpr double kFrameSeconds = 1.0 / 30;
constexpr double kPathFps = 60;

/// Where a unit stands after its first frame: one step towards the first point of its entry, or of its path without
/// one. The bound is tested after that step, so a unit that starts just beyond it and steps inside stays.
Vec2 firstStep(const Database& database, const db::Monster& monster, Vec2 start, const db::Route& route) {
    const db::PathGroup* group = database.pathGroup.find(route.pathEnter.empty() ? route.path : route.pathEnter);
    // Without a point to step towards, or on a heading path, the start itself is judged.
    if (!group || group->type == db::PathType::heading || group->paths.empty()) return start;
    const db::Path& path = group->paths.front();
    if (path.points.empty()) return start;
    const db::PathPoint& point = path.points.front();
    // Relative points count from the unit's start, the others from (1280, 0).
    const Vec2 target = (path.relative ? start : Vec2{kScreen.width, 0}) + point.coordinate;
    // An acceleration of 3 adds 3 * 60 / 30 = 6 to the speed in the first frame. The floor of 0
    // stops a strong braking value from turning the step backwards.
    const double speed =
        std::max(0.0, monster.speed * point.firstSpeed + point.acceleration * kPathFps * kFrameSeconds);
    const Vec2 way = target - start;
    const double step = speed * kFrameSeconds;
    // Also covers a target equal to the start, where the length is 0 and the division below would
    // fail; that relies on the step never being negative.
    if (way.length() <= step) return target;
    return start + way / way.length() * step;
}

/// Follows a unit's entry and main path from point to point.
class Walk {
public:
    // The start goes in first, so that `follow` always finds a last point to count from. The entry
    // must be followed before the main path, whose relative points begin where the entry ends.
    Walk(const Database& database, Vec2 start, const db::Route& route) : haunts_{start} {
        follow(database.pathGroup.find(route.pathEnter));
        follow(database.pathGroup.find(route.path));
    }

    bool leavesTheField() const { return leaves_; }
    bool staysInSight() const {
        return std::ranges::any_of(haunts_, [](Vec2 point) { return kScreen.contains(point); });
    }

private:
    void follow(const db::PathGroup* group) {
        if (!group) return;
        leaves_ |= group->type == db::PathType::heading;
        // A copy, since the loop clears and refills the list. All paths of the group count from
        // this same place, not from each other's ends.
        const Vec2 base = haunts_.back();
        for (const db::Path& path : group->paths) {
            for (const db::PathPoint& point : path.points) {
                // Only the last point of an ordinary path remains. A back-and-forth path keeps
                // them all, with the place it came from: after an entry ending at A, points B and
                // C leave A, B and C.
                if (group->type != db::PathType::backAndForth) haunts_.clear();
                haunts_.push_back((path.relative ? base : Vec2{kScreen.width, 0}) + point.coordinate);
                // Once set this stays set, even if a later point lies inside again.
                leaves_ |= !kLiveArea.contains(haunts_.back());
            }
        }
    }

    /// Where it ends up: one point, or those between which it goes back and forth.
    std::vector<Vec2> haunts_;
    bool leaves_ = false;
};

/// Whether a wave that waits for this monster can ever end.
bool canGo(const db::Monster& monster, const db::Route& route, const Walk& walk) {
    // These two types may expire or be shot whatever their ratio. For the others a ratio of 0.5
    // with a dead time does not count as expiring, while a ratio of 1 does.
    const bool endsByRule = monster.type == db::MonsterType::timedObject || monster.type == db::MonsterType::weakPoint;
    const bool expires = monster.deadTime > 0 && (endsByRule || monster.ratio >= 1);
    const bool runsAway = monster.time > 0 && !route.pathRun.empty();
    // One resting point on the screen is enough; those passed on the way do not count.
    const bool canBeShot = (endsByRule || monster.ratio > 0) && walk.staysInSight();
    return monster.campType == db::CampType::ally || expires || runsAway || canBeShot || walk.leavesTheField();
}

}  // namespace

const db::StageScript* ScriptChecks::named(const RowCheck& owner, std::string_view field, const std::string& name) {
    try {
        const db::StageScript& script = database_.script(name);
        // Runs for each row that names the script, so every such row gets its own fault for an
        // empty one, while the waves are checked once.
        owner.expect(!script.empty(), field, "{} has no waves", name);
        if (checked_.insert(name).second) waves(name, script);
        return &script;
    } catch (const Error& error) {
        // A script that fails to load never enters `checked_`, so each row that names it reports
        // the error.
        owner.fail(field, error.what());
        return nullptr;
    }
}

// Call this after the tables have gone through `named`; a script not yet recorded there would be
// checked here with itself as the owner.
void ScriptChecks::unnamed(std::string_view family) {
    for (const std::string& name : database_.scripts.namesStarting(family)) {
        // The digits test keeps "WorldActivities3" out of the family "World", whose prefix it
        // shares.
        if (isNumbered(name, family) && !checked_.contains(name)) named(report_.row(name, 1), "monsterGroup", name);
    }
}

void ScriptChecks::waves(const std::string& file, const db::StageScript& script) const {
    for (int number = 0; const db::Wave& each : script) wave(report_.row(file, ++number), each);
}

void ScriptChecks::wave(const RowCheck& row, const db::Wave& wave) const {
    groups(row, wave.monsterGroup);
    for (int number = 0; const db::GuideLine& line : wave.guideGroup)
        spawn(row, fmt::format("guideGroup[{}]", ++number), line.monster, {0, line.pos.y}, line.route);

    if (!wave.changeMap.empty()) checkBackground(database_, row, wave.changeMap);
}

void ScriptChecks::groups(const RowCheck& row, const std::vector<db::MonsterGroup>& groups) const {
    row.notEmpty("monsterGroup", groups);
    for (int number = 0; const db::MonsterGroup& group : groups) {
        const std::string field = fmt::format("monsterGroup[{}]", ++number);
        row.notEmpty(field + ".pos", group.pos);
        // Each position is a spawn of its own, as the outcome depends on where the unit starts.
        for (const Vec2 start : group.pos) spawn(row, field, group.monster, start, group.route);
    }
}

void ScriptChecks::spawn(const RowCheck& row, const std::string& field, const std::string& code, Vec2 start,
                         const db::Route& route) const {
    // A code without a row still has its start tested, but nothing that needs the monster's speed
    // or type.
    const db::Monster* found = database_.monsters.find(code);
    const bool onPurpose = std::ranges::find(kRemovedAtOnce, std::pair<std::string_view, Vec2>(row.file(), start)) !=
                           std::end(kRemovedAtOnce);
    // A unit at (1800, 100) going straight left at speed 900 moves 30 in its first frame, to 1770,
    // which is within the bound of 1780, so it passes.
    const bool comesIn = onPurpose || kLiveArea.contains(start) ||
                         (found && kLiveArea.contains(firstStep(database_, *found, start, route)));
    row.expect(comesIn, field + ".pos", "({}, {}) lies outside the live area", start.x, start.y);
    if (!found) return;
    const db::Monster& monster = *found;
    // Without speed it would never reach the points that `Walk` assumes it reaches, so `canGo`
    // alone would not notice.
    const bool isStranded = monster.speed <= 0 && !(route.path.empty() && route.pathEnter.empty());
    row.expect(!isStranded, field + ".monster", "{} has a path but no speed", code);
    row.expect(canGo(monster, route, Walk(database_, start, route)), field + ".monster", "{} can neither die nor leave",
               code);
}

bool isNumbered(std::string_view name, std::string_view family) {
    // The bare prefix is refused here, because `all_of` is true for an empty rest.
    if (!name.starts_with(family) || name.size() == family.size()) return false;
    return std::ranges::all_of(name.substr(family.size()),
                               [](unsigned char digit) { return std::isdigit(digit) != 0; });
}

// An error from loading ends up as a fault on the row, so the caller's other checks go on. A layer
// without picture or music passes, as `resource` accepts empty names.
void checkBackground(const Database& database, const RowCheck& row, const std::string& map) {
    try {
        for (const db::BackgroundLayer& layer : database.background(map)) {
            row.resource("map", "", layer.fn);
            row.resource("map", "", layer.bgm);
        }
    } catch (const Error& error) {
        row.fail("map", error.what());
    }
}

}  // namespace ms::check
