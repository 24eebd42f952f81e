/*
 * Builds substitute user records for two special battles. Both start with preparedCopy, which
 * takes the player's record and swaps in the mothership of a table row, and then seat generals
 * through seatWithSkill and choose the stage. The caller's record is left as it is.
 */
#include "app/rules/PreparedRecords.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/StageRows.h"
#include "app/user/BattleFlags.h"

namespace ms::PublicMethod {
namespace {

/// The player's record without generals, on the given mothership with every station open.
User preparedCopy(const User& user, const db::ShipSetup& setup) {
    User copy = user;
    // Its battle is a campaign stage, whatever the player's record was last marked with.
    markBattle(copy, BattleKind::stage);
    // Seats name heroes by index, so the heroes and the lineup are emptied together.
    copy.heros.clear();
    copy.teams = {};
    copy.currBase = setup.motherCode;
    copy.position[setup.motherCode] = kAllUnitsOpen;

    MotherBase& base = copy.bases[setup.motherCode];
    base[PartKind::hull].lv = setup.hpLv;
    base[PartKind::machineGun].lv = setup.gunLv;
    base[PartKind::repair].lv = setup.repairLv;
    base[PartKind::control].lv = setup.conLv;
    base[PartKind::missile].lv = setup.batteryLv;
    // Set outright, so the level in the player's own record does not carry over.
    base[PartKind::sparta].lv = 0;
    return copy;
}

// The hero needs an index of his own before this call: it is both his key in heros and the value
// in the seat, and a second hero with the same index would replace the first.
void seatWithSkill(User& user, Seat seat, Hero hero, SkillLevel skill) {
    hero.activeSkillID = skill.skillID;
    hero.skills = {skill};
    user.teams[seat] = hero.index;
    user.heros[hero.index] = hero;
}

}  // namespace

User getInitialData(const User& user, const Database& database) {
    const db::InitialTask& row = *database.initialTask;
    User copy = preparedCopy(user, row);
    // The row's lists run in parallel, and gunCode sets the length, so the others must have an
    // entry for each of its places.
    for (int i = 0; i < std::ssize(row.gunCode); ++i) {
        // Indexes start from 1, because isSeated does not take 0 for a hero.
        const Hero hero{.index = i + 1,
                        .id = row.gunCode[i],
                        .lv = row.lv[i],
                        .star = row.star[i],
                        .gradeIndex = row.gradeIndex[i]};
        seatWithSkill(copy, row.place[i], hero, {row.gunskillId[i], row.gunskillLv[i]});
    }
    copy.taskID = row.taskID;
    return copy;
}

std::optional<User> oldMother(const User& user, const Database& database, std::string_view general) {
    const auto row = std::ranges::find(database.gunsTry, general, &db::GunTry::guns);
    if (row == database.gunsTry.end()) return std::nullopt;

    User copy = preparedCopy(user, *row);
    const Hero hero{.index = 1, .id = row->guns + row->star, .star = row->starLv, .gradeIndex = row->gradeIndex};
    seatWithSkill(copy, Seat::mainGeneral, hero, {row->gunskillId, row->gunskillLv});
    const auto stage = std::ranges::find(database.taskInfo, row->world, &db::Stage::worldcode);
    // When no stage has that worldcode, the copy keeps the player's own taskID.
    if (stage != database.taskInfo.end()) copy.taskID = stage->id;
    return copy;
}

}  // namespace ms::PublicMethod
