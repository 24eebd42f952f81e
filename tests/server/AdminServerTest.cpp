/*
 * Drives the admin commands through a logged-in player and checks that the record they leave obeys
 * the game's own rules. The function unlawful goes through a whole record and returns a line for
 * each broken rule, so an empty list means that play could have led there. The later tests send
 * ordinary game messages after the commands and read the refusals as proof that a ladder is at its
 * end. Commands build on each other within a test, so their order matters.
 */
#include <ranges>
#include <set>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShipRows.h"
#include "app/db/SkillRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/Mothership.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/Shops.h"
#include "app/net/messages/Talents.h"
#include "app/rules/EquipRules.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/HeroExperience.h"
#include "app/rules/Loadouts.h"
#include "app/rules/ShipGrowth.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TalentLearning.h"
#include "app/rules/TeamPower.h"
#include "app/rules/Vip.h"
#include "engine/base/OneBased.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr int kZhangfei = 1;  // the general that every player starts with

using AdminServer = ServerTest;

/// What in the record the game's own rules could not have made, a line each.
std::vector<std::string> unlawful(const User& user, const Database& db) {
    std::vector<std::string> faults;
    const auto fault = [&](bool broken, const std::string& what) {
        if (broken) faults.push_back(what);
    };
    const std::vector<int>& levels = db.playData->player;
    // The player's table holds the total at which each level starts, counted from 1. The top level
    // has no next entry, so it has no upper bound.
    fault(user.exp < nth(levels, user.lv) || (user.lv < std::ssize(levels) && user.exp >= nth(levels, user.lv + 1)),
          "the player's experience is not his level's");
    // Each level after the first gives one point, so level 40 must have a sum of 39, spent or not.
    fault(user.sumTalent != user.lv - 1 || user.currTalent < 0, "talent points that no level gave");
    for (const TalentLevel& talent : user.talent) {
        const db::TalentRow& row = *std::ranges::find(db.talent, talent.id, &db::TalentRow::id);
        fault(talent.num > row.levelCap || user.lv < row.playerLv || !PublicMethod::prerequisiteMet(user.talent, row),
              "talent " + std::to_string(talent.id) + " beyond what may be learnt");
    }
    fault(user.vipLv != PublicMethod::vipLevelFor(db, user.rechargeDiamond), "a VIP level that no recharge made");
    // A state that was never stored counts as notYet.
    fault(user.rechargeDiamond > 0 && user.rechargeState.value_or(firstRecharge::notYet) == firstRecharge::notYet,
          "a recharge without its gift");

    // Generals are told apart by type and forceType and not by id, so two rows that share both
    // count as the same general.
    std::set<std::pair<int, int>> generals;
    for (const Hero& hero : user.heros | std::views::values) {
        const db::Gun& row = db.guns.at(hero.id);
        const std::string who = hero.id + ": ";
        fault(!generals.insert({row.type, row.forceType}).second, who + "held twice");
        fault(hero.lv > user.lv || hero.lv > PublicMethod::maxHeroLevel(db, hero), who + "above his levels");
        // A general's table is shifted against the player's: its entry n is the total that ends
        // level n. Level 1 therefore starts at 0, and level 5 lies from entry 4 up to, but not
        // including, entry 5.
        fault(hero.exp < (hero.lv > 1 ? nth(row.lvexp, hero.lv - 1) : 0) || hero.exp >= nth(row.lvexp, hero.lv),
              who + "experience that is not his level's");
        // A row without colours still allows class 1.
        fault(hero.star > row.highestStar() || hero.gradeIndex > std::max<std::ptrdiff_t>(1, std::ssize(row.color)),
              who + "above his stars or classes");
        for (const SkillLevel& skill : hero.skills) {
            const db::GunSkill& skillRow = db.gunSkill.at(skill.skillID);
            // A skill may have as many levels as it has entries not above the general's class:
            // with entries 1, 3 and 5, class 3 allows two.
            const auto allowed =
                std::ranges::count_if(skillRow.star, [&](int grade) { return grade <= hero.gradeIndex; });
            fault(skill.skillLv > allowed, who + "a skill above his class");
        }
        for (int slot = 0; slot < kEquipSlots; ++slot) {
            // A general without an entry wears nothing, and an empty slot gives a null item;
            // neither is a fault.
            const EquipItem* item =
                user.equip.contains(hero.index) ? user.findItem(user.equip.at(hero.index)[slot]) : nullptr;
            fault(item && !PublicMethod::fitsSlot(db, hero, slot, *item), who + "wears what his class may not");
        }
    }

    int cleared = 0;
    // The campaign is won in order. The flag is set after the stage's own check, so the first
    // stage not won is no fault itself, but any won after it is.
    bool gap = false;
    for (const db::Chapter& chapter : db.tasks) {
        for (const db::StageGroup& group : chapter) {
            for (const std::string& code : group.list) {
                const db::Stage& stage = db.taskInfo.at(code);
                const bool won = PublicMethod::clearance(user, stage.id);
                fault(won && gap, code + " won after one that was not");
                fault(won && stage.playerLv > user.lv, code + " won below its level");
                gap = gap || !won;
                cleared += won;
            }
        }
    }
    for (const auto& [id, record] : user.eliteTask) {
        const db::Stage& stage = *db.taskInfo.findById(id);
        // An elite win needs a campaign stage to rest on, so a won elite stage that names none is
        // a fault too.
        fault(record.cleared() && (!stage.passId || !PublicMethod::clearance(user, *stage.passId)),
              stage.code + " won before its campaign stage");
    }
    for (const PartKind part : kPartKinds) {
        const int level = user.base()[part].lv;
        // The row asked for is that of the level the unit already has, so its gate is the one that
        // had to be passed to get there. Level 1 is where a unit starts and needs no gate.
        const db::PartLevel* row = PublicMethod::getNextLvCond(user, db, part, level);
        fault(level > 1 && (!row || !PublicMethod::passesPartUpgradeGate(user, row->gate)),
              "unit " + std::to_string(static_cast<int>(part)) + " above what " + std::to_string(cleared) +
                  " stages let it reach");
    }
    return faults;
}

/// Each command, given to a newcomer after the set-up, leaves a record that play could have made.
TEST_F(AdminServer, EachCommandLeavesARecordThatPlayCouldHaveMade) {
    struct Case {
        std::vector<std::string> setUp;
        std::string command;
    };
    // The set-ups bring the player to where a careless command would break a rule: lowering levels
    // or class under skills and gear already at their top, or recruiting everyone when a general
    // is already held.
    const Case cases[] = {
        {{}, "level 40"},
        {{}, "grant exp 90000"},
        {{}, "heroes 30 3"},
        {{"clear 100", "heroes 60 5 15", "top-skills"}, "heroes 60 5 2"},
        {{"clear 100", "heroes 60 5 15", "top-skills"}, "class 1"},
        {{"clear 100", "heroes 60 5 15", "top-gear"}, "heroes 60 5 1"},
        {{"grant guanyu_101_1"}, "recruit-all"},
        {{"level 60", "heroes 60 5 15"}, "top-gear"},
        {{}, "clear 40"},
        {{}, "clear 20 elite"},
        {{}, "top-talents"},
        {{"level 101"}, "top-talents"},
        {{"clear 10", "unlock-all"}, "top-ship"},
        {{"clear 1000", "unlock-all"}, "top-ship"},
        {{}, "vip 5"},
        {{}, "charge 648"},
        {{}, "wear dao_w_1 1"},
        {{}, "skip-tutorial"},
        {{"clear 100"}, "open-unit 5"},
    };
    int account = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A fresh account for each case keeps one command's effects out of the next.
        me = &logIn("lawful" + std::to_string(++account));
        received(*me);
        for (const std::string& line : c.setUp) admin(line);
        admin(c.command);
        EXPECT_THAT(unlawful(user(), db), testing::IsEmpty());
    }

    // What the rules refuse, the commands refuse too, and keep nothing.
    me = &logIn("refused");
    received(*me);
    const User before = user();
    // Each is refused for its own reason: the general is held already, the sword belongs in slot
    // 1, and the unit waits for stages that a newcomer has not won.
    for (const char* refused : {"grant zhangfei_101_1", "wear dao_w_1 2", "open-unit 5"}) {
        EXPECT_FALSE(send(msg::Administor{refused}).ok()) << refused;
    }
    // The whole record is compared, so a refusal that had changed something on the way would show.
    EXPECT_EQ(user(), before);
}

TEST_F(AdminServer, ACommandPushesWhatItChangedTheMissionsToo) {
    const std::vector<Mission> missions = user().task_info;
    std::optional<msg::ResTaskInfo> pushed;
    for (const char* command : {"level 40", "clear 40", "heroes 40 3", "unlock-all", "vip 5"}) {
        const Answer answer = admin(command);
        // Only the last push is kept. It has to match the final missions, so a later change that
        // went without a push would show.
        if (answer.has<msg::ResTaskInfo>()) pushed = answer.get<msg::ResTaskInfo>();
        const std::string line = command;
        // The first half of the condition lets the other commands pass: only clear 40 must answer
        // with the chapters, and only unlock-all with the functions.
        EXPECT_TRUE(line != "clear 40" || answer.has<msg::ChapterInfo>());
        EXPECT_TRUE(line != "unlock-all" || answer.has<msg::ReqFunctionInfo>());
    }
    // If no mission had moved, the checks below would prove nothing.
    ASSERT_NE(user().task_info, missions) << "the commands count towards some mission";
    ASSERT_TRUE(pushed.has_value());
    EXPECT_EQ(pushed->type, msg::ResTaskInfo::Change::replace);
    EXPECT_EQ(pushed->sData, user().task_info);
}

TEST_F(AdminServer, GeneralsAreSetAsSoulsWouldHaveRaisedThem) {
    const int top = static_cast<int>(db.playData->player.size());
    // Going from 30 down to 5 covers lowering as well as raising, and the top shows the limit of
    // the general's class.
    for (const int level : {30, 5, top}) {
        admin("heroes " + std::to_string(level) + " 3");
        const Hero& zhangfei = user().heros.at(kZhangfei);
        const int expected = std::min(level, PublicMethod::maxHeroLevel(db, zhangfei));
        EXPECT_EQ(zhangfei.lv, expected) << level;
        EXPECT_LE(zhangfei.lv, user().lv) << level;
        EXPECT_EQ(PublicMethod::expFraction(db, zhangfei), 0) << level;
        // The experience must stand exactly where the level starts, which is where the level
        // before it ends.
        EXPECT_EQ(zhangfei.exp, nth(db.guns.at(zhangfei.id).lvexp, zhangfei.lv - 1)) << level;
    }

    admin("heroes 20");
    admin("grant jh_2x_02 1");
    // Feeding a soul works the level out with the experience, so a level set without its
    // experience would fall back here.
    const Answer fed = send(msg::HeroUpgrade{kZhangfei, "jh_2x_02", 1});
    ASSERT_TRUE(fed.ok());
    EXPECT_GE(user().heros.at(kZhangfei).lv, 20) << "a soul never lowers a level";
}

TEST_F(AdminServer, AClassStopsAtTheRowsLastAndOpensItsSkills) {
    const int top = static_cast<int>(db.guns.at(user().heros.at(kZhangfei).id).color.size());
    // The second value lies beyond the row's last class and must stop at it.
    for (const int grade : {3, top + 5}) {
        SCOPED_TRACE(grade);
        ASSERT_TRUE(admin("class " + std::to_string(grade)).ok());
        const Hero& zhangfei = user().heros.at(kZhangfei);
        EXPECT_EQ(zhangfei.gradeIndex, std::min(grade, top));
        for (const SkillLevel& skill : zhangfei.skills) {
            // The first entry is the class that opens the skill. The comparison works both ways: a
            // skill must be open from that class on and closed below it.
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
        // A seat opens by itself only if its first level costs nothing; the others stay locked
        // although their stages are won.
        EXPECT_EQ(user().locks()[stationOf(part)], first.threshold == 0) << static_cast<int>(part);
        gatedAndFree += first.threshold == 0 && first.gate > 0;
    }
    // Without such a seat the loop would pass even if clearing the stages opened nothing.
    EXPECT_GT(gatedAndFree, 0) << "some seat waits for a stage and costs nothing";
}

TEST_F(AdminServer, TheTopCommandsLeaveEveryLadderAtItsEnd) {
    admin("grant guanyu_101_1");
    admin("grant diamond 90000");
    for (const char* command : {"heroes 100 5 15", "top-skills", "top-gear"}) {
        admin(command);
    }
    // Noted before the talents are learnt, to show afterwards that the command spent points and
    // added none.
    const int points = user().sumTalent;
    admin("top-talents");
    admin("top-gear");
    // The item count further down relies on exactly two generals.
    ASSERT_EQ(user().heros.size(), 2u);
    std::vector<msg::HeroWear> table;
    // The loop runs over a copy, because the messages sent inside it act on the player's record.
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
        // Slots count from 1 for getPartEquip, but the required codes are a plain list from 0,
        // hence slot - 1.
        for (int slot = 1; slot <= kEquipSlots; ++slot) {
            const EquipItem* item = PublicMethod::getPartEquip(user(), hero, slot);
            ASSERT_NE(item, nullptr) << slot;
            EXPECT_EQ(item->equipCode, required[slot - 1]);
            const int itemIndex = item->index;
            // Even an empty feed is refused with the reason that the item's level allows no more.
            EXPECT_EQ(send(msg::RecvGetIntensifyLv{itemIndex, {}}).failure(), FailType::EQUIP_LV_LESS);
        }
        table.push_back({index, user().wornBy(index)});
    }
    EXPECT_EQ(user().gunEquip.size(), 2u * kEquipSlots) << "the second time dresses the same items again";
    // Saving what is already worn sends every item through the game's own check of the slots.
    EXPECT_TRUE(send(msg::EquipSave{table}).ok()) << "each item fits its slot";

    // The levels give fewer points than the talents take: every one is spent, and none is made up.
    EXPECT_EQ(user().sumTalent, points);
    EXPECT_EQ(user().currTalent, 0);
    for (const db::TalentRow& row : db.talent) {
        // Whatever the reason, no talent may be open to learning once the points are gone.
        EXPECT_NE(send(msg::AddTalent{row.id}).failure(), FailType::OK) << row.id;
    }
    ASSERT_TRUE(send(msg::ResetTalent{}).ok());
    EXPECT_EQ(user().currTalent, user().sumTalent) << "taking them back returns every point they took";
}

TEST_F(AdminServer, TheTopShipHasEveryUnitAtItsTopWithTheBestVariantInUseAndEverySeatFilled) {
    // The ship comes last because its units can rise only as far as the unlocked functions and won
    // stages let them.
    admin("unlock-all");
    admin("clear 1000");
    admin("top-ship");
    const std::string base = user().currBase;
    int remoulded = 0;
    for (const PartKind part : kPartKinds) {
        SCOPED_TRACE(static_cast<int>(part));
        const int station = static_cast<int>(stationOf(part));
        EXPECT_TRUE(user().locks()[stationOf(part)]);
        EXPECT_EQ(send(msg::UpgradeMachine{base, station, {"1:1"}}).failure(), FailType::SHIP_IS_MAX);
        const db::ShipRemould* row = PublicMethod::remouldRow(user(), db, part);
        // A unit without a remould row has no variants to check.
        if (!row) continue;
        ++remoulded;
        for (const std::vector<int>& variant : row->res) {
            // A refusal for each variant, not just the one in use, shows that none is left to
            // make.
            EXPECT_EQ(send(msg::MotherRemake{base, station, variant.front()}).failure(), FailType::PART_NOT_REMAKE);
        }
        // The best variant is the last in the row, and its first number is its id.
        EXPECT_EQ(user().base()[part].activeVariant(), row->res.back().front());
    }
    EXPECT_GT(remoulded, 0);

    admin("recruit-all");
    admin("fill-lineup");
    for (const Seat seat : kSeats) {
        const Hero* seated = user().heroAt(seat);
        ASSERT_NE(seated, nullptr) << static_cast<int>(seat);
        // A seat must hold a general of its own kind, not just anyone to fill it.
        EXPECT_EQ(db.guns.at(seated->id).faction, seatKindOf(seat));
    }
}

}  // namespace
}  // namespace ms::server
