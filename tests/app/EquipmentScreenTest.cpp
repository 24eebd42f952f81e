#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/net/messages/System.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/assets/Picture.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Audio.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

TEST(HeroEquipScene, ARefusedSynthesisClosesTheRequiredItemPopupAndLeavesTheSlotsOpen) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n login 孙仲谋 \n until scene MainScene \n open HeroEquipScene \n"
        "until scene HeroEquipScene \n tap hero1/slot1 \n until node equipShow \n tap obtain");
    rig.app().onMsg(Message(msg::OperateResult{.wMsgID = MsgID::REQ_EQUIP_SYNTHESIS, .byType = 0}));
    journey.play("wait 1 \n expect no node equipShow \n tap hero1/slot2 \n until node equipShow");
}

TEST(HeroEquipScene, TheRequiredItemPopupClosesOnlyOnATouchThatEndsOffItsBoxAndOffThePanelBesideIt) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n login 孙仲谋 \n until scene MainScene \n open HeroEquipScene \n"
        "until scene HeroEquipScene \n tap hero1/slot1 \n until node equipShow");
    // From the dim into the box, then onto the content of the panel that slides in beside it.
    journey.play("drag 100 360 640 360 \n wait 1 \n expect node equipShow \n tap obtain \n wait 1");
    journey.play("drag 100 360 850 315 \n wait 1 \n expect node equipShow");
    // The panel's frame, off its content, is outside.
    journey.play("drag 100 360 1070 590 \n wait 1 \n expect no node equipShow");
}

TEST(HeroEquipScene, AWornItemShowsItsStarsButNotItsIntensifyLevel) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin top-gear \n login 孙仲谋 \n until scene MainScene \n open HeroEquipScene \n"
        "until scene HeroEquipScene \n wait 1 \n expect user gunEquip/0/intensifyLv = 10 \n expect no text +10");
}

// Both panels of a slot stand at their full size from their first frame; the candidates' box is the night board.
TEST(HeroEquipScene, TheSlotsPanelsAppearWithoutPoppingIn) {
    Rig rig;
    Journey journey{rig};
    const auto touchNow = [&](const char* name) {
        const Node* target = rig.app().scene().find(name);
        ASSERT_TRUE(target) << name;
        const Vec2 place = ScreenReader::placeOf(*target);
        engine().touch(TouchPhase::began, place, 0);
        rig.step();
        engine().touch(TouchPhase::ended, place, 0);
        rig.step();
    };
    journey.play(
        "admin skip-tutorial \n admin wear dao_w_1 1 \n login 孙仲谋 \n until scene MainScene \n"
        "open HeroEquipScene \n until scene HeroEquipScene \n wait 1");
    touchNow("slot2");
    const Node* popup = rig.app().scene().find("equipShow");
    ASSERT_TRUE(popup);
    EXPECT_DOUBLE_EQ(popup->scale().x, 1.0);

    journey.play("tap 20 20 \n wait 1 \n expect no node equipShow \n tap hero1/slot1 \n until node change");
    touchNow("change");
    const Node* bar = rig.app().scene().find("equipBar");
    ASSERT_TRUE(bar);
    EXPECT_DOUBLE_EQ(bar->scale().x, 1.0);
    const auto* board = dynamic_cast<const Sprite*>(bar->find("board"));
    ASSERT_TRUE(board && board->picture());
    EXPECT_EQ(board->picture()->path, "data/common/generalbg3.png");
}

// Each panel of a slot stands on a layer of its own, whole from its first frame, and goes with it at once.
TEST(HeroEquipScene, TheSlotsPanelsStandWholeAndGoAtOnce) {
    Rig rig;
    Journey journey{rig};
    const auto touchNow = [&](Vec2 place) {
        engine().touch(TouchPhase::began, place, 0);
        rig.step();
        engine().touch(TouchPhase::ended, place, 0);
        rig.step();
    };
    const auto tapNow = [&](const char* target) { touchNow(ScreenReader::placeOf(ScreenReader::reachable(target))); };
    const auto whole = [&](const char* name) {
        const Node* popup = rig.app().scene().find(name);
        ASSERT_TRUE(popup) << name;
        EXPECT_DOUBLE_EQ(popup->scale().x, 1.0) << name;
    };
    const auto gone = [&](const char* name) { EXPECT_FALSE(rig.app().scene().find(name)) << name; };
    journey.play(
        "admin skip-tutorial \n admin wear dao_w_1 1 \n admin clear 30 \n login 马孟起 \n until scene MainScene \n"
        "open HeroEquipScene \n until scene HeroEquipScene \n wait 1");
    // A slot tap dresses, whatever it opens.
    const std::string dress = rig.app().db().musicData->path("enlist", "dress");
    const int before = engine().audio().timesPlayed(dress);
    journey.play("tap hero1/slot1 \n wait 1");
    EXPECT_EQ(engine().audio().timesPlayed(dress), before + 1);
    tapNow("advanceItem");
    whole("equipAdvanced");
    tapNow("equipAdvanced/recipe/ingredient#2");
    gone("equipAdvanced");
    whole("synthesisInterface");
    touchNow({860, 590});
    gone("synthesisInterface");

    journey.play("tap hero1/slot1 \n wait 1");
    tapNow("change");
    whole("equipBar");
    // The detail dialog that opened it shrinks away first.
    journey.play("wait 0.5");
    tapNow("equipBar/close");
    gone("equipBar");

    tapNow("hero1/slot2");
    whole("equipShow");
    touchNow({20, 20});
    gone("equipShow");
}

// The intensify screen's level badge, "+10" at its widest, stays inside the rim of its item's slot.
TEST(EquipIntensifyScene, ASlotsLevelBadgeStaysInsideItsFrame) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n admin top-gear \n login 甘兴霸 \n until scene MainScene \n"
        "open EquipIntensifyScene \n until scene EquipIntensifyScene \n tap choiceHero \n tap hero1 \n wait 1");
    const Node* slot = rig.app().scene().find("slot1");
    ASSERT_TRUE(slot);
    const Rect frame = slot->boundsInScene();
    // The icon's rim, as the slot shows it.
    constexpr double kRim = 8;
    const Node& badge = *slot->find("slotLevel");
    ASSERT_FALSE(badge.children().empty());
    for (const Node* piece : badge.children()) {
        const Rect drawn = piece->boundsInScene();
        EXPECT_GE(drawn.x, frame.x + kRim);
        EXPECT_LE(drawn.top(), frame.top() - kRim);
    }
}

// The chosen general's portrait stands on the item panel at its own size.
TEST(EquipIntensifyScene, TheChosenGeneralsPortraitKeepsItsSize) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n login 甘兴霸 \n until scene MainScene \n"
        "open EquipIntensifyScene \n until scene EquipIntensifyScene \n tap choiceHero \n tap hero1 \n wait 1");
    const std::vector<const HeroIcon*> portraits = allUnder<HeroIcon>(rig.app().scene());
    ASSERT_EQ(portraits.size(), 1U) << "the picker has closed";
    EXPECT_EQ(portraits.front()->scale(), (Vec2{1, 1}));
}

// After a success the screen keeps the experience that it counted, and does not read it afresh from the record.
TEST(EquipIntensifyScene, ASuccessKeepsThePendingExperience) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n admin wear dao_w_1 1 \n admin grant qh_1x_02 30 \n"
        "admin set gold 5000 \n login 甘兴霸 \n until scene MainScene \n open EquipIntensifyScene \n"
        "until scene EquipIntensifyScene \n tap choiceHero \n tap hero1");
    // This side counts from 20 where the server counts from 0, so the answer's record differs from the count.
    rig.app().editUser().gunEquip.at(0).intensifyExp = 20;
    journey.play("tap slot1 \n tap material1 \n expect text 70/100 \n tap intensify \n wait 1");
    journey.play("expect user gunEquip/0/intensifyExp = 50 \n expect text 70/100");
}

// The synthesis screen's list window stands on the screen's background, on no board of its own.
TEST(EquipSynthesisScene, TheListStandsOnNoBoard) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n login 马孟起 \n until scene MainScene \n"
        "open EquipSynthesisScene \n until scene EquipSynthesisScene \n wait 1");
    for (const Sprite* sprite : allUnder<Sprite>(rig.app().scene())) {
        if (sprite->picture()) {
            EXPECT_NE(sprite->picture()->path, "data/kit/panel_night.png");
        }
    }
}

}  // namespace
}  // namespace ms
