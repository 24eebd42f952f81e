#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/db/Reward.h"

// How a battle hands over its outcome. Each of these reports to the server, hears the answers, shows the result on
// the running scene and leads the player on from there, so the host has nothing more to do. A refusal always leaves
// a way out; an endless run whose report goes unanswered waits for the answer, however late.

namespace ms {

class MyApp;

namespace db {
struct Stage;
struct StageBase;
}  // namespace db

/// The result boxes lie at this depth: above a battle's display, below the tutorial.
inline constexpr int kResultBoxZ = 100;

struct BattleResult {
    /// The row that the battle began with; an `ActivityStage` when `activity` is set, else a `Stage`.
    const db::StageBase* stage = nullptr;
    bool activity = false;
    /// At least one for a win; not read for a loss.
    std::array<bool, 3> stars{};
    /// The gold picked up, without any bonus.
    int money = 0;
    /// The monsters other than bosses that left the field, and the last boss that did.
    int monsterCount = 0;
    std::string bossCode;
    /// The diamonds of the timed chests won in this battle, and a 1 for each chest won now or before.
    int timeDropNum = 0;
    std::vector<int> passTimeBox;
    /// What the chests hold, as the host rolled it for display; the server's word replaces a chest as it opens.
    std::vector<std::vector<Reward>> chests;
    /// The host's way back, for the back button; a lost battle without one goes by `leaveBattle`, a won one to the
    /// city.
    std::function<void()> onBack;
};

struct EndlessResult {
    int score = 0;
    int money = 0;
    /// The wave that was being fought.
    int wave = 0;
    double seconds = 0;
    /// The fragments collected, without any bonus.
    std::vector<db::ItemCount> drops;
    /// A run that was given up does not count for the carnival.
    bool quit = false;
};

/// Both put the player's real record back first, and ask for the seats that a result opens for nothing.
void showWin(MyApp& app, BattleResult result);
void showLose(MyApp& app, BattleResult result);
/// For a stage whose entry the server has just accepted, with the chests that the briefing rolled. `onBooked` runs
/// once the server has booked the clear; the box's last tap removes it.
void showSweep(MyApp& app, const db::Stage& stage, bool repeated, std::vector<std::vector<Reward>> chests,
               std::function<void()> onBooked);
void showEndlessResult(MyApp& app, EndlessResult result);

/// Goes to the city, or first shows a hint on where to go when the stage has one for that many stars.
void leaveBattle(MyApp& app, const db::StageBase& stage, int stars);

}  // namespace ms
