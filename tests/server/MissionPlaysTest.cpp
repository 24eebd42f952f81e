// Every mission of the content, done by the deed that its task code counts, through the real requests, and claimed.

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ServerRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Diamonds.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/Expedition.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/GoldMine.h"
#include "app/net/messages/Missions.h"
#include "app/net/messages/Mothership.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/RivalState.h"
#include "app/net/messages/Shops.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Loadouts.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/PlayerLevels.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "server/FightLimits.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr int kZhangfei = 1;
constexpr int kGoldDraw = 2001;
constexpr int kGoldPackPrice = 60;
// This purchase brings 60 diamonds, and the recharge missions count the diamonds, so the two
// constants must change together.
constexpr int kSmallestPackYuan = 6;
constexpr int kSmallestPackDiamonds = 60;
constexpr const char* kMeteorite = "yt_4x_02";
/// Bots run no endless races, so any score is first among them.
constexpr int kUnbeatenScore = 1000;

/// Done by the day's first visit, which the server marks when it hands the day's missions out.
constexpr int kDailyVisit = 19;

/// The codes that count up; the others are set from what the deed reaches.
bool countsUp(int code) {
    using enum TaskCode;
    // Tested before the switch, whose default would call this code a counting one. doAndClaim
    // would then set the finished mission back below its target, and no deed in doDeed would
    // complete it again.
    if (code == kDailyVisit) return false;
    switch (static_cast<TaskCode>(code)) {
        case generalOfStar:
        case itemOfStar:
        case endlessScore:
        case endlessWave:
        case endlessMedals:
        case controlLevel:
        case hullLevel:
        case missileLevel:
        case machineGunLevel:
        case repairLevel:
        case playerLevel: return false;
        default: return true;
    }
}

// Plays missions for the suites below. doAndClaim is the way in: it checks that the mission is
// held, brings its progress close to the target, lets doDeed pick a helper by task code, and
// claims the award. The helpers use admin commands and edit to meet the conditions of a deed,
// while the deed itself goes through the same requests that a client sends.
class MissionPlays : public ServerTest {
protected:
    MissionPlays() {
        admin("set gold 50000000");
        admin("set diamond 1000000");
        // The large bag leaves room for the many items that the helpers grant and that the awards
        // add.
        edit([](User& user) {
            user.initialTask = true;
            user.bagSize = 5000;
        });
    }

    // No value means that the mission is not held, either because it was not handed out or because
    // it has been claimed. That differs from 0, which is a held mission without progress, and
    // doAndClaim relies on the difference at both ends.
    std::optional<int> progress(int id) {
        const auto held = std::ranges::find(user().task_info, id, &Mission::id);
        return held == user().task_info.end() ? std::nullopt : std::optional(held->speed);
    }

    /// One deed short of the target, so that the deed itself finishes the mission.
    void oneDeedShort(const db::Mission& row, int deed) {
        // A row without a target counts as a target of 1. A target of 10 with a deed worth 1 is
        // set to 9; a target of 2 with a deed worth 3 would give -1 and is held at 0.
        admin(fmt::format("mission {} {}", row.id, std::max(0, row.taskNum.value_or(1) - deed)));
    }

    void refillEnergy() {
        edit([](User& user) { user.energy.count = 1000; });
    }

    /// How many stages of its own list come before the stage.
    int stagesBefore(const db::Stage& stage) {
        // Walks chapters, groups and codes in their listed order, because "clear" takes a number
        // of stages and not a code. The third stage of a list gives 2. A code that is not in its
        // list gives the length of the whole list.
        int before = 0;
        for (const db::Chapter& chapter : stage.type == db::StageType::elite ? db.eliteTasks : db.tasks) {
            for (const db::StageGroup& group : chapter) {
                for (const std::string& code : group.list) {
                    if (code == stage.code) return before;
                    ++before;
                }
            }
        }
        return before;
    }

    // Opens the way to the stage, enters it, lets time pass and reports the win. The stars must be
    // from 0 to 3, since they are written into a list of three flags.
    void winStage(const db::Stage& stage, int stars = 3) {
        const bool elite = stage.type == db::StageType::elite;
        // An elite stage needs progress in the ordinary campaign as well as in its own list, so
        // the campaign is cleared first and the earlier elite stages after it.
        if (elite) admin("clear 100");
        if (const int before = stagesBefore(stage); before > 0)
            admin(fmt::format("clear {}{}", before, elite ? " elite" : ""));
        // The level is raised to what the stage asks for but not lowered for a player who is
        // already beyond it.
        edit([&](User& user) {
            user.lv = std::max(user.lv, stage.playerLv);
            user.energy.count = 1000;
        });
        ASSERT_TRUE(send(msg::EnterStage{StageEntry::campaign, stage.id}).ok()) << stage.code;
        // Moves the clock on by the shortest time in which the server's own rules let this stage
        // be won, so that the report does not arrive at the moment of entry.
        skip(stageClock(db, stage).quickestWin);
        // Two stars, for example, give the flags 1, 1, 0, which agree with the dwScore of 2 sent
        // beside them.
        std::vector<int> flags(3, 0);
        std::fill_n(flags.begin(), stars, 1);
        ASSERT_TRUE(
            send(msg::FightFinish{.dwMission = stage.id, .dwScore = stars, .dwGetMoney = 10, .stars = flags}).ok())
            << stage.code;
    }

    /// A stage not won before, so that its stars are all new.
    const db::Stage& freshStage() { return db.taskInfo.at(fmt::format("task{:02}", ++freshStages_)); }

    void winActivity() {
        const db::ActivityStage& stage = *db.activity.begin();
        // The series is the key under which the player's open activities are kept; it is worked
        // out from the stage code.
        const int series = *PublicMethod::getTaskId(db, stage.code);
        edit([&](User& user) {
            user.openActivity[series] = 2;
            user.energy.count = 1000;
            // A stage that depends on another gets that one recorded as won with three stars,
            // which spares the test from playing it.
            if (stage.passId) user.task[*stage.passId] = {.id = *stage.passId, .star = {true, true, true}};
        });
        ASSERT_TRUE(send(msg::EnterStage{StageEntry::activity, stage.id}).ok());
        skip(stageClock(db, stage).quickestWin);
        ASSERT_TRUE(send(msg::ActivFinish{.isWin = 1, .activId = stage.id, .taskId = stage.id, .dwScore = 2}).ok());
    }

    /// A run that reaches at least that wave with that score, and lasts as long as the waves need.
    void runEndless(int score, int wave) {
        send(msg::ReqEnterEndless{});
        // Searches for a run that the server's own limits allow. Too few waves for the time
        // doubles the time, and too low a score for the waves asks for one more wave. The waves
        // are checked first, so the score is judged only for a run that is long enough. If 60 and
        // 120 seconds are too short for the waves, 240 is tried next.
        double seconds = 60;
        int waves = wave;
        for (;;) {
            const EndlessLimit limit = mostOfEndless(db, user(), seconds, waves, false);
            if (limit.waves < waves) {
                seconds *= 2;
            } else if (limit.haul.score < score) {
                ++waves;
            } else {
                break;
            }
        }
        // The clock must advance by the time found above, since the limits were worked out for a
        // run of that length. The report then carries the raised wave count and not the one asked
        // for.
        skip(seconds);
        ASSERT_TRUE(send(msg::EndlessFinish{.score = score, .waveNum = waves, .money = 10}).ok());
    }

    void synthesise(const std::string& code) {
        // Grants exactly the ingredients of one piece, so the single synthesis has what it needs
        // whatever the bag held before.
        for (const db::Ingredient& need : db.equip.at(code).synthesis)
            admin(fmt::format("grant {} {}", need.code, need.count));
        ASSERT_TRUE(send(msg::ReqEquipSynthesis{1, code}).ok()) << code;
    }

    void advanceAnItem() {
        admin("grant dao_w_1");
        // The granted sword is taken to be the last entry of the equipment list. Its index, not
        // its row id, is what the equip and upgrade requests refer to.
        const int sword = user().gunEquip.back().index;
        ASSERT_TRUE(send(msg::EquipSave{{{kZhangfei, {sword, 0, 0, 0, 0}}}}).ok());
        // The general's grade is set directly, after the sword is put on and before the upgrade is
        // asked for.
        edit([](User& user) { user.findHero(kZhangfei)->gradeIndex = 3; });
        for (const db::Ingredient& need : db.equip.at("dao_w_1").cost) {
            // A cost that is itself a piece of equipment is not granted; the materials are.
            if (!db.equip.contains(need.code)) admin(fmt::format("grant {} {}", need.code, need.count));
        }
        ASSERT_TRUE(send(msg::EquipUpgrade{sword}).ok());
    }

    void levelAGeneral() {
        // The command is skipped for a higher level, so that a player raised earlier in the test
        // is not set back to 5.
        if (user().lv < 5) admin("level 5");
        admin("grant jh_2x_02 1");
        ASSERT_TRUE(send(msg::HeroUpgrade{kZhangfei, "jh_2x_02", 1}).ok());
    }

    void starUpTo(int star) {
        // Puts the general one star below the goal, so that a single real upgrade reaches it. For
        // a goal of 4 the star is set to 3, and the request makes it 4.
        edit([star](User& user) { user.findHero(kZhangfei)->star = star - 1; });
        admin("grant jl_zhangfei 500");
        ASSERT_TRUE(send(msg::HeroUpgradeStar{kZhangfei}).ok());
        ASSERT_EQ(user().heros.at(kZhangfei).star, star);
    }

    /// Recruits a general whom the player does not have yet.
    void recruit() {
        admin("clear 100");
        for (const db::Gun& row : db.guns) {
            // Passes over rows that cannot be recruited with pieces and generals whom the player
            // already has. The first row that remains is recruited and ends the search.
            if (!row.pieces || PublicMethod::IsHasHero(user(), db, row.type, row.forceType)) continue;
            // The row names its token by id while the grant command wants a code, hence the
            // lookup.
            const db::Material& token = *db.material.findById(row.pieces->materialId);
            admin(fmt::format("grant {} {}", token.code, row.pieces->count));
            ASSERT_TRUE(send(msg::ReqCallHero{1, row.id}).ok()) << row.code;
            return;
        }
        FAIL() << "no general is left to recruit";
    }

    void upgradePartTo(PartKind part, int level) {
        admin("clear 100");
        admin(fmt::format("open-unit {}", static_cast<int>(part)));
        admin("grant " + std::string(kMeteorite) + " 3000");
        // The feed is written as "id:count", so every request spends a single meteorite.
        const std::string feed = fmt::format("{}:1", db.material.at(kMeteorite).id);
        const auto unit = static_cast<int>(stationOf(part));
        // Upgrades at least once, even when the part already stands at the level, so that there is
        // a deed for the mission to notice. One stone may not fill a level, hence the loop. A
        // refused request fails the assertion and leaves the method, which keeps the loop from
        // running on after the stones are spent.
        do {
            ASSERT_TRUE(send(msg::UpgradeMachine{user().currBase, unit, {feed}}).ok())
                << "part " << static_cast<int>(part) << " at level " << user().base()[part].lv;
        } while (user().base()[part].lv < level);
    }

    void reachPlayerLevel(int level) {
        // The table is indexed from 0, so the entry at level - 1 is the one that leads to the
        // level. For level 10 the player is set to level 9 with one point less than entry 9, and
        // the experience from a won stage does the rest.
        const int threshold = db.playData->player.at(level - 1);
        edit([&](User& user) {
            user.lv = level - 1;
            user.exp = threshold - 1;
        });
        winStage(db.taskInfo.at("task01"));
        // The win may bring enough experience to pass the goal, so a higher level is accepted too.
        ASSERT_GE(user().lv, level);
    }

    /// Weeks that end with the best score among friends, until the board shows that many medals of the place.
    void endFirstOnTheBoard(int place, int medals) {
        ASSERT_EQ(place, 1) << "a run can only be sure of the first place";
        const auto firsts = [&] {
            const auto board = send(msg::ReqEndlessInfo{}).get<msg::FriendEndless>();
            // The ranking counts from 1 and the list from 0, so ranking - 1 is the player's own
            // row.
            return board.sData.at(board.ranking - 1).first;
        };
        // The board is asked again before each week is played. For three medals from none, weeks
        // 0, 1 and 2 are played and the loop ends on the fourth look. A week that earns nothing
        // would bring the counter up to the number of medals, and the assertion stops the loop
        // there.
        for (int week = 0; firsts() < medals; ++week) {
            ASSERT_LT(week, medals) << "a week ended first earned no medal";
            runEndless(kUnbeatenScore, 5);
            skip(7 * kSecondsPerDay);
        }
    }

    void giveEnergyToAFriend() {
        admin("friends 1");
        ASSERT_TRUE(send(msg::GiveGasToFriend{user().GEnergyfriend.front().friendID, 2}).ok());
    }

    void fightOnTheExpedition() {
        edit([](User& user) { user.functionOpen[static_cast<int>(Feature::expedition)].state = true; });
        // The server chooses the battle. Its index from the entry reply has to be used both to
        // enter the fight and to report the result.
        const int stage =
            send(msg::EntryWarMapSceneMessage{}).get<msg::EntryWarMapSceneRespMessage>().battleData.battleIndex;
        ASSERT_TRUE(send(msg::EntryWarBattleMessage{stage}).has<msg::EntryWarBattleRespMessage>());
        // The clock moves on by kSinkingSeconds between entry and victory here, as it does in the
        // arena.
        skip(PublicMethod::kSinkingSeconds);
        ASSERT_TRUE(send(msg::WarBattleResultMessage{1, stage}).ok());
    }

    void fightInTheArena() {
        admin("arena-sparring");
        // The opponent is taken from the lobby that the server has just sent, after the admin
        // command has prepared the arena, so the list has someone at its front.
        const std::string opponent =
            send(msg::EntryArenaSceneMessage{}).get<msg::ArenaDataMessage>().lobby.playerInfo.front().roleId;
        ASSERT_TRUE(send(msg::EntryFightMessage{opponent}).ok());
        skip(PublicMethod::kSinkingSeconds);
        ASSERT_TRUE(send(msg::PvpFightFinish{msg::DuelOutcome::win, opponent}).ok());
    }

    void harvestTheMine() {
        edit([](User& user) { user.functionOpen[static_cast<int>(Feature::goldMine)].state = true; });
        // Fills the mine with exactly the amount that is then collected, so the harvest does not
        // depend on how long the mine has been working.
        admin("mine-gold 100");
        ASSERT_TRUE(send(msg::GetGoldMine{100}).ok());
    }

    /// What the player does for a mission of this row's code.
    void doDeed(const db::Mission& row) {
        using enum TaskCode;
        // The level, star or place that a goal names. Codes that merely count deeds leave it
        // unused. A failed ASSERT inside a helper returns from that helper alone, so the caller
        // has to check for fatal failures itself.
        const int wanted = row.typeNum.value_or(0);
        switch (static_cast<TaskCode>(row.type)) {
            case energyGiven: return giveEnergyToAFriend();
            case stageWon: return winStage(db.taskInfo.at("task01"));
            case eliteWon: return winStage(db.taskInfo.at("elitetask01"));
            case activityWon: return winActivity();
            case endlessRun: return runEndless(100, 5);
            case synthesis: return synthesise("dao_w_1");
            case draw: ASSERT_TRUE(send(msg::DrawEquip{kGoldDraw, 0}).ok()); return;
            case generalLevelUp: return levelAGeneral();
            case skillUpgrade:
                ASSERT_TRUE(send(msg::GunSkillUp{kZhangfei, user().heros.at(kZhangfei).skills.at(0).skillID}).ok());
                return;
            case equipAdvance: return advanceAnItem();
            case partUpgrade: return upgradePartTo(PartKind::hull, 2);
            case duelFought: return fightOnTheExpedition();
            case arenaSettled: return fightInTheArena();
            case mineHarvest: return harvestTheMine();
            case energyBought: ASSERT_TRUE(send(msg::UseDiamond{.wType = DiamondUse::topBarEnergy}).ok()); return;
            case goldBought:
                ASSERT_TRUE(send(msg::UseDiamond{.dwRMB = kGoldPackPrice, .wType = DiamondUse::goldPack}).ok());
                return;
            // Ordinary and elite stages share one table, and winStage reads the kind from the row,
            // so both codes can go the same way.
            case namedStageWon:
            case namedEliteWon: return winStage(db.taskInfo.at(row.tableCode));
            case generalGained: return recruit();
            case generalOfStar: return starUpTo(wanted);
            case itemsGained: return synthesise("dao_w_1");
            // The number in the item's code follows the star that is wanted: 3 gives dao_w_3.
            case itemOfStar: return synthesise(fmt::format("dao_w_{}", wanted));
            case endlessScore: return runEndless(*row.taskNum, 5);
            // The target is the wave itself and the score is a modest filler; for endlessScore it
            // is the other way round. Both need a row that has a taskNum.
            case endlessWave: return runEndless(100, *row.taskNum);
            case endlessMedals: return endFirstOnTheBoard(wanted, *row.taskNum);
            case controlLevel: return upgradePartTo(PartKind::control, wanted);
            case hullLevel: return upgradePartTo(PartKind::hull, wanted);
            case missileLevel: return upgradePartTo(PartKind::missile, wanted);
            case machineGunLevel: return upgradePartTo(PartKind::machineGun, wanted);
            case repairLevel: return upgradePartTo(PartKind::repair, wanted);
            case starsGained: return winStage(freshStage());
            case playerLevel: return reachPlayerLevel(wanted);
            case recharged: ASSERT_TRUE(send(msg::ChargeMoney{kSmallestPackYuan}).ok()); return;
            default: return;
        }
    }

    /// What one deed adds to a counting mission.
    static int deedCount(const db::Mission& row) {
        // Has to agree with doDeed. A win there is reported with three stars and the recharge
        // brings 60 diamonds, while the remaining counting deeds add one.
        switch (static_cast<TaskCode>(row.type)) {
            case TaskCode::starsGained: return 3;
            case TaskCode::recharged: return kSmallestPackDiamonds;
            default: return 1;
        }
    }

    void doAndClaim(const db::Mission& row) {
        const std::string name = fmt::format("{} {}", row.id, row.missionName);
        ASSERT_TRUE(progress(row.id).has_value()) << name << " was never handed out";
        // Comes before the deed, since the command overwrites the progress. Goals that are set
        // from what the player has reached are left alone, because their deeds have to reach the
        // full value.
        if (countsUp(row.type) && row.taskNum) oneDeedShort(row, deedCount(row));
        ASSERT_NO_FATAL_FAILURE(doDeed(row)) << name;
        // A mission that has gone from the list before the claim shows as -1 in the failure text.
        const int done = progress(row.id).value_or(-1);
        EXPECT_TRUE(row.isComplete(done)) << name << " stands at " << done;
        const Answer claimed = send(msg::ReqTaskAward{row.id});
        EXPECT_TRUE(claimed.ok()) << name << " refused with " << static_cast<int>(claimed.failure());
        // A claimed mission has to leave the player's list, not merely be marked as done.
        EXPECT_FALSE(progress(row.id).has_value()) << name;
    }

    // Raised before it is used: the first call in a test gives task01 and the second task02, so a
    // repeated stars mission does not win the same stage twice.
    int freshStages_ = 0;
};

std::vector<int> missionsOfClass(db::MissionClass missionClass) {
    std::vector<int> ids;
    // Reads testDatabase() and not the fixture's db, because the parameter lists are built before
    // any fixture exists.
    for (const db::Mission& row : testDatabase().tasks2) {
        if (row.missionClasses == missionClass) ids.push_back(row.id);
    }
    return ids;
}

/// The first mission of each story chain; a chain hands out its next mission as each is claimed.
std::vector<int> storyChains() {
    std::vector<int> firsts;
    for (const int id : missionsOfClass(db::MissionClass::story)) {
        // The map leads from a mission to the one that must be claimed before it, so a mission
        // that is not a key starts a chain.
        if (!testDatabase().serverTerms->storyAfter.contains(id)) firsts.push_back(id);
    }
    return firsts;
}

class DailyMission : public MissionPlays, public testing::WithParamInterface<int> {};

TEST_P(DailyMission, IsDoneByItsDeedAndClaimed) {
    const db::Mission& row = *db.tasks2.find(GetParam());
    // A daily is handed out from its own level on.
    const int level = PublicMethod::firstLevelFittingOneStep(db, row.playerExp);
    // Raises the player when needed; a daily that already fits is played at the level the player
    // has.
    if (level > user().lv) admin(fmt::format("level {}", level));
    doAndClaim(row);
}

INSTANTIATE_TEST_SUITE_P(Content, DailyMission, testing::ValuesIn(missionsOfClass(db::MissionClass::daily)));

class StoryChain : public MissionPlays, public testing::WithParamInterface<int> {};

TEST_P(StoryChain, IsDoneStepByStepAndClaimed) {
    // All steps share one player, so what earlier missions brought carries over. The first failure
    // stops the walk, as the next mission is handed out by the claim.
    for (const db::Mission* row = db.tasks2.find(GetParam()); row;) {
        ASSERT_NO_FATAL_FAILURE(doAndClaim(*row));
        const int claimed = row->id;
        row = nullptr;
        // The map is keyed by the later mission, so the successor is found by its value. With an
        // entry {B, A}, claiming A moves on to B; without one, row stays null and the loop ends.
        for (const auto& [next, before] : db.serverTerms->storyAfter) {
            if (before == claimed) row = db.tasks2.find(next);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, StoryChain, testing::ValuesIn(storyChains()));

struct LateStory {
    TaskCode code;
    /// Reaches the goals of a chain's first two missions, and more.
    std::string reachBoth;
};

class LateStoryMission : public MissionPlays, public testing::WithParamInterface<LateStory> {};

// The second mission of a chain is handed out as the first is claimed, when the player may be long past its goal.
TEST_P(LateStoryMission, StartsFromWhatThePlayerHasReached) {
    const db::Mission* first = nullptr;
    for (const db::Mission& row : db.tasks2) {
        // Picks the start of the chain with this code. Chains are expected to begin with a mission
        // of the same code as the parameter.
        if (row.type == static_cast<int>(GetParam().code) && !db.serverTerms->storyAfter.contains(row.id)) first = &row;
    }
    ASSERT_NE(first, nullptr);
    const db::Mission* second = nullptr;
    for (const auto& [next, before] : db.serverTerms->storyAfter) {
        if (before == first->id) second = db.tasks2.find(next);
    }
    ASSERT_NE(second, nullptr);
    // The player gets past both goals while the second mission is not held yet, so no later deed
    // can report it. That order is what the test is about.
    admin(GetParam().reachBoth);
    admin(fmt::format("mission {} 1", first->id));
    ASSERT_TRUE(send(msg::ReqTaskAward{first->id}).ok());
    // The progress is already 1 although nothing was done since the mission was handed out, so it
    // must come from the player's state.
    EXPECT_EQ(progress(second->id), 1) << second->missionDescription;
    EXPECT_TRUE(send(msg::ReqTaskAward{second->id}).ok());
}

INSTANTIATE_TEST_SUITE_P(Chains, LateStoryMission,
                         testing::Values(LateStory{TaskCode::playerLevel, "level 21"},
                                         LateStory{TaskCode::namedStageWon, "clear 11"},
                                         LateStory{TaskCode::namedEliteWon, "clear 6 elite"}));

}  // namespace
}  // namespace ms::server
