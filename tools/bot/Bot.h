#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/user/User.h"
#include "engine/base/Clock.h"

namespace ms {
class Engine;
class ServerProcess;
class TemporaryDir;
}  // namespace ms

namespace ms::db {
struct Stage;
}

namespace ms::bot {

class Link;

struct BotOptions {
    std::uint64_t seed = 1;
    /// The bot stops at the end of this game day, or once it has cleared campaign stage `lastStage`.
    int days = 7;
    int lastStage = 30;
};

/// How a game day ended.
struct DayReport {
    int day = 0;
    int level = 0;
    int stage = 0;  ///< The furthest campaign stage cleared.
    int power = 0;
    std::optional<double> nextCap;  ///< The recommended power of the stage after it.
    int energyUsed = 0;
    int battles = 0;
    int lost = 0;
    /// The generals of the lineup, the units, the purse and the bag, for finding what holds the power back.
    std::string holdings;
};

/// A battle on the next campaign stage, as the player met it.
struct Attempt {
    int stage = 0;
    int level = 0;
    int power = 0;
    double recommended = 0;
    bool won = false;
    int stars = 0;
};

/// A new account played as a thrifty player would, against a server of its own: every battle with automatic aim on
/// the real battlefield, every choice made with the game's own rules, and nothing bought with money. The game days
/// are those of the server's clock, and the player is awake from eight in the morning to midnight.
class Bot {
public:
    Bot(const Database& database, BotOptions options);
    ~Bot();

    /// Plays to the end, calling `onDay` as each day ends.
    std::vector<DayReport> run(const std::function<void(const DayReport&)>& onDay = {});

    /// The record as the bot has kept it, and as a fresh login finds it.
    const User& record();
    /// Every battle fought on a campaign stage before it was first cleared, in order.
    const std::vector<Attempt>& attempts() const { return attempts_; }
    User recordOnServer();

private:
    struct Target {
        const db::Stage* stage = nullptr;
        bool sweep = false;
    };

    void playFirstBattle();
    void tendBetweenBattles();
    /// Plays while the energy lasts and the last stage is not cleared.
    void playWhileEnergyLasts(DayReport& day);
    std::optional<Target> nextTarget();
    /// Not lost since the power last grew.
    bool isWorthTrying(const db::Stage& stage);
    /// False when the energy falls short after all. Throws when the server refuses the entry for another reason, or
    /// the result, which the game never lets happen.
    bool play(const Target& target, DayReport& day);
    void openFreeChests(const db::Stage& stage, int stars);
    /// Sleeps until the energy pays for `cost`, or to the next morning when that comes first.
    void waitForEnergy(int cost);
    int furthestStage();
    int dayNow() const;
    DayReport reportOf(int day);

    const Database& database_;
    BotOptions options_;
    std::vector<const db::Stage*> campaign_;
    std::vector<const db::Stage*> elite_;
    double firstMidnight_ = 0;
    ManualClock clock_;
    ManualClock battleClock_;
    std::unique_ptr<TemporaryDir> dataDir_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Link> link_;
    std::uint64_t battles_ = 0;
    /// The power at which each stage was last lost, by id; it is fought again only when the power has grown.
    std::map<int, int> lostAtPower_;
    std::vector<Attempt> attempts_;
};

}  // namespace ms::bot
