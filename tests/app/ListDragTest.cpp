#include <gmock/gmock.h>

#include "app/common/DragList.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/scenes/equipment/HeroPicker.h"
#include "app/scenes/friends/GiftsPanel.h"
#include "app/scenes/shipyard/RemouldPage.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/platform/Audio.h"
#include "engine/widgets/Control.h"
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
    void drag(const ScrollView& view, Vec2 by) { drag(view.node2scene(view.bounds().center()), by); }
    void drag(Vec2 from, Vec2 by) {
        const Vec2 to = from + by;
        journey.play(fmt::format("drag {} {} {} {}", from.x, from.y, to.x, to.y));
    }
    static Vec2 middleOf(const Node& node) { return node.node2scene(node.bounds().center()); }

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

// The mission board's row follows the finger from its second move; let go, it eases for 2 s to where ten of the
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

    // The board around the cards drags them as well.
    const Vec2 besideCards = row.node2scene({-10, row.height() / 2});
    drag(besideCards, {-240, 0});
    journey.play("wait 2.1");
    EXPECT_NEAR(row.offset(), 240 + 10 * 240 / 12, 1);
}

// In the strip atop a general's screen, a drag that begins and ends on one portrait shows that general, as a tap
// does, and the strip still moves under it.
TEST_F(ListDrag, ADragThatStartsAndEndsOnAPortraitOfTheStripPicksIt) {
    journey.play(
        "admin skip-tutorial \n admin clear 1 \n admin recruit-all \n login 张翼德 \n until scene MainScene \n tap "
        "gamble \n"
        "until node roster \n tap 刘备 \n until scene EnlistRisePrice \n wait 1");
    Node& strip = *app.scene().find("rollList");
    const Node& portrait = *strip.find("hero3");
    const Vec2 from = portrait.node2scene(portrait.bounds().center());
    journey.play(fmt::format("drag {} {} {} {} \n wait 1", from.x, from.y, from.x - 40, from.y + 10));
    EXPECT_TRUE(strip.find("hero3")->find("select_node")->visible());
    EXPECT_GT(dynamic_cast<const ScrollView&>(*strip.find("strip")).offset(), 0);
}

// The general picker picks, as the finger lifts, the general whose portrait is then under the point that pressed,
// dragged or not; a drag on its panel beside the portraits moves them too.
TEST_F(ListDrag, TheGeneralPickerPicksTheGeneralUnderThePressPointAfterADrag) {
    journey.play("admin skip-tutorial \n admin recruit-all \n login 甘兴霸 \n until scene MainScene");
    std::vector<int> order;
    for (const auto& [index, hero] : app.user().heros) order.push_back(index);
    ASSERT_GT(order.size(), 15u) << "rows enough to scroll";
    std::optional<int> picked;
    const auto open = [&] {
        picked.reset();
        app.showModule(std::make_unique<HeroPicker>(app, [&](int index) { picked = index; }));
        journey.play("wait 0.5");
        return middleOf(*app.scene().find("choiceHero")->find("hero1"));
    };

    const Vec2 first = open();
    drag(first, {0, 170});
    ASSERT_TRUE(picked);
    EXPECT_EQ(*picked, order[5]) << "the first of the second row has come up under the press point";

    // Pressed beside the portraits, the panel drags them, and nothing is picked.
    open();
    const Node& panel = *app.scene().find("choiceHero");
    drag(panel.node2scene({0, -225}), {0, 170});
    EXPECT_FALSE(picked);
    EXPECT_GT(list("heroes").offset(), 100);
}

// The gift popup takes a touch that ends 10 px or more from where it began, on either axis, for no tap; the list
// moves for 20 px up or down anywhere on the panel.
TEST_F(ListDrag, AGiftRowIsCollectedOnlyByATouchThatEndsWithin10Px) {
    journey.play("admin skip-tutorial \n login 诸葛亮 \n until scene MainScene");
    std::vector<msg::GasGift> gifts;
    for (int i = 1; i <= 6; ++i) gifts.push_back({"nobody" + std::to_string(i), "无名", 1, ""});
    // Nobody sent these, so a collection comes back refused with the server's word.
    const std::string refused = "这份能量已经领取过了";
    app.showModule(std::make_unique<GiftsPanel>(app, app.scene(), gifts, [] {}));
    journey.play("wait 0.5");
    const Vec2 row = middleOf(*app.scene().find("collectOne"));

    for (const Vec2 by : {Vec2{10, 0}, Vec2{0, -10}, Vec2{12, 12}}) {
        drag(row, by);
        journey.play("wait 1 \n expect no text " + refused);
    }
    drag(row, {9, -9});
    journey.play(fmt::format("until text {} \n tap ok", refused));

    ScrollView& rows = list("gifts");
    const Vec2 belowRows = rows.node2scene({40, -30});
    drag(belowRows, {0, 19});
    EXPECT_EQ(rows.offset(), 0);
    drag(belowRows, {0, 180});
    EXPECT_GT(rows.offset(), 50);
}

// The gift popup's hint of rows below is worked out when a touch ends, not while the list moves; three rows at
// opening never show it.
TEST_F(ListDrag, TheGiftHintChangesOnlyWhenATouchEnds) {
    journey.play("admin skip-tutorial \n login 诸葛亮 \n until scene MainScene");
    for (const int count : {6, 3}) {
        SCOPED_TRACE(count);
        std::vector<msg::GasGift> gifts;
        for (int i = 1; i <= count; ++i) gifts.push_back({"nobody" + std::to_string(i), "无名", 1, ""});
        app.showModule(std::make_unique<GiftsPanel>(app, app.scene(), gifts, [] {}));
        journey.play("wait 0.5");
        const auto hinted = [this] { return !ScreenReader::find("moreBelow").empty(); };
        EXPECT_EQ(hinted(), count > 3);
        if (count <= 3) break;
        ScrollView& rows = list("gifts");
        const Vec2 from = middleOf(rows);
        engine().touch(TouchPhase::began, from);
        rig.step();
        for (double y = 15; y <= 600; y += 15) {
            engine().touch(TouchPhase::moved, from + Vec2{0, y});
            rig.step();
        }
        ASSERT_EQ(rows.offset(), rows.maxOffset());
        EXPECT_TRUE(hinted());
        engine().touch(TouchPhase::ended, from + Vec2{0, 600});
        rig.step();
        EXPECT_FALSE(hinted());
        app.scene().find("gifts")->parent()->remove();
        journey.play("wait 0.5");
    }
}

// The head picker's window is 359 high, 42 above the panel's bottom: three rows of portraits fill it, the first with
// its middles 337 above that bottom. Let go far on, the last row rests with its middles 111 above it.
TEST_F(ListDrag, TheHeadPickerShowsThreeRowsAndRestsItsLastRowAboveTheWindowsBottom) {
    journey.play(
        "admin skip-tutorial \n login 赵子龙 \n until scene MainScene \n open GeniusScene \n until scene GeniusScene \n"
        "tap changeHead \n until node heads \n wait 1");
    ScrollView& heads = list("heads");
    const Node& panel = *heads.parent();
    const auto heightOnPanel = [&](const Node& node) { return panel.scene2node(middleOf(node)).y + 427.0 / 2; };
    EXPECT_EQ(heads.height(), 359);
    EXPECT_NEAR(panel.scene2node(heads.node2scene({0, 0})).y + 427.0 / 2, 42, 0.5);
    const std::vector<Node*> portraits = ScreenReader::find("portrait");
    ASSERT_GT(portraits.size(), 20u);
    EXPECT_NEAR(heightOnPanel(*portraits.front()), 337, 0.5);
    EXPECT_NEAR(heightOnPanel(*portraits[10]), 337 - 2 * 123, 0.5) << "the third row is in the window too";

    // Off its start on both axes, or it is a tap on the portrait it began on.
    for (int pull = 0; pull < 6; ++pull) drag(heads, {3, 300});
    EXPECT_EQ(heads.offset(), heads.highest());
    EXPECT_NEAR(heightOnPanel(*portraits.back()), 111, 0.5);
}

// The slot panel's rows drag from anywhere on its box, also from the band above their window.
TEST_F(ListDrag, TheSlotPanelDragsItsRowsFromTheBoxAboveTheirWindow) {
    journey.play(
        "admin skip-tutorial \n admin wear dao_w_1 1 \n admin grant dao_w_1 4 \n login 马孟起 \n"
        "until scene MainScene \n tap equipBox \n until scene HeroEquipScene \n tap hero1/slot1 \n tap change \n"
        "until node equipBar \n wait 1");
    ScrollView* rows = nullptr;
    for (Node* node = app.scene().find("equipBar")->find("candidate"); node && !rows; node = node->parent())
        rows = dynamic_cast<ScrollView*>(node);
    ASSERT_NE(rows, nullptr);
    ASSERT_GT(rows->maxOffset(), 0);
    const Rect window = rows->boundsInScene();
    const Vec2 above{window.center().x, window.top() + 20};
    ASSERT_FALSE(rows->hitTest(above));
    drag(above, {0, 120});
    EXPECT_GT(rows->offset(), 0);
}

// The head picker's list drags from anywhere on itself, also where it reaches outside its window.
TEST_F(ListDrag, TheHeadPickerDragsFromItsRowsBelowTheWindow) {
    journey.play(
        "admin skip-tutorial \n login 赵子龙 \n until scene MainScene \n open GeniusScene \n until scene GeniusScene \n"
        "tap changeHead \n until node heads \n wait 1");
    ScrollView& heads = list("heads");
    const Vec2 below = heads.node2scene({heads.width() / 2, -40});
    ASSERT_FALSE(heads.hitTest(below));
    const double before = heads.offset();
    drag(below, {2, 100});
    EXPECT_NE(heads.offset(), before);
}

// A unit's variant strip, with five tiles where the shipped units have three: a drag moves it with the finger and the
// release puts it back between its ends; a tap still picks a tile; three tiles never move.
TEST_F(ListDrag, TheVariantStripFollowsADragOfMoreThanThreeTilesAndClampsItOnRelease) {
    journey.play("admin skip-tutorial \n login 孙仲谋 \n until scene MainScene");
    const auto stripOf = [&](int tiles, std::vector<int>& tapped) -> DragList& {
        DragList& strip = addVariantStrip(app.scene());
        strip.at(340, 200).atZ(1000);
        for (int tile = 1; tile <= tiles; ++tile) {
            strip.append<Control>(190, 240).onTap([&tapped, tile] { tapped.push_back(tile); });
        }
        return strip;
    };
    std::vector<int> tapped;
    DragList& five = stripOf(5, tapped);
    EXPECT_EQ(five.maxOffset(), 400);
    drag({640, 320}, {-150, 0});
    EXPECT_EQ(five.offset(), 150) << "it follows the whole travel";
    drag({640, 320}, {-600, 0});
    EXPECT_EQ(five.offset(), 400) << "held at its end";
    drag({440, 320}, {800, 0});
    EXPECT_EQ(five.offset(), 0) << "held at its start";
    EXPECT_THAT(tapped, testing::IsEmpty()) << "a drag picks nothing";
    journey.play("tap 640 320");
    EXPECT_THAT(tapped, testing::ElementsAre(2));
    five.remove();

    tapped.clear();
    DragList& three = stripOf(3, tapped);
    drag({640, 320}, {-150, 0});
    EXPECT_EQ(three.offset(), 0);
}

}  // namespace
}  // namespace ms
