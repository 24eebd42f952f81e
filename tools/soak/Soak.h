#pragma once

#include <random>

#include "drive/Rig.h"
#include "soak/Ledger.h"

namespace ms::soak {

/// Where a stream of inputs begins.
/// A newcomer from the first battle on; a veteran of forty stages; a player at the top of every ladder.
enum class Start { newcomer, veteran, top };

struct Plan {
    std::uint64_t seed = 1;
    Start start = Start::newcomer;
    long inputs = 1000;
    /// Percent of the requests that the server refuses, whatever they ask.
    int refusedPercent = 5;
    /// How many times the server is killed just after a touch, each followed by a check of the record.
    int kills = 0;
    bool verbose = false;
};

struct Tally {
    long inputs = 0;
    int kills = 0;
    int killsChecked = 0;
    int escapes = 0;
    /// Whether the record at the end was compared.
    int compared = 0;
};

/// The command that plays the plan again.
std::string replayCommand(const Plan& plan);
const char* nameOf(Start start);

/// A long stream of random touches, holds, drags, keys and waits on the real client, against the real server, with its
/// replies delayed, refused and cut off and its link dropped. Any failure is thrown as an `Error` that names the
/// seed and the input, which replay it.
class Soak {
public:
    explicit Soak(const Plan& plan);
    Tally run();

private:
    void setUp();
    void input();
    void disturb();
    void kill();
    void tap(Vec2 place);
    void hold(Vec2 place, double seconds);
    void drag(Vec2 from, Vec2 to);
    void key(Key pressed);
    void wait(double seconds);
    void logIn();
    void startServer();
    void watchForTraps();
    bool escape();
    void closeDialogs();
    bool holdsOwnRecord();
    /// Lets the client settle with a sound link, then compares what it holds with a fresh login.
    void compareWithFreshLogin(const std::string& when);
    /// Restarts both sides, logs in afresh and throws unless the record matches what the client was told. False when
    /// the client had been playing another role, so that nothing was compared.
    bool compareWithFreshLogin(const std::string& when, const Ledger& told);

    double uniform(double low, double high);
    bool chance(double probability);
    Vec2 anywhere();
    void note(const std::string& what) const;

    Plan plan_;
    Tally tally_;
    std::mt19937_64 random_;
    Rig rig_;
    std::string account_;
    std::string place_;
    long sincePlaceChanged_ = 0;
    double placeSince_ = 0;
};

}  // namespace ms::soak
