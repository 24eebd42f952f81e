#include <gmock/gmock.h>

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/scenes/shared/GoodsIco.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Audio.h"

namespace ms {
namespace {

/// The armour's upgrade screen, with its level far below the first gate that fails.
class PartsUpgrade : public testing::Test {
protected:
    void enter(const std::string& grants) {
        journey.play("admin skip-tutorial \n admin unlock-all \n admin clear 40 \n" + grants +
                     "admin set gold 5000 \n login 孙伯符 \n until scene MainScene \n tap base \n"
                     "until scene MotherShipUpgradeScene \n tap unit1 \n until scene PartsUpgradeScene \n wait 1");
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

// A single unit dropped into a slot goes in silently; lifting it back out sounds.
TEST_F(PartsUpgrade, ADropFromTheGridIsSilent) {
    enter("admin grant yt_1x_02 1 \n");
    const int before = asked("dragPutdown");
    journey.play("drag material1 slot1 \n wait 1");
    EXPECT_TRUE(dynamic_cast<const GoodsIco*>(node("slot1").children().front()->children().front()));
    EXPECT_EQ(asked("dragPutdown"), before);
    journey.play("drag slot1 slot2 \n wait 1");
    EXPECT_EQ(asked("dragPutdown"), before + 1);
}

// A fed material is a named compact cell: its star row hangs 10 below the frame, clear of the count badge.
TEST_F(PartsUpgrade, AFedMaterialsStarsHangTenBelowItsFrame) {
    enter("admin grant yt_1x_02 1 \n");
    journey.play("drag material1 slot1 \n wait 1");
    const Node& icon = *node("slot1").children().front()->children().front();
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
    ASSERT_TRUE(frame && stars && !stars->children().empty());
    const double scale = icon.boundsInScene().height / icon.height();
    const double starMiddle = stars->children().front()->boundsInScene().center().y;
    const double gap = (frame->boundsInScene().y - starMiddle) / scale;
    EXPECT_NEAR(gap, 10, 0.5);
}

}  // namespace
}  // namespace ms
