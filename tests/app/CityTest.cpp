/*
 * Checks the rules behind the main city and two popups as plain functions, with no running app:
 * scrolling, touch areas, free-offer timers, the announcement strip, gift codes and the reward
 * grid. Most tests hand literal values in and compare the whole result. The timer tests instead
 * change one User step by step, so their calls depend on order: each expectation builds on what
 * the calls before it left there. Only the gift reward test reads the content database.
 */
#include <gmock/gmock.h>

#include "app/core/CreditTimers.h"
#include "app/db/ItemRows.h"
#include "app/rules/GiftCodes.h"
#include "app/scenes/city/AnnouncementStrip.h"
#include "app/scenes/city/Buildings.h"
#include "app/scenes/city/CityScroll.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/user/User.h"
#include "support/Content.h"

namespace ms {
namespace {

using city::LayerXs;
using city::Site;
using testing::ElementsAre;

// The layers stand in the order far, middle, near and move at 0.05, 0.5 and 1 of the drag. From
// -5, -50, -100 a drag of 40 adds 2, 20 and 40, which gives -3, -30, -60. A nullopt means that
// there is nothing to scroll, which differs from a drag against an end: that one still returns the
// end position.
TEST(CityScroll, DragsKeepTheLayersInStepAndClampAtBothEnds) {
    struct Case {
        LayerXs from;
        double dx;
        std::optional<LayerXs> to;
    };
    const Case cases[] = {
        {{}, -100, LayerXs{-5, -50, -100}},
        {{-5, -50, -100}, 40, LayerXs{-3, -30, -60}},
        // Past either end, all three stand at that end; the far and middle ends are round numbers.
        {{}, 30, LayerXs{}},
        {{-5, -50, -100}, 150, LayerXs{}},
        {{-30, -300, -600}, -100, city::kRightEnd},
        {city::kRightEnd, -1, city::kRightEnd},
        // A move straight up or down scrolls nothing, at the ends too.
        {{}, 0, std::nullopt},
        {city::kRightEnd, 0, std::nullopt},
    };
    for (const Case& move : cases) EXPECT_EQ(city::dragged(move.from, move.dx), move.to) << move.dx;
}

// A last move of -10 carries the near layer by -60, from -200 to -260, and the other two by their
// shares, -3 and -30. A last move of 50 would carry it by 300, past the left end, so all layers
// stop at zero.
TEST(CityScroll, AFlingGoesSixTimesTheLastMoveAndStopsAtTheEnds) {
    EXPECT_EQ(city::flung({-10, -100, -200}, -10), (LayerXs{-13, -130, -260}));
    EXPECT_EQ(city::flung({-10, -100, -200}, -100), city::kRightEnd);
    EXPECT_EQ(city::flung({-10, -100, -200}, 50), LayerXs{});
    EXPECT_EQ(city::flung({-10, -100, -200}, 0), std::nullopt);
}

TEST(CityBuildings, TheFirstAreaThatHoldsATouchCountsAndItsEdgesAreInside) {
    // Turns the null that buildingAt returns for a miss into nullopt, so a hit and a miss compare
    // in the same way.
    const auto at = [](Vec2 point, double offset = 0) {
        const city::Building* building = city::buildingAt(point, offset);
        return building ? std::optional(building->site) : std::nullopt;
    };
    EXPECT_EQ(at({120, 160}), Site::goldMine);
    EXPECT_EQ(at({285, 310}), Site::goldMine);
    EXPECT_EQ(at({286, 310}), std::nullopt);
    // Where the expedition and the intensify areas overlap, the expedition comes first in the table.
    EXPECT_EQ(at({1200, 390}), Site::expedition);
    // The head stays put while the city scrolls; the far and middle layers move at their shares.
    EXPECT_EQ(at({60, 650}, -625), Site::head);
    // With the near layer at -625, the far layer has moved 625 * 0.05 = 31.25 and the middle one
    // 625 * 0.5 = 312.5. The arena moves the full 625, so its old place no longer answers.
    EXPECT_EQ(at({366 - 31.25, 503}, -625), Site::endless);
    EXPECT_EQ(at({1272 - 312.5, 434}, -625), Site::legion);
    EXPECT_EQ(at({1312 - 625, 48}, -625), Site::arena);
    EXPECT_EQ(at({1312, 48}, -625), std::nullopt);
}

// The player was away from 1000 to 1300, so 300 comes off each running draw timer: 100 and 200
// stop at 0 instead of going negative, and 5000 becomes 4700. With the forge count already at 7, a
// forge timer of 50 is left alone although 300 would have covered it.
TEST(CityCredits, OffersThatCameDueWhileAwayAreCountedOnceUpToTheCap) {
    User user;
    user.remainingTime = {{1, 100}, {2, 200}, {3, 0}, {4, 5000}};
    user.FreeForgeEquip = {{1, 50}, {2, 9000}};
    user.counts = 7;
    user.mainTimeOut = 1000;

    city::inMain(user, 1300);
    EXPECT_EQ(user.mainTimeIn, 1300);
    // Two matured and one was already free: the draws count anew; the forges are at their cap.
    EXPECT_EQ(user.freeCount, 3);
    EXPECT_THAT(user.remainingTime,
                ElementsAre(testing::Pair(1, 0), testing::Pair(2, 0), testing::Pair(3, 0), testing::Pair(4, 4700)));
    EXPECT_EQ(user.FreeForgeEquip.at(1), 50);
    EXPECT_EQ(user.counts, 7);

    // A city built before the last one has gone must not take the same absence off again.
    city::inMain(user, 1400);
    EXPECT_EQ(user.remainingTime.at(4), 4700);
    EXPECT_EQ(user.mainTimeIn, 1400) << "every entry is stamped";
}

// The clock gathers time and leaves the user's timers alone until a check. Seven advances of one
// second end with 6 taken off the second timer, 600 to 594, so the time gathered since the last
// check must also be settled on leaving.
TEST(CityCredits, TimeInTheCityIsCheckedEveryFiveSecondsAndTakenOffOnLeaving) {
    User user;
    user.remainingTime = {{1, 3}, {2, 600}};
    city::CreditClock clock;
    EXPECT_FALSE(clock.advance(user, 1).draws);
    for (int frame = 0; frame < 5; ++frame) clock.advance(user, 1);
    EXPECT_EQ(user.freeCount, 0) << "not before the check";
    EXPECT_TRUE(clock.advance(user, 1).draws);
    EXPECT_EQ(user.freeCount, 1);

    clock.leaveMain(user, 5000);
    EXPECT_EQ(user.remainingTime.at(2), 594);
    EXPECT_EQ(user.mainTimeOut, 5000);
}

// The third field is the priority: the two sevens beat the five, and index 1 wins over its equal
// at index 2. An empty list gives nullopt, not index 0.
TEST(AnnouncementStrip, TheHighestPriorityGoesFirstAndTheEarlierAmongEquals) {
    const std::vector<RollingNotice> notices{{{}, 0, 5, 1}, {{}, 0, 7, 1}, {{}, 0, 7, 1}};
    EXPECT_EQ(AnnouncementStrip::pick(notices), 1u);
    EXPECT_EQ(AnnouncementStrip::pick({}), std::nullopt);
}

// The distance is speed times seconds, here 120 * 8 = 960.
TEST(AnnouncementStrip, AWiderTextRunsFasterAndAlwaysCrossesTheWindow) {
    const auto wide = AnnouncementStrip::runFor(400);
    EXPECT_DOUBLE_EQ(wide.speed, 120);
    EXPECT_EQ(wide.seconds, 8);
    EXPECT_DOUBLE_EQ(wide.distance(), 960);
    EXPECT_EQ(AnnouncementStrip::runFor(0).seconds, 6);
}

// Blanks around the code are trimmed before the length is checked, but a blank inside counts as a
// wrong character. Two of the wrong codes are exactly 16 long and fail only for their hyphen or
// space.
TEST(GiftCodes, OnlySixteenLettersAndDigitsPass) {
    EXPECT_TRUE(PublicMethod::isGiftCode("Spring2026Gift01"));
    EXPECT_TRUE(PublicMethod::isGiftCode("  abcdefghABCDEFGH \t"));
    for (const char* wrong :
         {"", "Spring2026Gift0", "Spring2026Gift012", "Spring-2026Gift0", "Spring 2026Gift0", "Spring2026Gift礼"}) {
        EXPECT_FALSE(PublicMethod::isGiftCode(wrong)) << wrong;
    }
}

// The codes come from the first material and equipment rows, so the test follows the content. A
// zero amount gives no entry, and material 1 must stay absent from the content for its pair to be
// dropped. Unreadable JSON and values of the wrong type give an empty list, not an error.
TEST(GiftCodes, RewardsAreListedGoldFirstAndUnknownRowsAreLeftOut) {
    const Database& database = testDatabase();
    const db::Material& material = *database.material.begin();
    const db::Equip& equipment = *database.equip.begin();
    const std::string json = fmt::format(R"({{"equip": [{}], "mate": [[{}, 5], [1, 2]], "gas": 0, "gold": 100}})",
                                         equipment.id, material.id);
    EXPECT_THAT(
        PublicMethod::giftRewards(json, database),
        ElementsAre(Reward::gold(100), Reward::material(material.code, 5), Reward::equipment(equipment.code, 1)));
    EXPECT_THAT(PublicMethod::giftRewards("not json", database), testing::IsEmpty());
    EXPECT_THAT(PublicMethod::giftRewards(R"({"gold": "many", "mate": 3})", database), testing::IsEmpty());
}

// A height of 250 puts the bottom edge at -125 and the first row at -125 + 110 = -15. A second row
// adds 150 to the height, so the rows stand at -90 and 60. A row of four is filled from 75
// leftwards and its last place is the far right, 225; a shorter row is centred. The order of the
// places is compared too.
TEST(GiftCodes, RewardsFillRowsOfFourFromTheBottomUp) {
    struct Case {
        std::size_t count;
        Size size;
        std::vector<Vec2> places;
    };
    // Places are from the popup's centre: the bottom row stands 110 above the bottom edge, rows 150 apart.
    const std::vector<Case> cases{
        {2, {490, 250}, {{75, -15}, {-75, -15}}},
        {3, {710, 250}, {{150, -15}, {0, -15}, {-150, -15}}},
        {4, {710, 250}, {{75, -15}, {-75, -15}, {-225, -15}, {225, -15}}},
        {5, {710, 400}, {{75, -90}, {-75, -90}, {-225, -90}, {225, -90}, {0, 60}}},
        {6, {710, 400}, {{75, -90}, {-75, -90}, {-225, -90}, {225, -90}, {75, 60}, {-75, 60}}},
        {7, {710, 400}, {{75, -90}, {-75, -90}, {-225, -90}, {225, -90}, {150, 60}, {0, 60}, {-150, 60}}},
    };
    for (const Case& c : cases) {
        const RewardGrid grid = bottomUpGrid(c.count);
        EXPECT_EQ(grid.size, c.size) << c.count;
        EXPECT_EQ(grid.places, c.places) << c.count;
    }
}

}  // namespace
}  // namespace ms
