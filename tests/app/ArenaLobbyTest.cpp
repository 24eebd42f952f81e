#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/platform/Audio.h"

namespace ms {
namespace {

/// The arena lobby of a player whose ranking reward is due.
class ArenaLobbyScreen : public testing::Test {
protected:
    ArenaLobbyScreen() {
        journey.play(R"(admin skip-tutorial
            admin unlock-all
            admin arena-award
            login 孙尚香
            until scene MainScene
            drag 900 300 100 300
            wait 3
            tap 800 120
            until scene UnparalleledReadyScene)");
    }

    long effects() const { return engine().audio().effectsAskedFor(); }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// The ranking and the combat log open on their replies and leave by their back buttons without a sound; the lineup
// popup opens silently as well, and only its close button sounds.
TEST_F(ArenaLobbyScreen, TheListsOpenAndCloseInSilence) {
    for (const char* list : {"ranking \n until node rankingList", "combatLog \n until node combatLogList"}) {
        const long before = effects();
        journey.play(fmt::format("tap {} \n wait 0.5 \n tap close \n wait 1", list));
        EXPECT_EQ(effects(), before) << list;
    }
    const long before = effects();
    journey.play("tap card#1 \n until node pvpDetails \n wait 0.5");
    EXPECT_EQ(effects(), before) << "lineup";
    journey.play("tap pvpDetails/close \n wait 1");
    EXPECT_EQ(effects(), before + 1);
}

// Each popup of the lobby stands on a layer of its own: whole as soon as it opens, and gone with its layer at once.
TEST_F(ArenaLobbyScreen, ItsPopupsAppearWholeAndGoAtOnce) {
    struct Case {
        const char* open;
        const char* node;
        const char* close;
    };
    for (const Case& popup :
         {Case{"ranking", "rankingList", "rankingList/close"},
          Case{"combatLog", "combatLogList", "combatLogList/close"}, Case{"card#1", "pvpDetails", "pvpDetails/close"},
          Case{"rules", "rulesPanel", "rulesPanel/close"}}) {
        journey.play(fmt::format("tap {} \n until node {}", popup.open, popup.node));
        const Node* shown = app.scene().find(popup.node);
        ASSERT_NE(shown, nullptr) << popup.node;
        EXPECT_EQ(shown->scale(), Vec2(1, 1)) << popup.node << " pops in";
        const Vec2 close = ScreenReader::placeOf(ScreenReader::reachable(popup.close));
        engine().touch(TouchPhase::began, close, 0);
        rig.step();
        engine().touch(TouchPhase::ended, close, 0);
        rig.step();
        EXPECT_EQ(app.scene().find(popup.node), nullptr) << popup.node << " shrinks out";
    }
}

// A lineup reply opens the popup of the card that it names, also one that comes after its wait has given up.
TEST_F(ArenaLobbyScreen, ALateLineupReplyStillOpensItsCard) {
    rig.freezeServer();
    rig.expectTimeout();
    journey.play("tap card#1 \n wait 11");
    ASSERT_FALSE(app.scene().find("pvpDetails"));
    rig.thawServer();
    journey.play("until node pvpDetails");
}

// The claim's burst plays over the whole popup and goes at its first event, leaving the popup; a tap anywhere
// then takes the popup away.
TEST_F(ArenaLobbyScreen, TheClaimPopupStandsOnNoLayerAndItsBurstGoesAtItsEvent) {
    journey.play("tap rewardChest \n until node rewards");
    const Node& popup = *app.scene().find("rewards");
    EXPECT_EQ(popup.parent(), &app.scene()) << "on no layer of its own";
    EXPECT_EQ(popup.scale(), Vec2(1, 1)) << "and with no pop-in";
    const auto* burst = dynamic_cast<const ArmatureNode*>(popup.find("huode"));
    ASSERT_NE(burst, nullptr);
    for (const Node* child : popup.children()) {
        if (child == burst) continue;
        EXPECT_LT(child->z(), burst->z()) << child->name();
    }
    journey.play("wait 1.5");
    const Node* still = app.scene().find("rewards");
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->find("huode"), nullptr);
    journey.play("tap 100 600");
    rig.step();
    EXPECT_EQ(app.scene().find("rewards"), nullptr) << "a tap anywhere takes it away at once";
}

}  // namespace
}  // namespace ms
