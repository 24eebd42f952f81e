/*
 * Plays fifty battles in one process and compares what is held after the last with what was held
 * after the fifth. The first five fill the caches, so later growth points to something kept per
 * battle. Both measurements are taken back in the main scene, which makes the node counts
 * comparable.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"

namespace ms {
namespace {

constexpr int kWarmUpBattles = 5;
constexpr int kBattles = 50;
constexpr double kLeavingSeconds = 30;
/// Room for what a caching allocator keeps: far less than fifty battles' worth of leaks.
constexpr long kResidentSlackBytes = 24L << 20;

/// Under the address sanitizer bytes say little, since it holds freed memory back; the counts still do.
constexpr bool kMeasuresBytes =
#if defined(__SANITIZE_ADDRESS__)
    false;
#else
    true;
#endif

// The first two fields of statm are the total and resident sizes in pages, hence the
// multiplication by the page size. If the file cannot be read, the result is 0.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Counts the node itself and everything below it, so a leaf gives 1.
std::size_t nodesIn(const Node& node) {
    std::size_t count = 1;
    for (const Node* child : node.children()) count += nodesIn(*child);
    return count;
}

struct Footprint {
    Assets::Held assets;
    std::size_t nodes = 0;
    long resident = 0;
};

Footprint footprint() {
    return {engine().assets().held(), nodesIn(*engine().scene()), residentBytes()};
}

TEST(BattleMemory, FiftyBattlesInARowLeaveItWhereItWasAfterTheFirstFive) {
    Rig rig;
    Journey journey{rig};
    journey.play(R"(
        admin skip-tutorial
        admin clear 4
        admin level 10
        login 吕奉先
        until scene MainScene
    )");
    const std::string battle = R"(
        tap start
        until scene SelectScene
        wait 1
        tap 560 206
        until scene ReadyScene
        wait 1
        tap play
        tap fight
        until scene StageScene
        hold 900 300 8
        tap pause
        until node pausePanel
        tap quit
        until node loseBox
        wait 4
        tap 640 360
        tap loseButtons/back
    )";
    // Hints come up on the way out and in the city, as they do for players who lose.
    const auto leave = [&] {
        // Steps the game by hand because a hint may appear at any moment and must be tapped away
        // before the city is reached. The limit keeps a stuck screen from looping forever.
        for (double waited = 0; waited < kLeavingSeconds && rig.sceneName() != "MainScene"; waited += kStepSeconds) {
            if (!ScreenReader::find("battleHint/ok").empty()) journey.play("tap battleHint/ok");
            rig.step();
        }
        journey.play("until scene MainScene\nwait 2");
        if (!ScreenReader::find("close").empty()) journey.play("tap close");
    };
    Footprint warm;
    for (int played = 1; played <= kBattles; ++played) {
        journey.play(battle);
        leave();
        // Taken after leave(), as the last one is, with 45 battles between them.
        if (played == kWarmUpBattles) warm = footprint();
    }
    const Footprint last = footprint();
    RecordProperty("residentAfterFive", std::to_string(warm.resident));
    RecordProperty("residentAfterFifty", std::to_string(last.resident));
    RecordProperty("pictures", std::to_string(last.assets.pictures));
    EXPECT_EQ(last.assets.pictures, warm.assets.pictures);
    EXPECT_EQ(last.assets.skeletons, warm.assets.skeletons);
    EXPECT_EQ(last.assets.particles, warm.assets.particles);
    EXPECT_EQ(last.nodes, warm.nodes);
    if (kMeasuresBytes) {
        // Bytes get slack where the counts must match exactly: 24 MiB over 45 battles tolerates
        // about 0.5 MiB for each.
        EXPECT_LT(last.resident - warm.resident, kResidentSlackBytes);
    }
}

}  // namespace
}  // namespace ms
