/*
 * Checks how a ladder row lays out its rank, score, level, power and crown, and how the ranking
 * list scrolls. Most tests build a row directly from an ArenaPlayer and a User, then find its
 * parts by node name and compare text or x positions. The last two use the app itself: one
 * compares the lineup popup's level with the row's, the other plays touches on the open ranking
 * list. Every test creates a Rig before it builds any nodes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/scenes/arena/ArenaLists.h"
#include "app/scenes/arena/UnparalleledIcon.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/Rig.h"
#include "drive/ScreenReader.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace ms {
namespace {

// A missing node and a node that is not a Label both give "(none)", so a comparison fails with a
// readable value instead of dereferencing null.
std::string textOf(Node& row, const char* name) {
    const auto* label = dynamic_cast<const Label*>(row.find(name));
    return label ? label->text() : "(none)";
}

/// The x of each picture in a group, from the row's centre (the group's own origin is the row's corner).
std::vector<double> placesOf(UnparalleledIcon& row, const char* name) {
    std::vector<double> places;
    // A missing group leaves the list empty, which then fails against the expected places.
    if (Node* group = row.find(name))
        for (const Node* picture : group->children()) places.push_back(picture->x() - row.width() / 2);
    return places;
}

TEST(LadderRow, TheOwnRowPastTheLadderShowsNoNumberAndThePowerAsItStandsNow) {
    Rig rig;
    User user;
    user.userID = "me";
    // The user's 900 differs from the entry's 100, so the text shows which one a row reads: the
    // own row takes the User's power, another player's row the entry's.
    user.power = 900;
    const ArenaPlayer entry{.roleId = "me", .headPic = "", .lv = 3, .rank = 30001, .name = "我", .power = 100};
    UnparalleledIcon own(entry, 30001, UnparalleledIcon::Kind::own, user);
    EXPECT_NE(own.find("notOnTheList"), nullptr);
    EXPECT_EQ(own.find("rowRank"), nullptr);
    EXPECT_EQ(textOf(own, "rowPower"), "战斗力900");
    EXPECT_EQ(dynamic_cast<Label&>(*own.find("rowName")).style().color, (Color{97, 255, 106}));
    UnparalleledIcon other(ArenaPlayer{.roleId = "7", .rank = 30001, .power = 100}, 30001,
                           UnparalleledIcon::Kind::other, user);
    // The same rank of 30001 is drawn in full on another player's row: five digits, 20 apart,
    // ending at -227.
    EXPECT_THAT(placesOf(other, "rowRank"), testing::ElementsAre(-307, -287, -267, -247, -227));
    EXPECT_EQ(textOf(other, "rowPower"), "战斗力100");
}

TEST(LadderRow, RanksScoresAndTheCrownStandWhereTheRowPutsThem) {
    Rig rig;
    User user;
    const auto row = [&](int rank, UnparalleledIcon::Honours honours = {}) {
        // Each call builds a new row owned by the returned pointer, so nodes found in it last only
        // as long as that pointer.
        return std::make_unique<UnparalleledIcon>(ArenaPlayer{.roleId = "7", .lv = 42}, rank,
                                                  UnparalleledIcon::Kind::other, user, honours);
    };
    // A medal's frame marks the first three; a lone digit keeps its own place, two or more end on the last's.
    EXPECT_EQ(row(2)->find("rowRank"), nullptr);
    // A single digit stands at -240, while 12 ends at -227, the same place where the five digits
    // of 30001 end.
    EXPECT_THAT(placesOf(*row(7), "rowRank"), testing::ElementsAre(-240));
    EXPECT_THAT(placesOf(*row(12), "rowRank"), testing::ElementsAre(-247, -227));
    // Scores centre on x 439 of the frame, an even count half a digit to the left.
    const auto score = [&](int value) {
        // The row is held in a variable because it owns the digits that the loop reads.
        auto shown = row(9, {.score = value});
        std::vector<double> xs;
        for (const Node* digit : shown->find("score")->children()) xs.push_back(digit->x());
        return xs;
    };
    EXPECT_THAT(score(1234), testing::ElementsAre(401, 426, 451, 476));
    // Digits step 25 apart, so three stand at 439 - 25, 439 and 439 + 25.
    EXPECT_THAT(score(567), testing::ElementsAre(414, 439, 464));
    EXPECT_EQ(row(9)->find("score"), nullptr) << "no score without one";
    // The crown needs both the caller's leave and the title.
    EXPECT_NE(row(1, {.crownAllowed = true, .numberOne = true})->find("crown"), nullptr);
    EXPECT_EQ(row(1, {.crownAllowed = true})->find("crown"), nullptr);
    EXPECT_EQ(row(1, {.numberOne = true})->find("crown"), nullptr);
}

TEST(LadderRow, TheLevelEndsNearTheSamePlaceWhateverItsLength) {
    Rig rig;
    // The last digit stays at 87 for both levels; the second digit of 42 moves the word 19 to the
    // left, from 57 to 38.
    for (const auto& [level, word, lastDigit] : {std::tuple{7, 57.0, 87.0}, std::tuple{42, 38.0, 87.0}}) {
        Node parent;
        UnparalleledIcon::lvshow(level, std::nullopt, parent, 1);
        // One picture for the word and one for each digit. This must hold before front and back
        // are read, as neither may be called on an empty list.
        ASSERT_EQ(parent.children().size(), std::to_string(level).size() + 1);
        EXPECT_DOUBLE_EQ(parent.children().front()->x(), word) << level;
        EXPECT_DOUBLE_EQ(parent.children().back()->x(), lastDigit) << level;
    }
    Node nothing;
    // With 10 given instead of nullopt, and 4 as the last argument, level 5 draws nothing at all,
    // not even the word.
    UnparalleledIcon::lvshow(5, 10, nothing, 4);
    EXPECT_TRUE(nothing.children().empty());
}

TEST(LadderRow, TheLineupPopupDrawsTheLevelAsTheRowDoes) {
    Rig rig;
    const PvpDetails popup(rig.app(), ArenaPlayer{.roleId = "7", .lv = 42, .name = "甘宁", .power = 5}, {});
    const Node* level = popup.find("detailLevel");
    ASSERT_NE(level, nullptr);
    Node row;
    // The expected places come from the row's own drawing call, so the two are compared without
    // fixed numbers here. Positions are relative to the parent, so the popup's scale of 0.6 does
    // not affect them.
    UnparalleledIcon::lvshow(42, std::nullopt, row, 1);
    ASSERT_EQ(level->children().size(), row.children().size());
    for (std::size_t i = 0; i < row.children().size(); ++i)
        EXPECT_EQ(level->children()[i]->position(), row.children()[i]->position()) << i;
    EXPECT_DOUBLE_EQ(level->scale().x, 0.6);
}

TEST(RankingList, TheRowsFollowTheFingerAndStopAtTheirEnds) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n login 孙尚香 \n until scene MainScene \n drag 900 300 100 300 \n"
        "wait 3 \n tap 800 120 \n until scene UnparalleledReadyScene \n tap ranking \n until node rankingList");
    auto& rows = dynamic_cast<ScrollView&>(*rig.app().scene().find("rankingRows"));
    // The list must be longer than its window; with a maximum of 0 both end checks would pass
    // without any scrolling.
    ASSERT_GT(rows.maxOffset(), 0);
    // The dim layer beside the panel drags the rows as well.
    journey.play("drag 100 600 100 150 \n wait 1");
    EXPECT_DOUBLE_EQ(rows.offset(), 0) << "the first row stays at the top";
    // One drag moves the finger by 500, so it is repeated to bring even a long list to its end.
    for (int pull = 0; pull < 20; ++pull) journey.play("drag 100 100 100 600 \n wait 0.2");
    EXPECT_DOUBLE_EQ(rows.offset(), rows.maxOffset()) << "the last row stops at the window's bottom";

    // A touch that begins and ends on a row asks for that player's lineup, though it dragged the rows.
    const Node& row = *ScreenReader::find("rankRow").back();
    // The row is looked up after the scrolling, and its centre is turned into scene coordinates,
    // which the drag command takes.
    const Vec2 from = row.node2scene(row.bounds().center());
    journey.play(fmt::format("drag {} {} {} {} \n until node pvpDetails", from.x, from.y, from.x, from.y - 60));
    // The offset stood at its maximum before this touch, so a smaller one proves that the same
    // touch both scrolled and opened the lineup.
    EXPECT_LT(rows.offset(), rows.maxOffset()) << "the rows came down under it";
}

}  // namespace
}  // namespace ms
