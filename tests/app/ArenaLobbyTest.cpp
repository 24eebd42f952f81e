#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "drive/Journey.h"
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

// The claim's burst plays over the whole popup and goes at its first event, leaving the popup.
TEST_F(ArenaLobbyScreen, TheClaimBurstsOverItsPopupAndGoesAtItsEvent) {
    journey.play("tap rewardChest \n until node rewards");
    const Node& popup = *app.scene().find("rewards");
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
}

}  // namespace
}  // namespace ms
