#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShipRows.h"
#include "app/db/SkillRows.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/Mothership.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/Talents.h"
#include "app/rules/EquipRules.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/HeroExperience.h"
#include "app/rules/ShipGrowth.h"
#include "app/rules/TalentLearning.h"
#include "app/rules/TeamPower.h"
#include "engine/base/OneBased.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr int kZhangfei = 1;  // the general that every player starts with

using AdminServer = ServerTest;

TEST_F(AdminServer, ACommandPushesWhatItChangedTheMissionsToo) {
    const std::vector<Mission> missions = user().task_info;
    std::optional<msg::ResTaskInfo> pushed;
    for (const char* command : {"level 40", "clear 40", "heroes 40 3", "unlock-all", "vip 5"}) {
        const Answer answer = admin(command);
        if (answer.has<msg::ResTaskInfo>()) pushed = answer.get<msg::ResTaskInfo>();
        const std::string line = command;
        EXPECT_TRUE(line != "clear 40" || answer.has<msg::ChapterInfo>());
        EXPECT_TRUE(line != "unlock-all" || answer.has<msg::ReqFunctionInfo>());
    }
    ASSERT_NE(user().task_info, missions) << "the commands count towards some mission";
    ASSERT_TRUE(pushed.has_value());
    EXPECT_EQ(pushed->type, msg::ResTaskInfo::Change::replace);
    EXPECT_EQ(pushed->sData, user().task_info);
}

TEST_F(AdminServer, GeneralsAreSetAsSoulsWouldHaveRaisedThem) {
    const int top = static_cast<int>(db.playData->player.size());
    for (const int level : {30, 5, top}) {
        admin("heroes " + std::to_string(level) + " 3");
        const Hero& zhangfei = user().heros.at(kZhangfei);
        const int expected = std::min(level, PublicMethod::maxHeroLevel(db, zhangfei));
        EXPECT_EQ(zhangfei.lv, expected) << level;
        EXPECT_LE(zhangfei.lv, user().lv) << level;
        EXPECT_EQ(PublicMethod::expFraction(db, zhangfei), 0) << level;
        EXPECT_EQ(zhangfei.exp, nth(db.guns.at(zhangfei.id).lvexp, zhangfei.lv - 1)) << level;
    }

    admin("heroes 20");
    admin("grant jh_2x_02 1");
    const Answer fed = send(msg::HeroUpgrade{kZhangfei, "jh_2x_02", 1});
    ASSERT_TRUE(fed.ok());
    EXPECT_GE(user().heros.at(kZhangfei).lv, 20) << "a soul never lowers a level";
}

TEST_F(AdminServer, AClassStopsAtTheRowsLastAndOpensItsSkills) {
    const int top = static_cast<int>(db.guns.at(user().heros.at(kZhangfei).id).color.size());
    for (const int grade : {3, top + 5}) {
        SCOPED_TRACE(grade);
        ASSERT_TRUE(admin("class " + std::to_string(grade)).ok());
        const Hero& zhangfei = user().heros.at(kZhangfei);
        EXPECT_EQ(zhangfei.gradeIndex, std::min(grade, top));
        for (const SkillLevel& skill : zhangfei.skills) {
            const bool open = nth(db.gunSkill.at(skill.skillID).star, 1) <= zhangfei.gradeIndex;
            EXPECT_EQ(skill.skillLv > 0, open) << skill.skillID;
        }
    }
}

TEST_F(AdminServer, ClearingTheStagesOpensTheSeatsThatTheyGateForNothing) {
    admin("clear 100");
    int gatedAndFree = 0;
    for (const PartKind part : kPartKinds) {
        if (part == PartKind::hull) continue;
        const db::PartLevel& first = *PublicMethod::getNextLvCond(user(), db, part, 1);
        EXPECT_EQ(user().locks()[stationOf(part)], first.threshold == 0) << static_cast<int>(part);
        gatedAndFree += first.threshold == 0 && first.gate > 0;
    }
    EXPECT_GT(gatedAndFree, 0) << "some seat waits for a stage and costs nothing";
}

TEST_F(AdminServer, TheTopCommandsLeaveEveryLadderAtItsEnd) {
    admin("grant guanyu_101_1");
    admin("grant diamond 90000");
    for (const char* command : {"heroes 100 5 15", "top-skills", "top-gear", "top-talents", "top-gear"}) {
        admin(command);
    }
    ASSERT_EQ(user().heros.size(), 2u);
    std::vector<msg::HeroWear> table;
    const std::map<int, Hero> heroes = user().heros;
    for (const auto& [index, hero] : heroes) {
        SCOPED_TRACE(hero.id);
        EXPECT_EQ(send(msg::HeroUpgradeStar{index}).failure(), FailType::HERO_UPGRADE_IS_MAX);
        EXPECT_EQ(send(msg::HeroUpgradeGrade{index, user().wornBy(index)}).failure(), FailType::HERO_UPGRADE_IS_MAX);
        for (const SkillLevel& skill : hero.skills) {
            EXPECT_EQ(skill.skillLv, std::ssize(db.gunSkill.at(skill.skillID).star));
            EXPECT_EQ(send(msg::GunSkillUp{index, skill.skillID}).failure(), FailType::SKILL_LV_IS_MAX);
        }
        const std::span<const std::string> required = PublicMethod::requiredEquip(db, hero);
        for (int slot = 1; slot <= kEquipSlots; ++slot) {
            const EquipItem* item = PublicMethod::getPartEquip(user(), hero, slot);
            ASSERT_NE(item, nullptr) << slot;
            EXPECT_EQ(item->equipCode, required[slot - 1]);
            const int itemIndex = item->index;
            EXPECT_EQ(send(msg::RecvGetIntensifyLv{itemIndex, {}}).failure(), FailType::EQUIP_LV_LESS);
        }
        table.push_back({index, user().wornBy(index)});
    }
    EXPECT_EQ(user().gunEquip.size(), 2u * kEquipSlots) << "the second time dresses the same items again";
    EXPECT_TRUE(send(msg::EquipSave{table}).ok()) << "each item fits its slot";

    int caps = 0;
    for (const db::TalentRow& row : db.talent) {
        EXPECT_EQ(send(msg::AddTalent{row.id}).failure(), FailType::ADD_TALENT_POINTS_IS_MAX) << row.id;
        caps += row.levelCap;
    }
    EXPECT_EQ(PublicMethod::spentTalentPoints(user()), caps);
    EXPECT_GE(user().currTalent, 0);
    ASSERT_TRUE(send(msg::ResetTalent{}).ok());
    EXPECT_EQ(user().currTalent, user().sumTalent) << "taking them back returns every point they took";
}

TEST_F(AdminServer, TheTopShipHasEveryUnitAtItsTopWithTheBestVariantInUseAndEverySeatFilled) {
    admin("unlock-all");
    admin("top-ship");
    const std::string base = user().currBase;
    int remoulded = 0;
    for (const PartKind part : kPartKinds) {
        SCOPED_TRACE(static_cast<int>(part));
        const int station = static_cast<int>(stationOf(part));
        EXPECT_TRUE(user().locks()[stationOf(part)]);
        EXPECT_EQ(send(msg::UpgradeMachine{base, station, {"1:1"}}).failure(), FailType::SHIP_IS_MAX);
        const db::ShipRemould* row = PublicMethod::remouldRow(user(), db, part);
        if (!row) continue;
        ++remoulded;
        for (const std::vector<int>& variant : row->res) {
            EXPECT_EQ(send(msg::MotherRemake{base, station, variant.front()}).failure(), FailType::PART_NOT_REMAKE);
        }
        EXPECT_EQ(user().base()[part].activeVariant(), row->res.back().front());
    }
    EXPECT_GT(remoulded, 0);

    admin("recruit-all");
    admin("fill-lineup");
    for (const Seat seat : kSeats) {
        const Hero* seated = user().heroAt(seat);
        ASSERT_NE(seated, nullptr) << static_cast<int>(seat);
        EXPECT_EQ(db.guns.at(seated->id).faction, seatKindOf(seat));
    }
}

}  // namespace
}  // namespace ms::server
