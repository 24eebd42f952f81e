/*
 * Reads path groups and works out the length of those that have paths. A group's type decides
 * which parts it must have, so it is read first. The files are then merged into one table, where
 * later rows replace earlier ones with the same key.
 */
#include "app/db/Database.h"
#include "app/db/PathRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

namespace {

constexpr int kEntrance = 2;

// Adds the distances between neighbouring points within each path, but not the gap from one path
// to the next. Points (0, 0), (3, 0), (3, 4) give 3 + 4 = 7, and a path of one point adds 0.
double lengthOf(const std::vector<Path>& paths) {
    double length = 0;
    for (const Path& path : paths) {
        for (std::size_t index = 1; index < path.points.size(); ++index)
            length += path.points[index - 1].coordinate.distanceTo(path.points[index].coordinate);
    }
    return length;
}

}  // namespace

DB_ENUM_OPEN(PathType)

DB_ROW(PathPoint) {
    DB_NEED(coordinate);
    DB_MAY(firstSpeed, acceleration, stopTime);
}

DB_ROW(Path) {
    DB_NEED(points);
    DB_MAY(relative);
    int enter = 0;
    in.may("enter", enter);
    // `zoom` is read for this value alone; with another `enter`, a `zoom` field stays untaken and
    // is refused as unknown.
    if (enter == kEntrance) in.need("zoom", row.zoom);
    in.skip({"desc"});
}

DB_ROW(PathVector) {
    DB_NEED(angle);
    DB_MAY(firstSpeed, acceleration);
}

DB_ROW(PathGroup) {
    DB_NEED(type);
    // Each branch also limits what may be present: `paths` in a heading group, or `vector` in a
    // walked one, is left untaken and refused.
    if (row.type == PathType::heading) {
        DB_NEED(vector);
    } else if (isWalked(row.type)) {
        DB_NEED(paths);
    } else {
        DB_MAY(paths, vector);
    }
    if (!row.paths.empty()) row.length = lengthOf(row.paths);
    in.skip({"desc"});
}

void loadPathTables(const Loader& loader, Database& database) {
    loader.load("PathGroupnormal", database.pathGroup);
    loader.loadInto(database.pathGroup, "PathGroupendless", database.pathGroup2);
    loader.loadInto(database.pathGroup, "PathGroupactive", database.pathGroup3);
    loader.loadInto(database.pathGroup, "callPathGroup", database.callPathGroup);
    loader.loadInto(database.pathGroup, "PathGroupPvp", database.pathGroupPvp);
}

}  // namespace ms::db
