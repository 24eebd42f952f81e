#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/widgets/ScrollView.h"

namespace ms {
namespace {

/// Lists dragged by a finger, on the screens whose lists answer it each in their own way.
class ListDrag : public testing::Test {
protected:
    ScrollView& list(const char* name) {
        auto* view = dynamic_cast<ScrollView*>(app.scene().find(name));
        if (!view) throw std::runtime_error(std::string("no list called ") + name);
        return *view;
    }

    /// A drag from the middle of a list, by so much on each axis.
    void drag(const ScrollView& view, Vec2 by) {
        const Vec2 from = view.node2scene(view.bounds().center());
        const Vec2 to = from + by;
        journey.play(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// The generals' hall holds every general of the game: its cards stay put for a drag under 20 px, follow a longer
// one, and are put back on release no further than 4 px below their start or their rows' height less 431 above it.
TEST_F(ListDrag, TheGeneralsHallMovesItsCardsOnlyPast20PxAndPutsThemBackOnRelease) {
    journey.play("admin skip-tutorial \n login 张翼德 \n until scene MainScene \n tap gamble \n until node roster");
    ScrollView& roster = list("roster");
    ASSERT_GT(roster.maxOffset(), 300) << "the all tab is long enough to scroll";

    drag(roster, {12, 15});
    EXPECT_EQ(roster.offset(), 0);
    drag(roster, {0, 150});
    EXPECT_GT(roster.offset(), 100);
    EXPECT_LT(roster.offset(), 150) << "it follows from where the drag began";
    drag(roster, {0, -400});
    EXPECT_EQ(roster.offset(), roster.lowest());
    EXPECT_EQ(roster.lowest(), -4);
    for (int i = 0; i < 6; ++i) drag(roster, {0, 400});
    EXPECT_EQ(roster.offset(), roster.highest());

    // The repair tab holds one general, in one row: nothing moves.
    journey.play("tap 维修 \n wait 0.5");
    drag(list("roster"), {0, 150});
    EXPECT_EQ(list("roster").offset(), 0);
}

// The mission board's row follows the finger from the first touch; let go, it eases for 2 s to where ten of the
// finger's last steps carry it, and the board sounds its page turn.
TEST_F(ListDrag, TheMissionBoardFlingsItsRowAndSoundsOnRelease) {
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n admin level 20 \n login 黄汉升 \n until scene MainScene \n"
        "tap missions \n until node mission \n wait 2");
    ScrollView& row = list("missions");
    ASSERT_GT(row.highest(), 600) << "more cards than the view holds";
    const std::string turn = app.db().musicData->path("task", "change");
    const int before = engine().audio().timesPlayed(turn);

    // The journey's finger goes in twelve equal steps, rests before it lifts, and waits half a second after.
    drag(row, {-240, 0});
    EXPECT_EQ(engine().audio().timesPlayed(turn), before + 1);
    EXPECT_GT(row.offset(), 240 + 100);
    EXPECT_LT(row.offset(), 240 + 190) << "still on its way";
    journey.play("wait 1.6");
    EXPECT_NEAR(row.offset(), 240 + 10 * 240 / 12, 1);

    // A fling past the first card comes back to it.
    drag(row, {600, 0});
    journey.play("wait 2.1");
    EXPECT_EQ(row.offset(), 0);
    EXPECT_EQ(engine().audio().timesPlayed(turn), before + 2);
}

// In the strip atop a general's screen, a drag that begins and ends on one portrait shows that general, as a tap
// does, and the strip still moves under it.
TEST_F(ListDrag, ADragThatStartsAndEndsOnAPortraitOfTheStripPicksIt) {
    journey.play(
        "admin skip-tutorial \n admin recruit-all \n login 张翼德 \n until scene MainScene \n tap gamble \n"
        "until node roster \n tap 刘备 \n until scene EnlistRisePrice \n wait 1");
    Node& strip = *app.scene().find("rollList");
    const Node& portrait = *strip.find("hero3");
    const Vec2 from = portrait.node2scene(portrait.bounds().center());
    journey.play(fmt::format("drag {} {} {} {} \n wait 1", from.x, from.y, from.x - 40, from.y + 10));
    EXPECT_TRUE(strip.find("hero3")->find("select_node")->visible());
    EXPECT_GT(dynamic_cast<const ScrollView&>(*strip.find("strip")).offset(), 0);
}

}  // namespace
}  // namespace ms
