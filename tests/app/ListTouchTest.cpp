#include <gmock/gmock.h>

#include <fmt/format.h>

#include "app/core/MyApp.h"
#include "app/scenes/mail/MailDetail.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/ScrollView.h"

namespace ms {
namespace {

/// Fingers that press, move and lift one step at a time, on lists and on what they hold.
class ListTouch : public testing::Test {
protected:
    static Vec2 middleOf(const std::string& name) {
        const Node& node = *ScreenReader::find(name).front();
        return node.node2scene(node.bounds().center());
    }
    /// The list that holds the node of that name, or that is so named.
    static ScrollView& listOf(const std::string& name) {
        for (Node* node = ScreenReader::find(name).front(); node; node = node->parent()) {
            if (auto* view = dynamic_cast<ScrollView*>(node)) return *view;
        }
        throw std::runtime_error("no list holds " + name);
    }

    void press(Vec2 at) {
        engine().touch(TouchPhase::began, at);
        rig.step();
    }
    /// In steps of at most 10 px, as a finger goes.
    void moveTo(Vec2 from, Vec2 to) {
        const int steps = std::max(1, static_cast<int>(std::ceil((to - from).length() / 10)));
        for (int step = 1; step <= steps; ++step) {
            engine().touch(TouchPhase::moved, from + (to - from) * step / steps);
            rig.step();
        }
    }
    void moveOnce(Vec2 to) {
        engine().touch(TouchPhase::moved, to);
        rig.step();
    }
    void lift(Vec2 at) {
        engine().touch(TouchPhase::ended, at);
        rig.step();
        rig.advance(0.5);
    }
    /// Down at `at`, out by `out`, back to `back` from the press, and up there.
    void outAndBack(Vec2 at, Vec2 out, Vec2 back) {
        press(at);
        moveTo(at, at + out);
        moveTo(at + out, at + back);
        lift(at + back);
    }
    /// How far the list has moved while a finger that went `by` from the list's middle is still down; it then lifts.
    double heldAfter(ScrollView& list, Vec2 by) {
        const Vec2 from = list.node2scene(list.bounds().center());
        const double before = list.offset();
        press(from);
        moveTo(from, from + by);
        const double moved = list.offset() - before;
        lift(from + by);
        return moved;
    }

    Rig rig;
    Journey journey{rig};
};

// Where a press is judged by where it lifts, a finger that went 30 px away and came back within 20 px is a tap;
// one that lifts 25 px away is none.
TEST_F(ListTouch, APressThatLiftsNearWhereItCameDownIsATapWhereverItWentBetween) {
    struct Case {
        std::string target;
        std::string open;
        std::string tapped;
        std::string untapped;
    };
    const std::string city = "admin skip-tutorial \n login 赵子龙 \n until scene MainScene \n";
    const std::vector<Case> cases{
        {"tab2", "until node tab2 \n wait 1", "until node server1", "expect no node server1"},
        {"server1", "until node tab2 \n tap tab2 \n until node server1 \n wait 1", "until no scene LoginScene",
         "expect scene LoginScene"},
        {"owned", city + "tap gamble \n until node roster \n wait 1", "until scene EnlistRisePrice",
         "expect scene EnlistScene"},
        {"tab2", city + "open RechargeScene \n until scene RechargeScene \n wait 1", "until node tab1/cover",
         "expect no node tab1/cover"},
    };
    for (const Case& c : cases) {
        for (const bool near : {false, true}) {
            SCOPED_TRACE(c.open + (near ? ", lifted near" : ", lifted away"));
            rig.restart();
            if (!c.open.starts_with("admin")) {
                rig.app().session().road().login("tester", LoginPlatform::vorn, "access", "refresh");
            }
            journey.play(c.open);
            outAndBack(middleOf(c.target), {30, 0}, {near ? 5.0 : 25.0, 0});
            journey.play("wait 1");
            EXPECT_NO_THROW(journey.play(near ? c.tapped : c.untapped));
        }
    }
}

// Tabs and the notice titles take a press that lifts under 20 px from where it came down for a tap, and one that
// lifts 25 px away for none, though it lifts on the tab. The mission board's tabs go by a release on them instead.
TEST_F(ListTouch, TabsAndNoticeTitlesAreTappedByALiftWithin20Px) {
    struct Case {
        std::string open;
        std::string target;
        Vec2 along;
        std::function<bool()> tapped;
    };
    const auto chosen = [](const std::string& name) {
        return [name] { return dynamic_cast<const CheckBox&>(*ScreenReader::find(name).front()).selected(); };
    };
    const std::string city =
        "admin skip-tutorial \n admin unlock-all \n admin level 20 \n admin recruit-all \n"
        "login 孙伯符 \n until scene MainScene \n";
    const std::vector<Case> cases{
        {city + "tap gamble \n until node roster \n wait 1", "主将", {1, 0}, chosen("主将")},
        {city + "open HeroEquipScene \n until scene HeroEquipScene \n wait 1", "主将", {1, 0}, chosen("主将")},
        {city + "tap carnival \n until scene OpenServerScene \n wait 1", "group#2", {1, 0}, chosen("group#2")},
        {city + "tap notice \n until node noticeTitle \n wait 1",
         "noticeTitle",
         {0, -1},
         [] { return !ScreenReader::find("noticeBack").empty(); }},
        {city + "open HeroEquipScene \n until scene HeroEquipScene \n wait 1",
         "portrait",
         {1, 0},
         [this] { return rig.app().scene().name() == "EnlistRisePrice"; }},
    };
    for (const Case& c : cases) {
        for (const double travel : {15.0, 25.0}) {
            SCOPED_TRACE(c.open + fmt::format(", lifted {} px away", travel));
            rig.restart();
            journey.play(c.open);
            const Vec2 at = middleOf(c.target);
            press(at);
            moveTo(at, at + c.along * travel);
            lift(at + c.along * travel);
            journey.play("wait 1");
            EXPECT_EQ(c.tapped(), travel < 20);
        }
    }
}

// Lists that put their content back on release do so for every drag, even one whose finger came back near its press.
TEST_F(ListTouch, ListsPutBackOnReleaseAfterADragThatCameBackNearItsPress) {
    struct Case {
        std::string open;
        std::string list;
    };
    const std::string city =
        "admin skip-tutorial \n admin recruit-all \n admin grant dao_w_1 9 \n login 孙伯符 \n"
        "until scene MainScene \n";
    const std::vector<Case> cases{
        {city + "tap bag \n until scene BagScene \n wait 1", "goods"},
        {city + "open HeroEquipScene \n until scene HeroEquipScene \n wait 1", "heroes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        rig.restart();
        journey.play(c.open);
        ScrollView& list = listOf(c.list);
        ASSERT_GT(list.maxOffset(), 0);
        list.scrollTo(list.highest());
        // Down far enough to drag, then up past the end and back within 5 px of the press.
        outAndBack(list.node2scene(list.bounds().center()), {0, -40}, {0, 5});
        EXPECT_EQ(list.offset(), list.highest());
    }
}

// The generals' gear list is dragged from its frame too, and let go it may rest a row below its start, no further.
TEST_F(ListTouch, TheGearListDragsFromItsFrameAndRestsAtMostARowBelowItsStart) {
    journey.play(
        "admin skip-tutorial \n admin recruit-all \n login 孙伯符 \n until scene MainScene \n open HeroEquipScene \n"
        "until scene HeroEquipScene \n wait 1");
    ScrollView& list = listOf("heroes");
    const Node& frame = *ScreenReader::find("listFrame").front();
    const Vec2 from = frame.node2scene({frame.width() - 5, frame.height() / 2});
    ASSERT_FALSE(list.hitTest(from));
    press(from);
    moveTo(from, from - Vec2{0, 300});
    EXPECT_LT(list.offset(), -146);
    lift(from - Vec2{0, 300});
    EXPECT_EQ(list.offset(), -146);
}

// A press on a forge material holds from touch-down to lift: lifted within 20 px it feeds a unit, even off the cell.
TEST_F(ListTouch, AForgeMaterialFeedsOnALiftNearItsPressEvenOffTheCell) {
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n admin wear dao_w_1 1 \n admin grant qh_1x_02 10 \n"
        "admin set gold 1000 \n login 甘兴霸 \n until scene MainScene \n open EquipIntensifyScene \n"
        "until scene EquipIntensifyScene \n tap choiceHero \n tap hero1 \n tap slot1 \n expect text 未强化");
    for (int unit = 0; unit < 2; ++unit) {
        const Rect cell = ScreenReader::find("material1").front()->boundsInScene();
        const Vec2 at{cell.right() - 4, cell.y + cell.height / 2};
        press(at);
        moveTo(at, at + Vec2{15, 0});
        ASSERT_FALSE(cell.contains(at + Vec2{15, 0}));
        lift(at + Vec2{15, 0});
    }
    EXPECT_NO_THROW(journey.play("expect text +1 \n expect text 200"));
}

// The lineup's roster opens a general's card when the press is on his icon and the lift over his cell, though off
// the icon.
TEST_F(ListTouch, TheRosterOpensACardForALiftOverTheCellBesideTheIcon) {
    journey.play(
        "admin skip-tutorial \n login 刘玄德 \n until scene MainScene \n tap team \n until scene TeamScene \n wait 1");
    const Node* seated = nullptr;
    for (const Node* node : ScreenReader::find("hero")) {
        const auto* icon = dynamic_cast<const HeroIcon*>(node);
        if (icon && icon->isChecked()) seated = icon;
    }
    ASSERT_NE(seated, nullptr);
    // The icon is taken from 50 px left of its middle to 45 px right of it; its cell reaches 56 px right.
    const Vec2 middle = seated->parent()->node2scene(seated->position());
    press(middle + Vec2{44, 0});
    moveTo(middle + Vec2{44, 0}, middle + Vec2{54, 0});
    lift(middle + Vec2{54, 0});
    EXPECT_NE(rig.app().scene().find("dialog"), nullptr);
}

// The bag's cells are tapped at the press point wherever the finger lifts, unless the box scrolled.
TEST_F(ListTouch, ABagCellIsTappedWhereverTheFingerLiftsUnlessTheBoxScrolled) {
    for (const int items : {2, 9}) {
        SCOPED_TRACE(items);
        rig.restart();
        journey.play(fmt::format(
            "admin skip-tutorial \n admin grant dao_w_1 {} \n login 孙仲谋 \n until scene MainScene \n tap bag \n"
            "until scene BagScene \n wait 1 \n expect no node detailName",
            items));
        const Vec2 at = middleOf("cell2");
        press(at);
        moveTo(at, at + Vec2{0, 60});
        lift(at + Vec2{0, 60});
        EXPECT_EQ(ScreenReader::find("detailName").empty(), items == 9);
    }
}

// The mission board's row waits for a second move, then takes the finger's travel from the press; a card's claim
// keeps a touch that moved under 20 px.
TEST_F(ListTouch, TheMissionBoardFollowsFromItsSecondMoveAndKeepsASmallTouchForTheClaim) {
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n admin level 20 \n login 黄汉升 \n until scene MainScene \n"
        "tap missions \n until node mission \n wait 2");
    ScrollView& row = listOf("missions");
    ASSERT_GT(row.highest(), 600);
    const Vec2 from = row.node2scene(row.bounds().center());
    press(from);
    moveOnce(from - Vec2{30, 0});
    EXPECT_EQ(row.offset(), 0) << "the first move only marks where the row was";
    moveOnce(from - Vec2{40, 0});
    EXPECT_EQ(row.offset(), 40);
    lift(from - Vec2{40, 0});

    journey.play("wait 2.5 \n admin mission 10161 1 \n wait 2 \n tap story \n wait 1 \n tap daily \n until node claim");
    const Vec2 claim = middleOf("claim");
    outAndBack(claim, {6, 4}, {6, 4});
    EXPECT_NO_THROW(journey.play("until node rewards"));
}

// These lists let a finger go 20 px on either axis before they follow it.
TEST_F(ListTouch, MailAndVipListsFollowOnlyPast20Px) {
    struct Case {
        const char* list;
        std::function<void()> open;
        Vec2 along;
    };
    const std::vector<Case> cases{
        {"mails",
         [this] {
             journey.play(
                 "admin skip-tutorial \n admin mail 100 0 5 dao_w_1 2 cl_tiekuai 30 \n login 诸葛亮 \n"
                 "until scene MainScene \n tap mail \n until node mailRow \n wait 1");
         },
         {0, 1}},
        {"mailText",
         [this] {
             journey.play("admin skip-tutorial \n login 诸葛亮 \n until scene MainScene");
             std::string text;
             for (int line = 0; line < 30; ++line) text += "第" + std::to_string(line) + "行的邮件正文。\n";
             rig.app().showModule(std::make_unique<MailDetail>(MailEntry{.title = "长信", .content = text}));
             journey.play("wait 1");
         },
         {0, 1}},
        {"vipBox",
         [this] {
             journey.play(
                 "admin skip-tutorial \n login 诸葛亮 \n until scene MainScene \n open GeniusScene \n"
                 "until scene GeniusScene \n tap vip \n until node vipPanel \n wait 1");
         },
         {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        rig.restart();
        c.open();
        ScrollView& list = listOf(c.list);
        const Vec2 from = list.node2scene(list.bounds().center());
        press(from);
        moveTo(from, from + c.along * 15 + Vec2{12, 0});
        EXPECT_EQ(list.offset(), 0);
        moveTo(from + c.along * 15 + Vec2{12, 0}, from + c.along * 60);
        EXPECT_NE(list.offset(), 0);
        lift(from + c.along * 60);
    }
}

// The skills panel's rows stand one under the other and never move.
TEST_F(ListTouch, TheSkillsPanelsRowsDoNotScroll) {
    journey.play(
        "admin skip-tutorial \n admin clear 1 \n login 张翼德 \n until scene MainScene \n tap gamble \n until scene "
        "EnlistScene \n"
        "tap owned \n until scene EnlistRisePrice \n tap skills \n until node gunSkill \n wait 1");
    Node& first = *ScreenReader::find("skill").front();
    const Vec2 place = middleOf("skill");
    const Vec2 from = place + Vec2{-200, 0};
    press(from);
    moveTo(from, from + Vec2{0, 120});
    EXPECT_EQ(first.node2scene(first.bounds().center()), place);
    lift(from + Vec2{0, 120});
}

// The mail list follows the finger and, let go, springs back inside its ends without gliding on.
TEST_F(ListTouch, TheMailListSpringsBackAndDoesNotGlide) {
    journey.play(
        "admin skip-tutorial \n admin mail 100 0 5 dao_w_1 2 cl_tiekuai 30 \n login 诸葛亮 \n"
        "until scene MainScene \n tap mail \n until node mailRow \n wait 1");
    ScrollView& list = listOf("mails");
    ASSERT_GT(list.maxOffset(), 100);
    const Vec2 from = list.node2scene(list.bounds().center());
    // A quick flick: two big steps, and up at once.
    press(from);
    for (const double y : {40.0, 80.0}) {
        engine().touch(TouchPhase::moved, from + Vec2{0, y});
        rig.step();
    }
    engine().touch(TouchPhase::ended, from + Vec2{0, 80});
    rig.step();
    const double let = list.offset();
    EXPECT_GT(let, 0);
    rig.advance(1);
    EXPECT_EQ(list.offset(), let);

    // Pulled down past its top, it comes back to it.
    heldAfter(list, {0, -300});
    rig.advance(1);
    EXPECT_EQ(list.offset(), 0);
}

// A mail's touch area stands in the middle of its row; on a list too short to move, a touch that wanders 40 px
// and ends inside the area still opens the mail.
TEST_F(ListTouch, AMailOpensFromTheMiddleOfItsRowAfterAWanderingTouch) {
    journey.play(
        "admin skip-tutorial \n admin mail 100 0 5 \n login 诸葛亮 \n until scene MainScene \n tap mail \n"
        "until node mailRow \n wait 1");
    const Node& row = *ScreenReader::find("mailRow").front();
    const Vec2 area = middleOf("mailTap");
    EXPECT_EQ(area.x, row.node2scene(row.bounds().center()).x);
    outAndBack(area, {40, 0}, {10, 0});
    EXPECT_NO_THROW(journey.play("until node mailText"));
}

// The head picker comes to rest where the finger lifts, however far that is from its last move.
TEST_F(ListTouch, TheHeadPickerRestsWhereTheFingerLifts) {
    journey.play(
        "admin skip-tutorial \n login 赵子龙 \n until scene MainScene \n open GeniusScene \n until scene GeniusScene \n"
        "tap changeHead \n until node heads \n wait 1");
    ScrollView& heads = listOf("heads");
    const double start = heads.offset();
    const Vec2 from = heads.node2scene(heads.bounds().center()) + Vec2{3, 0};
    press(from);
    // Off on both axes, or the lift would be a tap on a head, which closes the picker.
    moveTo(from, from + Vec2{5, 100});
    lift(from + Vec2{5, 150});
    EXPECT_EQ(heads.offset(), start + 150);
}

// The heads reach below the window; a drag that begins on the strip right under it moves nothing.
TEST_F(ListTouch, TheHeadPickersStripUnderTheWindowTakesTheTouch) {
    journey.play(
        "admin skip-tutorial \n login 赵子龙 \n until scene MainScene \n open GeniusScene \n until scene GeniusScene \n"
        "tap changeHead \n until node heads \n wait 1");
    ScrollView& heads = listOf("heads");
    const double start = heads.offset();
    const Vec2 windowBottom = heads.node2scene({heads.bounds().center().x, 0});
    const Vec2 band = windowBottom - Vec2{0, 10};
    press(band);
    moveTo(band, band + Vec2{5, 100});
    lift(band + Vec2{5, 150});
    EXPECT_EQ(heads.offset(), start);
    ASSERT_NE(ScreenReader::find("heads").size(), 0u) << "still open";
}

}  // namespace
}  // namespace ms
