/*
 * Builds a player record from the test mode's content row. Small converters turn the row's
 * generals, station lists and ship levels into the record's own types, while testRecord copies the
 * plain fields and fills the keyed collections. The database is the only input, so nothing of the
 * signed-in player is mixed in.
 */
#include "app/scenes/devtools/TestRecord.h"

#include "app/db/Database.h"
#include "app/db/TestModeRows.h"
#include "app/user/BattleFlags.h"

namespace ms {
namespace {

Hero heroOf(const db::TestGeneral& row, int index) {
    Hero hero{.index = index,
              .id = row.id,
              .lv = row.lv,
              .star = row.star,
              .gradeIndex = row.gradeIndex,
              .activeSkillID = row.activeSkillID};
    for (const auto& [skill, level] : row.skills) hero.skills.push_back({skill, level});
    return hero;
}

UnitLocks locksOf(const std::vector<int>& slots) {
    UnitLocks locks{};
    // Slot i belongs to station i, and only the value 1 opens it. A list shorter than the stations
    // leaves the rest closed: {1, 0} opens the first station alone.
    for (std::size_t i = 0; i < kStations.size(); ++i) locks[kStations[i]] = i < slots.size() && slots[i] == 1;
    return locks;
}

MotherBase baseOf(const db::TestBase& row) {
    MotherBase base;
    base[PartKind::missile].lv = row.batteryLv;
    base[PartKind::control].lv = row.conLv;
    base[PartKind::machineGun].lv = row.gunLv;
    base[PartKind::hull].lv = row.hpLv;
    base[PartKind::repair].lv = row.repairLv;
    base[PartKind::sparta].lv = row.spartaLv;
    return base;
}

}  // namespace

User testRecord(const Database& database) {
    // The content must hold a test mode row before this is called.
    const db::TestMode& row = *database.testMode;
    User user;
    user.name = row.name;
    user.pic = row.icon;
    user.lv = row.lv;
    user.exp = row.exp;
    user.vipLv = row.vipLv;
    user.money = row.money;
    user.diamond = row.diamond;
    user.power = row.power;
    user.defense = row.defense;
    user.energy = Energy{.count = row.energy.count, .cd = row.energy.cd, .now = row.energy.now};
    user.Newbie_Count = row.Newbie_Count;
    // Without a tutorial step the test battle offers the double drops at its start and does not
    // rescan the tutorial after a loss.
    user.newbie.reset();
    user.isDrama = false;
    user.initialTask = row.initialTask;
    user.taskID = row.taskID;
    markBattle(user, BattleKind::stage);
    user.ActivityCode.clear();
    user.useGold = row.useGold;
    user.volume = Volume{.bgm = row.volume.bgm, .se = row.volume.se};

    // Each general's index is his place in the list, which the lineup names.
    for (std::size_t i = 0; i < row.heros.size(); ++i) {
        const int index = static_cast<int>(i) + 1;
        user.heros[index] = heroOf(row.heros[i], index);
    }
    user.teams = {};
    // Stops at the shorter of the two lists: seats without an entry keep the default set above,
    // and entries beyond the last seat are dropped.
    for (std::size_t i = 0; i < kSeats.size() && i < row.teams.size(); ++i) user.teams[kSeats[i]] = row.teams[i];

    for (const int stage : row.task) user.task[stage] = StageRecord{.id = stage};
    user.currBase = row.currBase;
    for (const auto& [ship, slots] : row.position) user.position[ship] = locksOf(slots);
    for (const auto& [ship, levels] : row.bases) user.bases[ship] = baseOf(levels);
    user.talent = {TalentLevel{}};
    return user;
}

}  // namespace ms
