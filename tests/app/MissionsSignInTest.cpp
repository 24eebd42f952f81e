/*
 * Tests mission ordering, claimed rewards, sign-in dates and short amounts as plain functions,
 * without a client. The mission tests share a small database to which withMissions adds five rows.
 */
#include <gmock/gmock.h>

#include "app/net/messages/Missions.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/missions/MissionOrder.h"
#include "app/scenes/signin/SignDate.h"
#include "support/SmallContent.h"

namespace ms {
namespace {

using testing::ElementsAre;

Database withMissions() {
    Database database = small::content();
    const auto put = [&](int id, std::optional<int> taskNum) {
        // The rows differ in their target alone, and missions 3 and 5 have none. Each row offers
        // both experience and gold, so a claim has two currencies to choose from.
        db::Mission row{.id = id, .taskNum = taskNum};
        row.playerExp = 30;
        row.rewardGold = 500;
        database.tasks2.put(id, row);
    };
    put(1, 10);
    put(2, 20);
    put(3, std::nullopt);
    put(4, 5);
    put(5, std::nullopt);
    return database;
}

std::vector<int> idsOf(const std::vector<Mission>& missions) {
    std::vector<int> ids;
    for (const Mission& mission : missions) ids.push_back(mission.id);
    return ids;
}

TEST(MissionOrder, ClaimableFirstByIdThenTheFurthestAlong) {
    const Database database = withMissions();
    // 3/10 and 6/20 are level and go by id; without a target only exactly 1 is done, and otherwise it counts as 0.
    const auto sorted = PublicMethod::sortedMissions(database, {{2, 6}, {1, 3}, {5, 0}, {4, 5}, {3, 1}});
    // Missions 3 and 4 (5/5) are complete and lead by id, 1 and 2 tie at 0.3, and 5 counts as 0
    // and comes last.
    EXPECT_THAT(idsOf(sorted), ElementsAre(3, 4, 1, 2, 5));
}

TEST(MissionOrder, AClaimShowsOneCurrencyAndOnlyItsOwnGoods) {
    const Database database = withMissions();
    // Item 999 has no place in the expected list, so an unknown id is dropped. Equipment 1 is
    // named twice and must give two separate entries, not one with an amount of 2.
    msg::ResTaskAward goods{.item = {{small::kOre, 4}, {999, 1}}, .EquipId = {1, 1}};
    EXPECT_THAT(claimedRewards(database, database.tasks2.at(1), goods),
                ElementsAre(Reward{RewardKind::playerExp, {}, 30}, Reward::material("ore", 4),
                            Reward::equipment("sword1", 1), Reward::equipment("sword1", 1)));
    // With no goods the experience remains, and the row's 500 gold is again left out.
    EXPECT_THAT(claimedRewards(database, database.tasks2.at(1), {}),
                ElementsAre(Reward{RewardKind::playerExp, {}, 30}));
}

TEST(SignDate, ReadsMonthAndDayAndRefusesWhatNoCalendarHas) {
    // The month comes first. Months 13 and 00, single digits, letters and an empty text all give
    // no date.
    const struct {
        const char* text;
        std::optional<std::pair<int, int>> date;
    } cases[] = {
        {"03/05/26", std::pair{3, 5}},
        {"12/31/26", std::pair{12, 31}},
        {"10/20/26", std::pair{10, 20}},
        {"13/01/26", {}},
        {"00/10/26", {}},
        {"1/5/26", {}},
        {"ab/cd/ef", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto read = SignDate::read(c.text);
        EXPECT_EQ(read.has_value(), c.date.has_value()) << c.text;
        // The values are compared when both sides have a date; a mismatch in presence was already
        // reported above.
        if (read && c.date) {
            EXPECT_EQ(std::pair(read->month, read->day), *c.date) << c.text;
        }
    }
    // Both keys fit 8000 + 10 * first + second: 8000 + 10 + 3 = 8013 and 8000 + 110 + 5 = 8115.
    EXPECT_EQ(db::CheckBox::keyOf(1, 3), 8013);
    EXPECT_EQ(db::CheckBox::keyOf(11, 5), 8115);
}

TEST(SignDate, AmountsAboveAThousandAreShownInThousands) {
    // Exactly 1000 is still written out. Above it the amount is divided by 1000, and a whole
    // result such as 20 carries no decimal.
    EXPECT_EQ(shortAmount(1000), "1000");
    EXPECT_EQ(shortAmount(1500), "1.5k");
    EXPECT_EQ(shortAmount(20000), "20k");
    EXPECT_EQ(shortAmount(5), "5");
}

}  // namespace
}  // namespace ms
