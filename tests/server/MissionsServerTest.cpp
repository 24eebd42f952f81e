/*
 * Checks when missions are handed out, claimed, refused and renewed. A claim goes through
 * ReqTaskAward, and the tests look for its effect in the player's mission list and purse. Skipping
 * a day and restarting the server show what is renewed and what is remembered.
 */
#include "app/db/MissionRows.h"
#include "app/net/messages/Missions.h"
#include "app/net/messages/PlayerState.h"
#include "app/rules/PlayerLevels.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

// These are ids of mission rows, as the claim request takes them, and not task codes.
constexpr int kDailyVisit = 10171;
constexpr int kSkillUpgrades = 10091;
constexpr int kStageWins = 10011;
constexpr int kFirstStory = 20101;
constexpr int kSecondStory = 20102;
constexpr int kStoryWithItems = 20101;

bool holds(const User& user, int id) {
    return std::ranges::find(user.task_info, id, &Mission::id) != user.task_info.end();
}

using MissionsServer = ServerTest;

TEST_F(MissionsServer, AClaimPaysOnceAndOnlyWhenTheMissionIsDone) {
    ASSERT_TRUE(holds(user(), kDailyVisit));
    const int diamonds = user().diamond;
    const Answer paid = send(msg::ReqTaskAward{kDailyVisit});
    ASSERT_TRUE(paid.ok());
    EXPECT_EQ(paid.get<msg::OperateResult>().dwParam, kDailyVisit);
    EXPECT_EQ(user().diamond, diamonds + 50);
    // Three refusals are kept apart: already claimed, held but not done, and an id that the
    // content does not have.
    EXPECT_EQ(send(msg::ReqTaskAward{kDailyVisit}).failure(), FailType::TASK_IS_GET);
    EXPECT_EQ(send(msg::ReqTaskAward{kSkillUpgrades}).failure(), FailType::GET_TASK_AWARD_CONDITION_NOT_PASS);
    EXPECT_EQ(send(msg::ReqTaskAward{999}).failure(), FailType::TASK_ID_NOT_FOUND_IN_CONFIG);
    restart();
    // The claim has to be stored, or a restart would offer the mission and its 50 diamonds again.
    EXPECT_FALSE(holds(user(), kDailyVisit));
    EXPECT_EQ(send(msg::ReqTaskAward{kDailyVisit}).failure(), FailType::TASK_IS_GET);
    EXPECT_EQ(user().diamond, diamonds + 50);

    // The next day hands the day's missions out again, and keeps the story where it was.
    skip(kSecondsPerDay);
    EXPECT_TRUE(holds(user(), kDailyVisit));
    EXPECT_TRUE(holds(user(), kFirstStory));
}

// One claim lifts a newcomer by one level at most, so a daily of much experience waits for the level that it fits.
TEST_F(MissionsServer, ADailyIsHandedOutFromItsLevelOn) {
    const int level = PublicMethod::firstLevelFittingOneStep(db, db.tasks2.find(kStageWins)->playerExp);
    // With a first level of 1 the mission would be there from the start, and the check for its
    // absence would mean nothing.
    ASSERT_GT(level, 1);
    EXPECT_FALSE(holds(user(), kStageWins));
    admin(fmt::format("level {}", level));
    EXPECT_TRUE(holds(user(), kStageWins)) << "handed out as the level is reached";
    ASSERT_TRUE(send(msg::ReqTaskAward{kDailyVisit}).ok());
    skip(kSecondsPerDay);
    EXPECT_TRUE(holds(user(), kStageWins)) << "and every day after";
    EXPECT_TRUE(holds(user(), kDailyVisit));
}

TEST_F(MissionsServer, AClaimedStoryMissionHandsOutTheNextAndSaysWhatItGave) {
    ASSERT_FALSE(holds(user(), kSecondStory));
    admin(fmt::format("mission {} 1", kFirstStory));
    const Answer paid = send(msg::ReqTaskAward{kFirstStory});
    ASSERT_TRUE(paid.ok());
    EXPECT_FALSE(paid.get<msg::ResTaskAward>().item.empty());
    const auto next = paid.get<msg::ResTaskInfo>();
    EXPECT_EQ(next.type, msg::ResTaskInfo::Change::add);
    // The same answer carries the award and the next mission, which starts at 0.
    EXPECT_EQ(next.sData, (std::vector<Mission>{{kSecondStory, 0}}));
    EXPECT_TRUE(holds(user(), kSecondStory));
    skip(kSecondsPerDay);
    // A new day renews the dailies but must not bring back a claimed story mission.
    EXPECT_FALSE(holds(user(), kFirstStory));
}

TEST_F(MissionsServer, AFullBagRefusesAClaimOfItemsAndKeepsTheMission) {
    admin(fmt::format("mission {} 1", kStoryWithItems));
    // The limit equals the number of materials held, so a new one does not fit. The unchanged gold
    // shows that the refusal comes before any part of the award is paid.
    edit([](User& user) { user.bagSize = static_cast<int>(user.material.size()); });
    const int gold = user().money;
    EXPECT_EQ(send(msg::ReqTaskAward{kStoryWithItems}).failure(), FailType::ITEM_BAG_SIZE);
    EXPECT_EQ(user().money, gold);
    EXPECT_TRUE(holds(user(), kStoryWithItems));
}

}  // namespace
}  // namespace ms::server
