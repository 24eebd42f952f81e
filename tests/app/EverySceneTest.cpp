// Opens every registered scene the way the game does, for a newcomer and for a late-game player, and draws it: a
// trapped error, a missing picture, sound or skeleton, or a glyph that the font lacks fails it.

#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/shared/FeatureEntry.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/Window.h"

namespace ms {
namespace {

constexpr double kOpenSeconds = 3;
constexpr int kDrawnFrames = 3;
constexpr double kSettleSeconds = 2;
constexpr int kMostBackSteps = 3;

/// These end the session, so they come last.
const std::set<std::string> kLeavingTheGame{"LoginScene", "LogoScene"};

struct Player {
    std::string name;
    std::string setUp;
    bool everythingOpen = false;
};

void PrintTo(const Player& player, std::ostream* out) {
    *out << player.name;
}

/// Back from the first battle of the tutorial, with its lessons on the way and most features still shut.
const Player kNewcomer{"newcomer", "admin tutorial-step 8 \n login 新兵甲 \n until scene MainScene \n wait 2"};
const Player kLatePlayer{"late", R"(admin skip-tutorial
login 老将甲
admin level 40
admin clear 40
admin heroes 40 3
admin unlock-all
admin grant gold 500000
admin grant diamond 9000
admin vip 5
until scene MainScene
wait 2)",
                         true};
/// At the top of every ladder that the content has: level, every stage of both difficulties, generals at the top
/// level, star and class with every skill and item at its top, every talent, every unit of the ship at its top and
/// every seat filled, the highest VIP level, and more gold and diamonds than anything costs.
const Player kTopPlayer{"top", R"(admin skip-tutorial
login 巅峰甲
admin level 101
admin clear 100
admin clear 100 elite
admin recruit-all
admin heroes 100 5 15
admin top-skills
admin top-gear
admin top-talents
admin top-ship
admin fill-lineup
admin unlock-all
admin vip 10
admin grant gold 9000000
admin grant diamond 90000
until scene MainScene
wait 2)",
                        true};
/// It leads to the city, where each scene is opened from.
const std::string kLeadsToTheCity = "LoadingToScene";

std::vector<std::string> sceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : gameScenes().factories) {
        if (!kLeavingTheGame.contains(name)) names.push_back(name);
    }
    names.insert(names.end(), kLeavingTheGame.begin(), kLeavingTheGame.end());
    return names;
}

class EveryScene : public testing::TestWithParam<Player> {
protected:
    void startAfresh() {
        journey.reset();
        rig.reset();
        rig = std::make_unique<Rig>();
        journey = std::make_unique<Journey>(*rig);
        journey->play(GetParam().setUp);
    }

    /// Answers whether the scene came up; a feature that is shut stays where it was.
    bool open(const std::string& name) {
        const std::string before = rig->app().currname();
        enterFeatureScene(rig->app(), name, EntryFrom::hub);
        rig->advance(kOpenSeconds);
        // A loading scene passes on to its battle by itself.
        const bool opened = rig->app().currname() != before || rig->app().currname() == name;
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            rig->window().draw();
            rig->step();
        }
        leave();
        return opened;
    }

    /// Back to the city as a player goes, by the back buttons, so that each scene is opened from there with what
    /// leaving the last one put right.
    void leave() {
        for (int step = 0; step < kMostBackSteps && rig->app().currname() != "MainScene"; ++step) {
            try {
                journey->play("tap back");
            } catch (const Error&) {
                break;
            }
            rig->advance(kSettleSeconds);
        }
        if (rig->app().currname() == "MainScene") return;
        rig->app().enterScene("MainScene");
        rig->advance(kSettleSeconds);
    }

    std::unique_ptr<Rig> rig;
    std::unique_ptr<Journey> journey;
};

TEST_P(EveryScene, OpensAndDrawsWithNothingMissing) {
    startAfresh();
    std::vector<std::string> opened;
    for (const std::string& name : sceneNames()) {
        try {
            if (open(name))
                opened.push_back(name);
            else if (GetParam().everythingOpen && name != kLeadsToTheCity)
                ADD_FAILURE() << name << " did not open";
        } catch (const std::exception& error) {
            ADD_FAILURE() << GetParam().name << " player, " << name << ": " << error.what();
            startAfresh();
        }
    }
    EXPECT_GT(opened.size(), 10u) << "too few scenes came up to have shown much";
}

INSTANTIATE_TEST_SUITE_P(Players, EveryScene, testing::Values(kNewcomer, kLatePlayer, kTopPlayer),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace ms
