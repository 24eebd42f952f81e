#include <gmock/gmock.h>

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/db/TextRows.h"
#include "app/scenes/shared/GoodsIco.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Audio.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

/// The armour's upgrade screen, with its level far below the first gate that fails.
class PartsUpgrade : public testing::Test {
protected:
    void enter(const std::string& grants, int cleared = 40) {
        journey.play(fmt::format("admin skip-tutorial \n admin unlock-all \n admin clear {} \n", cleared) + grants +
                     "admin set gold 5000 \n login 孙伯符 \n until scene MainScene \n tap base \n"
                     "until scene MotherShipUpgradeScene \n tap unit1 \n until scene PartsUpgradeScene \n wait 1");
    }
    /// The grid's cell that shows that material.
    std::string cellOf(const std::string& code) {
        for (int cell = 1;; ++cell) {
            const std::string name = "material" + std::to_string(cell);
            const auto* icon = dynamic_cast<const GoodsIco*>(app.scene().find(name));
            if (!icon) return "no cell of " + code;
            if (icon->reward().code == code) return name;
        }
    }
    bool shown(const std::string& name) {
        const Node* found = app.scene().find(name);
        return found && found->visible();
    }
    Node& node(const std::string& name) {
        Node* found = app.scene().find(name);
        EXPECT_TRUE(found) << name;
        return *found;
    }
    int asked(const char* key) const { return engine().audio().timesPlayed(app.db().musicData->path("bag", key)); }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// An empty slot is its hint picture alone; the cost reads in white.
TEST_F(PartsUpgrade, EmptySlotsShowOnlyTheirHintAndAnEmptyGridSaysNothing) {
    enter("");
    for (const char* name : {"slot1", "slot2", "slot3"}) {
        Node& slot = node(name);
        EXPECT_FALSE(dynamic_cast<Button*>(&slot)) << name;
        const auto* hint = dynamic_cast<const Sprite*>(slot.children().front()->children().front());
        ASSERT_TRUE(hint && hint->picture()) << name;
        EXPECT_EQ(hint->picture()->path, "data/intensify/putInMaterial.png");
    }
    EXPECT_EQ(static_cast<Label&>(node("cost")).style().color, Color::white());
    journey.play("expect no text 没有可用的材料");
}

// The precious whetstones go in after the mothership's own stacks, and each filled slot sounds.
TEST_F(PartsUpgrade, AutoFillTakesLowerTypesAfterTheHighestAndSoundsForEachSlot) {
    enter("admin grant yt_1x_02 1 \n admin grant mujian_1x_01 1 \n admin grant qh_1x_02 5 \n");
    const int before = asked("auto");
    journey.play("tap autoAdd");
    EXPECT_EQ(asked("auto"), before + 3);
    for (const char* name : {"slot1", "slot2", "slot3"}) {
        const Node& holder = *node(name).children().front();
        EXPECT_TRUE(dynamic_cast<const GoodsIco*>(holder.children().front())) << name;
    }
}

// The grid takes the dialog layout: cells 127 apart, and a tapped stack's details in a dialog, its cell framed as
// selected until the dialog closes.
TEST_F(PartsUpgrade, TheGridUsesTheDialogLayoutAndFramesTheCellWhoseDetailsShow) {
    enter("admin grant yt_1x_02 1 \n admin grant cl_tiekuai 3 \n");
    const Node& first = node("material1");
    EXPECT_DOUBLE_EQ(node("material2").boundsInScene().center().x - first.boundsInScene().center().x, 127);
    const auto framed = [&] {
        std::vector<const Node*> open{&first};
        while (!open.empty()) {
            const auto* at = open.back();
            open.pop_back();
            const auto* sprite = dynamic_cast<const Sprite*>(at);
            if (sprite && sprite->picture() && sprite->picture()->path == "data/common/hero_icon_select.png")
                return true;
            for (const Node* child : at->children()) open.push_back(child);
        }
        return false;
    };
    journey.play("tap material1 \n wait 1");
    EXPECT_TRUE(shown("goodsDetail"));
    EXPECT_TRUE(framed());
    journey.play("tap dialog/close \n wait 1");
    EXPECT_FALSE(shown("goodsDetail"));
    EXPECT_FALSE(framed());
}

// A single unit dropped into a slot goes in at once and sounds, as does a stack lifted back out; a stack of several
// asks how many first and the popup's put-in is silent.
TEST_F(PartsUpgrade, ADropPlacedAtOnceSoundsAndOneThatAsksDoesNot) {
    enter("admin grant yt_1x_02 1 \n admin grant mujian_1x_01 3 \n");
    const int before = asked("dragPutdown");
    journey.play(fmt::format("drag {} slot1 \n wait 1", cellOf("yt_1x_02")));
    EXPECT_TRUE(dynamic_cast<const GoodsIco*>(node("slot1").children().front()->children().front()));
    EXPECT_EQ(asked("dragPutdown"), before + 1);
    journey.play("drag slot1 slot2 \n wait 1");
    EXPECT_EQ(asked("dragPutdown"), before + 2);
    journey.play(fmt::format("drag {} slot3 \n wait 1 \n tap putIn \n wait 1", cellOf("mujian_1x_01")));
    EXPECT_TRUE(dynamic_cast<const GoodsIco*>(node("slot3").children().front()->children().front()));
    EXPECT_EQ(asked("dragPutdown"), before + 2);
}

// Only the bag writes its cells' names at 20.
TEST_F(PartsUpgrade, TheGridNamesItsCellsAtEighteen) {
    enter("admin grant yt_1x_02 1 \n");
    const auto* icon = dynamic_cast<const GoodsIco*>(&node("material1"));
    ASSERT_TRUE(icon);
    const Label* name = nullptr;
    for (const Label* label : allUnder<Label>(*icon)) {
        if (label->text() == app.db().material.at("yt_1x_02").name) name = label;
    }
    ASSERT_TRUE(name);
    EXPECT_EQ(name->style().size, 18);
}

// After an upgrade the grid keeps its cells in their order and shows the counts left: two of four fed leave the
// meteorites before the debris, though a grid built now would put the larger stack first.
TEST_F(PartsUpgrade, AnUpgradeRefreshesTheGridInItsOrder) {
    enter("admin grant yt_1x_02 4 \n admin grant mujian_1x_01 3 \n");
    ASSERT_EQ(cellOf("yt_1x_02"), "material1");
    journey.play("drag material1 slot1 \n wait 1");
    const Vec2 knob = node("knob").boundsInScene().center();
    engine().touch(TouchPhase::began, knob, 0);
    rig.step();
    engine().touch(TouchPhase::moved, knob - Vec2{180, 0}, 0);
    rig.step();
    engine().touch(TouchPhase::ended, knob - Vec2{180, 0}, 0);
    rig.step();
    journey.play("expect text 2 \n tap putIn \n wait 1 \n tap upgrade \n wait 3");
    EXPECT_EQ(cellOf("yt_1x_02"), "material1");
    EXPECT_EQ(cellOf("mujian_1x_01"), "material2");
    const auto* icon = dynamic_cast<const GoodsIco*>(&node("material1"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->reward().count, 2);
}

/// How far below its frame's lower edge the cell's star row stands, in the cell's own pixels.
double starGap(const Node& icon) {
    const Sprite* frame = nullptr;
    const StarRow* stars = nullptr;
    std::vector<const Node*> open{&icon};
    while (!open.empty()) {
        const Node* at = open.back();
        open.pop_back();
        if (const auto* sprite = dynamic_cast<const Sprite*>(at);
            sprite && sprite->picture() && sprite->picture()->path.starts_with("data/common/equipBg"))
            frame = sprite;
        if (const auto* row = dynamic_cast<const StarRow*>(at)) stars = row;
        for (const Node* child : at->children()) open.push_back(child);
    }
    if (!frame || !stars || stars->children().empty()) return -1;
    const double scale = icon.boundsInScene().height / icon.height();
    const double starMiddle = stars->children().front()->boundsInScene().center().y;
    return (frame->boundsInScene().y - starMiddle) / scale;
}

// A fed material and the icon dragged out of the grid are named compact cells: their star rows hang 10 below the
// frame, clear of the count badge. The icon lifted out of a slot is nameless and badgeless, its stars 7 below.
TEST_F(PartsUpgrade, FedAndDraggedMaterialsHangTheirStarsTenBelowTheFrameAndALiftedOneSeven) {
    enter("admin grant yt_1x_02 1 \n");
    const Vec2 from = node("material1").boundsInScene().center();
    engine().touch(TouchPhase::began, from, 0);
    rig.step();
    engine().touch(TouchPhase::moved, from + Vec2{40, 0}, 0);
    rig.step();
    EXPECT_NEAR(starGap(node("dragIcon")), 10, 0.5) << "dragged";
    engine().touch(TouchPhase::cancelled, from + Vec2{40, 0}, 0);
    rig.step();

    journey.play("drag material1 slot1 \n wait 1");
    EXPECT_NEAR(starGap(*node("slot1").children().front()->children().front()), 10, 0.5) << "fed";

    const Vec2 slot = node("slot1").boundsInScene().center();
    engine().touch(TouchPhase::began, slot, 0);
    rig.step();
    EXPECT_NEAR(starGap(node("dragIcon")), 7, 0.5) << "lifted";
    engine().touch(TouchPhase::cancelled, slot, 0);
    rig.step();
}

// The panel's state waits for the end of the level-up display, and then reads the slots as the player left them: exp
// that runs into level 11, whose gate wants 20 stages, blocks it though level 10 would open.
TEST_F(PartsUpgrade, SlotsFilledDuringTheLevelUpDecideTheStateAtItsEnd) {
    enter("admin grant yt_2x_02 1 \n admin grant jl_liubei 1 \n admin grant yt_1x_02 1 \n", 13);
    journey.play(
        fmt::format("drag {} slot1 \n drag {} slot2 \n tap upgrade \n until user bases/mother_01/values/0/lv = 8",
                    cellOf("yt_2x_02"), cellOf("jl_liubei")));
    // 400 exp, and 100 more on the way: 500 runs past level 10's 459 into level 11's 510.
    journey.play("wait 1.5");
    const auto text = [this](const char* name) { return static_cast<Label&>(node(name)).text(); };
    // The slot changes the sums and the level after feeding, not the step that the left side shows.
    const Vec2 from = node(cellOf("yt_1x_02")).boundsInScene().center();
    const Vec2 to = node("slot1").boundsInScene().center();
    engine().touch(TouchPhase::began, from, 0);
    rig.step();
    engine().touch(TouchPhase::moved, to, 0);
    rig.step();
    engine().touch(TouchPhase::ended, to, 0);
    rig.step();
    ASSERT_TRUE(dynamic_cast<const GoodsIco*>(node("slot1").children().front()->children().front())) << "fed";
    const std::string afterSlot = text("nowStat");
    journey.play("wait 0.5");
    EXPECT_FALSE(shown("blocked")) << "the state holds while the levels count up";
    EXPECT_TRUE(shown("upgrade"));
    journey.play("wait 8");
    EXPECT_NE(afterSlot, text("nowStat")) << "the step on the way, not the saved level";
    EXPECT_TRUE(shown("blocked"));
    journey.play("expect text 需通关20");
    EXPECT_FALSE(shown("upgrade"));
    EXPECT_FALSE(shown("autoAdd"));
    EXPECT_FALSE(shown("nextLevel"));
}

}  // namespace
}  // namespace ms
