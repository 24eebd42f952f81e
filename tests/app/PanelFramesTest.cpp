/*
 * Checks how panels sit over their screens: the depth of their dim layer, what they cover, where
 * their parts stand and whether closing them plays a sound. The fixture finds nodes by name in the
 * current scene and counts plays of the close sound. Tests first play a journey until the panel
 * shows, then measure it. The sound tests read the count just before the closing tap and again
 * after it, so only the difference matters.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/platform/Audio.h"

namespace ms {
namespace {

// Serves the plain tests here directly and the table of silent closes through `SilentClose`.
class PanelFrames : public testing::Test {
protected:
    // Throws instead of returning null, so callers can use the reference at once; a missing panel
    // fails the test with its name in the message.
    Node& shown(const char* name) {
        Node* node = rig.app().scene().find(name);
        if (!node) throw Error("{} is not shown", name);
        return *node;
    }
    /// The depth of the layer that dims the screen under the panel.
    int depthOf(const char* panel) { return shown(panel).parent()->z(); }
    // A running total that may include closes made on the way to the panel. Compare two readings,
    // never one with a fixed number.
    int closeSounds() { return engine().audio().timesPlayed(rig.app().db().musicData->path("common", "close")); }

    // Must stay above `journey`, whose initialiser uses it.
    Rig rig;
    Journey journey{rig};
};

// The growth panels dim the general's screen at their own depths, over the screen's own widgets.
TEST_F(PanelFrames, TheGrowthPanelsDimTheGeneralsScreenAtTheirDepths) {
    journey.play(
        "admin skip-tutorial \n admin clear 1 \n admin grant jl_zhangfei 20 \n login 张翼德 \n until scene MainScene "
        "\n tap gamble \n"
        "until scene EnlistScene \n tap owned \n until scene EnlistRisePrice \n tap levelUp \n until node heroUpgrade");
    EXPECT_EQ(depthOf("heroUpgrade"), 30);
    // The depth alone doesn't show what ends up on top, so the drawing order against a widget of
    // the screen is checked too.
    EXPECT_TRUE(ScreenReader::drawnAbove(shown("heroUpgrade"), shown("rollList")));
    // The first panel must be gone before `starUp` is tapped, as its layer lies over the screen's
    // widgets.
    journey.play("tap heroUpgrade/close \n until no node heroUpgrade \n tap starUp \n until node upgradeStar");
    EXPECT_EQ(depthOf("upgradeStar"), 100);
    EXPECT_TRUE(ScreenReader::drawnAbove(shown("upgradeStar"), shown("rollList")));
}

// The slot panel dims its screen at depth 30, top bar and all, and its close button sounds as it closes.
TEST_F(PanelFrames, TheSlotPanelCoversTheTopBarOfItsScreen) {
    journey.play(
        "admin skip-tutorial \n admin class 4 \n admin wear zhujiang_h_2 3 \n admin grant zhujiang_h_1 \n login 孙仲谋 "
        "\n"
        "until scene MainScene \n tap equipBox \n until scene HeroEquipScene \n tap hero1/slot3 \n tap change \n"
        "until node equipBar");
    EXPECT_EQ(depthOf("equipBar"), 30);
    EXPECT_TRUE(ScreenReader::drawnAbove(shown("equipBar"), shown("top")));
    // Being drawn on top isn't enough: while the panel is open, a touch must not get through to
    // this button either.
    EXPECT_ANY_THROW(ScreenReader::reachable("buyEnergy"));
    // Read once the panel is open, so that sounds from the way there don't count.
    const int before = closeSounds();
    journey.play("tap equipBar/close \n until no node equipBar");
    // Exactly one more: silence fails, and so does a sound played twice.
    EXPECT_EQ(closeSounds(), before + 1);
}

// The mine's picker lays its plate, bag and buttons straight on the dim, its close button in the screen's corner.
TEST_F(PanelFrames, TheMinePickerHasNoBoardOfItsOwn) {
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n login 黄承彦 \n until scene MainScene \n tap goldHole \n"
        "until scene GoldHoleScene \n tap dispatch \n until node heroSelect \n wait 1");
    // Looks at the direct children, where a backing board would lie beside the plate and the
    // buttons.
    for (const Node* child : shown("heroSelect").children()) EXPECT_FALSE(dynamic_cast<const Board*>(child));
    const Vec2 close = ScreenReader::placeOf(*shown("heroSelect").find("close"));
    // Scene coordinates grow to the right and upwards, so being within 100 of both far edges means
    // the top right corner.
    EXPECT_GT(close.x, screen::width - 100);
    EXPECT_GT(close.y, screen::height - 100);
}

// One panel and its close button. `name` is used unchanged as the test's name, so it can hold no
// spaces; `setUp` has to end with the panel showing.
struct SilentCase {
    const char* name;
    const char* setUp;
    const char* close;
};

// `PanelFrames` is already a `testing::Test`, so only the parameter interface is added;
// `TestWithParam` would bring in a second `Test` base.
class SilentClose : public PanelFrames, public testing::WithParamInterface<SilentCase> {};

// A frame whose close button only removes it closes in silence.
TEST_P(SilentClose, ClosesThatOnlyRemoveAPanelAreSilent) {
    journey.play(GetParam().setUp);
    // Taken after the set-up, whose own taps may have played the sound.
    const int before = closeSounds();
    // The added second gives a sound that starts late the time to be counted.
    journey.play(fmt::format("tap {} \n wait 1", GetParam().close));
    EXPECT_EQ(closeSounds(), before);
}

// `close` may be a bare name or a path: `rewards/close` means the button inside `rewards`,
// whichever other frames are open.
INSTANTIATE_TEST_SUITE_P(
    Frames, SilentClose,
    testing::Values(
        SilentCase{"giftCode",
                   "admin skip-tutorial \n login 刘玄德 \n until scene MainScene \n tap gift \n until node giftCode",
                   "close"},
        SilentCase{"giftRewards",
                   "admin gift-code Spring2026Gift01 gold 100 \n admin skip-tutorial \n login 刘玄德 \n"
                   "until scene MainScene \n tap gift \n tap giftCode \n type Spring2026Gift01 \n tap exchange \n"
                   "until node rewards",
                   "rewards/close"},
        SilentCase{"minePicker",
                   "admin skip-tutorial \n admin unlock-all \n login 黄承彦 \n until scene MainScene \n tap goldHole \n"
                   "until scene GoldHoleScene \n tap dispatch \n until node heroSelect",
                   "heroSelect/close"},
        SilentCase{"arenaRanking",
                   "admin skip-tutorial \n admin unlock-all \n login 孙尚香 \n until scene MainScene \n"
                   "drag 900 300 100 300 \n wait 3 \n tap secongNoNone \n until scene UnparalleledReadyScene \n"
                   "tap ranking \n until node rankingList",
                   "rankingList/close"},
        SilentCase{"expeditionGuard",
                   "admin skip-tutorial \n admin unlock-all \n login 姜伯约 \n until scene MainScene \n"
                   "tap expedition \n until scene ExpeditionScene \n tap stage1/guard \n until node guardPopup",
                   "guardPopup/close"},
        SilentCase{"mailText",
                   "admin skip-tutorial \n admin mail 100 0 5 \n login 诸葛亮 \n until scene MainScene \n tap mail \n"
                   "until node mailRow \n tap mailTap \n until node mailText",
                   "close"}),
    [](const testing::TestParamInfo<SilentCase>& info) { return std::string(info.param.name); });

// The expedition's rules scroll in a list as wide as their panel, and their lines keep clear of its rim.
TEST_F(PanelFrames, TheExpeditionRulesListIsAsWideAsItsPanel) {
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n login 姜伯约 \n until scene MainScene \n tap expedition \n"
        "until scene ExpeditionScene \n tap rules \n until node rulesPanel \n wait 1");
    // The lookup starts at the panel, so a `rules` node elsewhere on the screen isn't measured by
    // mistake.
    const Rect list = shown("rulesPanel").find("rules")->boundsInScene();
    EXPECT_DOUBLE_EQ(list.width, 430);
    // Finds the rule by its text; `at(0)` throws if no such line shows, where `[0]` would be
    // undefined.
    const Rect lines = ScreenReader::find("1.每天可以北伐一次。").at(0)->boundsInScene();
    EXPECT_GT(lines.x, list.x + 20) << "clear of the rim";
    // With 20 kept free on both sides of a list 430 wide, the line has to be narrower than 390.
    EXPECT_LT(lines.x + lines.width, list.x + list.width - 20);
}

}  // namespace
}  // namespace ms
