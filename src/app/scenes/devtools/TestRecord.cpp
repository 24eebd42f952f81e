#include "app/scenes/devtools/TestRecord.h"

#include "app/user/BattleFlags.h"

namespace ms {
namespace {

constexpr int kTestStage = 10000010;
constexpr int kChapterRecord = 10105;
constexpr const char* kShip = "mother_01";

Hero general(int index, const char* id, int activeSkill, std::vector<SkillLevel> skills) {
    return Hero{.index = index,
                .id = id,
                .lv = 5,
                .star = 1,
                .gradeIndex = 1,
                .activeSkillID = activeSkill,
                .skills = std::move(skills)};
}

}  // namespace

User testRecord() {
    User user;
    user.name = "你好烁岩歌";
    user.pic = "zy3.png";
    user.lv = 10;
    user.exp = 0;
    user.vipLv = 0;
    user.money = 0;
    user.diamond = 0;
    user.power = 800;
    user.defense = 0;
    user.energy = Energy{.count = 3, .cd = 1149.964, .now = 9.143};
    user.Newbie_Count = 10;
    user.newbie.reset();
    user.isDrama = false;
    user.initialTask = true;
    user.taskID = kTestStage;
    markBattle(user, BattleKind::stage);
    user.ActivityCode.clear();
    user.useGold = true;
    user.volume = Volume{.bgm = 70, .se = 50};

    user.heros[1] = general(1, "guanyu_101_1", 301103, {{301101, 0}, {301102, 0}, {301103, 5}});
    user.heros[2] = general(2, "lvbu_101_1", 304401, {{304401, 1}, {304402, 1}, {304403, 1}});
    user.heros[3] = general(3, "lvbu_101_1", 304403, {{304401, 1}, {304402, 1}, {304403, 1}});
    user.teams = {};
    user.teams[Seat::mainGeneral] = 1;
    user.teams[Seat::control] = 2;
    user.teams[Seat::repair] = 3;

    user.task[kChapterRecord] = StageRecord{.id = kChapterRecord};
    user.currBase = kShip;
    UnitLocks locks = kAllUnitsOpen;
    locks[Station::machineGun] = false;
    locks[Station::missile] = false;
    user.position = {{kShip, locks}};
    MotherBase base;
    base[PartKind::missile].lv = 0;
    base[PartKind::control].lv = 1;
    base[PartKind::machineGun].lv = 0;
    base[PartKind::hull].lv = 41;
    base[PartKind::repair].lv = 11;
    base[PartKind::sparta].lv = 11;
    user.bases = {{kShip, base}};
    user.talent = {TalentLevel{}};
    return user;
}

}  // namespace ms
