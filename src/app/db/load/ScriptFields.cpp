#include "app/db/load/ScriptFields.h"

namespace ms::db {

namespace {

void readRoute(Fields& in, Route& row) {
    DB_MAY(pathEnter, path, pathRun);
}

}  // namespace

DB_ENUM_OPEN(WaveKind)

// Any value but 1 waits for the field to clear.
void read(const Value& value, Activation& field) {
    field = value.expect(Value::Kind::number).number == 1 ? Activation::timed : Activation::cleared;
}

DB_ROW(Repetition) {
    DB_NEED(count, dt);
    row.count = std::max(row.count, 1);
}

DB_ROW(MonsterGroup) {
    DB_NEED(monster, time, pos);
    DB_MAY(rep, no);
    readRoute(in, row.route);
    // The paths' own `enter` is what brings a unit on; the group's is only a label.
    in.skip({"rate", "enter"});
}

DB_ROW(GuideLine) {
    DB_NEED(timeBegin, pos, monster);
    readRoute(in, row.route);
}

DB_ROW(Wave) {
    DB_NEED(monsterGroup);
    DB_MAY(activation, waveKind, propCode, breakInto, debrisCode, debrisNum, changeMap);
    DB_MAY_MANY(monsterHitCode);
    row.hasGuideGroup = in.may("guideGroup", row.guideGroup);
    if (row.activation == Activation::timed) {
        DB_NEED(time);
    } else {
        DB_MAY(time);
    }
    in.skip({"desc", "des", "task", "index"});
}

void read(const Value& value, ScriptModule& module) {
    // A keyed table or a stage row is no list of waves.
    if (value.is(Value::Kind::list)) read(value, module.waves);
}

DB_ROW(BreakIn) {
    DB_NEED(rate, time, monsterGroup);
    DB_MAY(waveKind);
}

DB_ROW(BackgroundLayer) {
    DB_MAY(fn, z, dt, bgm);
    in.may("x", row.position.x);
    in.may("y", row.position.y);
}

}  // namespace ms::db
