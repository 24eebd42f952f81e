#include <gmock/gmock.h>

#include <cmath>

#include <fmt/format.h>

#include "app/core/MyApp.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/assets/Picture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace ms {
namespace {

/// The lobby of a player whose board the test lays out itself, as a leaderboard from the server would.
class EndlessLobby : public testing::Test {
protected:
    EndlessLobby() { journey.play("admin skip-tutorial \n admin clear 20 \n login 赵子龙 \n until scene MainScene"); }

    /// A board of `size` places, the player's own at `ownPlace`; each place scores less than the one above it.
    void openBoard(int size, int ownPlace, int topScore) {
        User& user = app.editUser();
        user.friendInfo.clear();
        for (int place = 1; place <= size; ++place) {
            const bool own = place == ownPlace;
            user.friendInfo.push_back({.name = own ? user.userID : fmt::format("friend{}", place),
                                       .playerId = own ? "自己" : fmt::format("好友{}", place),
                                       .weekRecord = std::max(0, topScore - place)});
        }
        user.ranking = ownPlace;
        app.enterScene("EndlessScene");
        journey.play("until scene EndlessScene \n wait 1");
    }

    /// What the row shows on its left: its place, or "medal" when it stands on a medal's background.
    std::string placeOf(int row) {
        const std::string background = backgroundOf(row);
        if (background.find("rankRow1") != std::string::npos || background.find("rankRow2") != std::string::npos ||
            background.find("rankRow3") != std::string::npos) {
            return "medal";
        }
        const auto place = ScreenReader::find(fmt::format("rank#{}/place", row));
        return place.empty() ? "" : place.front()->shownText();
    }

    std::string backgroundOf(int row) {
        const auto found = ScreenReader::find(fmt::format("rank#{}/background", row));
        const auto* sprite = found.empty() ? nullptr : dynamic_cast<const Sprite*>(found.front());
        return sprite && sprite->picture() ? sprite->picture()->path : "";
    }

    /// Drags the board upwards by `rise`, and answers how far it had scrolled while the finger was still down.
    double dragBoard(double rise) {
        // From the board's middle, where a row stands however far it has been dragged.
        const Vec2 from = board().node2scene(board().bounds().center());
        engine().touch(TouchPhase::began, from);
        rig.step();
        for (double y = 0; std::abs(y) <= std::abs(rise); y += rise < 0 ? -10 : 10) {
            engine().touch(TouchPhase::moved, from + Vec2{0, y});
            rig.step();
        }
        const double held = board().offset();
        engine().touch(TouchPhase::ended, from + Vec2{0, rise});
        rig.step();
        return held;
    }

    ScrollView& board() { return static_cast<ScrollView&>(*ScreenReader::find("ranking").front()); }

    std::string nameOf(int row) {
        return ScreenReader::find(fmt::format("rank#{}/rankName", row)).front()->shownText();
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(EndlessLobby, APlayerBelowTheSixteenthPlaceShowsHimselfInTheLastRow) {
    struct Case {
        int ownPlace;
        std::string lastPlace;
        std::string lastName;
    };
    for (const Case& c : {Case{18, "18", "自己"}, Case{16, "16", "自己"}, Case{3, "16", "好友16"}}) {
        SCOPED_TRACE(c.ownPlace);
        openBoard(20, c.ownPlace, 5000);
        EXPECT_EQ(ScreenReader::find("rank").size(), 16U);
        EXPECT_EQ(placeOf(15), "15");
        EXPECT_EQ(placeOf(16), c.lastPlace);
        EXPECT_EQ(nameOf(16), c.lastName);
    }
}

// The first three places stand on their medals' backgrounds, scored this week or not; the player's own row on its
// variant, with its title in green.
TEST_F(EndlessLobby, TheFirstThreeStandOnTheirMedalsAndTheOwnRowOnItsVariant) {
    openBoard(5, 2, 5000);
    EXPECT_EQ(placeOf(1), "medal");
    EXPECT_EQ(placeOf(3), "medal");
    EXPECT_EQ(placeOf(4), "4");
    EXPECT_EQ(backgroundOf(2), "data/endless/rankRow2Own.png");
    EXPECT_EQ(backgroundOf(4), "data/endless/rankRow.png");
    const auto* title = dynamic_cast<const Label*>(ScreenReader::find("rank#2/rankName").front());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->style().color, (Color{98, 255, 106}));

    // Nobody has played this week: the medals stand all the same.
    openBoard(5, 1, 0);
    EXPECT_EQ(placeOf(1), "medal");
    EXPECT_EQ(placeOf(3), "medal");
    EXPECT_EQ(nameOf(1), "自己");
}

TEST_F(EndlessLobby, TheBoardStopsAtItsEndsAndWhereTheFingerLetsGo) {
    // Four rows fit: a drag moves nothing, not even while it lasts.
    openBoard(4, 1, 100);
    EXPECT_EQ(dragBoard(150), 0);

    // A long board follows the finger and does not glide on after it.
    openBoard(16, 1, 100);
    const double held = dragBoard(150);
    EXPECT_GT(held, 100);
    rig.advance(1);
    EXPECT_EQ(board().offset(), held);

    // Past its end it stops hard.
    dragBoard(2000);
    EXPECT_EQ(board().offset(), board().highest());
}

// Five rows hold the board by two marks 2 px apart, one past its start and one short of its end, which cross: the
// board goes to the first when it is short of it, else to the second, while the finger moves and again on release.
TEST_F(EndlessLobby, FiveRowsSwingBetweenTheirTwoMarks) {
    openBoard(5, 1, 100);
    EXPECT_EQ(dragBoard(-60), 2);
    EXPECT_EQ(board().offset(), 0);
    EXPECT_EQ(dragBoard(60), 0);
    EXPECT_EQ(board().offset(), 2);
}

// A press that lifts within 20 px of where it came down opens the row that was under the press point, wherever it
// went in between and wherever it lifts; one that lifts further away opens none.
TEST_F(EndlessLobby, ARowOpensByThePressPoint) {
    openBoard(16, 1, 100);
    const Node& second = *ScreenReader::find("rank#2/rankTap").front();
    // Near the top of the second row's tap area, lifting on the first row's.
    const Vec2 press = second.node2scene({second.width() / 2, second.height() - 2});
    const auto stroke = [&](Vec2 lift) {
        engine().touch(TouchPhase::began, press);
        rig.step();
        for (const Vec2 at : {press + Vec2{0, 30}, press + Vec2{0, 60}, lift}) {
            engine().touch(TouchPhase::moved, at);
            rig.step();
        }
        engine().touch(TouchPhase::ended, lift);
        journey.play("wait 1");
    };
    stroke(press + Vec2{0, 19});
    EXPECT_EQ(ScreenReader::find("rankDetail").size(), 1U);
    EXPECT_FALSE(ScreenReader::find("rankDetail/好友2").empty());
    journey.play("tap close \n wait 1");

    stroke(press + Vec2{0, 21});
    EXPECT_TRUE(ScreenReader::find("rankDetail").empty());

    // The row's tap area reaches a little past 550 px from the list's left edge, where taps no longer count.
    const Node& rows = board().content();
    for (const auto& [x, opens] : {std::pair{545.0, true}, std::pair{552.0, false}}) {
        SCOPED_TRACE(x);
        const Vec2 at = rows.node2scene({x, rows.scene2node(second.node2scene(second.bounds().center())).y});
        ASSERT_TRUE(second.hitTest(at));
        engine().touch(TouchPhase::began, at);
        rig.step();
        engine().touch(TouchPhase::ended, at);
        journey.play("wait 1");
        EXPECT_EQ(ScreenReader::find("rankDetail").size(), opens ? 1U : 0U);
        if (opens) journey.play("tap close \n wait 1");
    }
}

}  // namespace
}  // namespace ms
