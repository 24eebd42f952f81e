#include "soak/Soak.h"

#include "app/core/PlayerRecord.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/widgets/TextBox.h"
#include "soak/Ledger.h"
#include "soak/Screen.h"

namespace ms::soak {
namespace {

constexpr double kAfterTouchSeconds = 0.3;
constexpr double kLoginSeconds = 60;
constexpr double kSettleSeconds = 5;
constexpr int kDragFrames = 8;
constexpr int kFinger = 0;
/// A player who has seen one screen for this many inputs and this long is asked to leave it: longer than a battle.
constexpr long kTrappedInputs = 200;
constexpr double kTrappedSeconds = 240;
constexpr int kMostWaysOutTried = 4;
constexpr int kMostDialogsClosed = 8;
constexpr double kDisturbanceChance = 0.02;
constexpr int kMostFramesBeforeKill = 4;

/// Where the player may stay as long as he likes, since each has ways on that the soak may not happen to touch.
const std::array<std::string, 2> kHomes{"MainScene with 0 modal layers", "LoginScene with 0 modal layers"};

const std::vector<std::string> kVeteranCommands{"level 40",          "clear 40",           "heroes 40 3", "unlock-all",
                                                "grant gold 500000", "grant diamond 9000", "vip 5"};
// Every stage of both difficulties, every general at the top level, star and class with their skills and gear at the
// top too, every talent, every unit of the ship at its top and every seat filled, the highest VIP level.
const std::vector<std::string> kTopCommands{
    "level 101",  "clear 100", "clear 100 elite",    "recruit-all",        "heroes 100 5 15",
    "top-skills", "top-gear",  "top-talents",        "top-ship",           "fill-lineup",
    "unlock-all", "vip 10",    "grant gold 9000000", "grant diamond 90000"};

}  // namespace

std::string replayCommand(const Plan& plan) {
    return fmt::format("soak --seed {} --seeds 1 --start {} --inputs {} --kills {} --refuse {}", plan.seed,
                       nameOf(plan.start), plan.inputs, plan.kills, plan.refusedPercent);
}

const char* nameOf(Start start) {
    switch (start) {
        case Start::newcomer: return "newcomer";
        case Start::veteran: return "veteran";
        case Start::top: break;
    }
    return "top";
}

Soak::Soak(const Plan& plan)
    : plan_(plan),
      random_(plan.seed),
      rig_(plan.seed),
      account_(fmt::format("{}{}",
                           plan.start == Start::newcomer  ? "新兵"
                           : plan.start == Start::veteran ? "老将"
                                                          : "巅峰",
                           plan.seed)) {}

Tally Soak::run() {
    const long killEvery = plan_.kills > 0 ? std::max(1L, plan_.inputs / plan_.kills) : 0;
    try {
        setUp();
        for (tally_.inputs = 1; tally_.inputs <= plan_.inputs; ++tally_.inputs) {
            input();
            if (killEvery > 0 && tally_.inputs % killEvery == 0 && tally_.kills < plan_.kills) kill();
            watchForTraps();
            if (chance(kDisturbanceChance)) disturb();
        }
        --tally_.inputs;
        compareWithFreshLogin("at the end");
    } catch (const std::exception& error) {
        throw Error("seed {}, {} start, input {} of {}, in {}:\n{}\nThe screen:\n{}", plan_.seed, nameOf(plan_.start),
                    tally_.inputs, plan_.inputs, rig_.sceneName(), error.what(), ScreenReader::describe());
    }
    return tally_;
}

void Soak::setUp() {
    if (plan_.start != Start::newcomer) rig_.admin("skip-tutorial");
    logIn();
    if (plan_.start != Start::newcomer) {
        for (const std::string& command : plan_.start == Start::top ? kTopCommands : kVeteranCommands) {
            rig_.admin(command);
        }
        wait(1);
    }
    rig_.allowTimeouts();
    startServer();
}

void Soak::input() {
    const std::vector<Node*> targets = screen::touchable();
    const auto aimed = [&] {
        if (targets.empty()) return anywhere();
        const Node& target = *targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)];
        note(fmt::format("at {}", target.name()));
        return ScreenReader::placeOf(target);
    };
    const double roll = uniform(0, 1);
    if (rig_.sceneName() == "LoginScene" && roll < 0.3) return logIn();
    // Now and then a player does what the lesson asks, or a newcomer would never leave it.
    if (const auto lit = ScreenReader::find("newbie/hole"); !lit.empty() && roll < 0.4) {
        return tap(ScreenReader::placeOf(*lit.front()));
    }
    if (roll < 0.6) return tap(aimed());
    if (roll < 0.72) return tap(anywhere());
    if (roll < 0.8) return drag(chance(0.5) ? aimed() : anywhere(), anywhere());
    if (roll < 0.86) return key(Key::back);
    if (roll < 0.93) return hold(chance(0.5) ? aimed() : anywhere(), uniform(0.5, 6));
    wait(uniform(0.2, 4));
}

/// Delays its replies, cuts them off for longer than a wait lasts, or drops the link.
void Soak::disturb() {
    const double roll = uniform(0, 1);
    if (roll < 0.4) {
        note("delay");
        rig_.freezeServer();
        wait(uniform(0.5, 6));
        rig_.thawServer();
    } else if (roll < 0.6) {
        note("cut off");
        rig_.freezeServer();
        wait(uniform(12, 40));
        rig_.thawServer();
    } else {
        note("drop");
        rig_.stopServer();
        wait(uniform(0.5, 8));
        startServer();
    }
}

/// Just after a touch, while its request may be on its way, being handled or answered.
void Soak::kill() {
    const std::vector<Node*> targets = screen::touchable();
    if (!targets.empty()) {
        const Node& target = *targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(random_)];
        const Vec2 place = ScreenReader::placeOf(target);
        engine().touch(TouchPhase::began, place, kFinger);
        rig_.step();
        engine().touch(TouchPhase::ended, place, kFinger);
    }
    for (int frames = std::uniform_int_distribution(0, kMostFramesBeforeKill)(random_); frames > 0; --frames) {
        rig_.step();
    }
    ++tally_.kills;
    note("kill");
    const bool answered = rig_.sceneName() != "LoginScene" && !rig_.app().session().waiting() && holdsOwnRecord();
    const Ledger told = Ledger::of(rig_.app().user());
    rig_.stopServer();
    startServer();
    // What is still in flight may or may not have been kept; all that was answered must have been.
    if (!answered) return;
    if (compareWithFreshLogin(fmt::format("after kill {}", tally_.kills), told)) ++tally_.killsChecked;
}

void Soak::tap(Vec2 place) {
    note(fmt::format("tap {:.0f} {:.0f}", place.x, place.y));
    engine().touch(TouchPhase::began, place, kFinger);
    rig_.step();
    engine().touch(TouchPhase::ended, place, kFinger);
    wait(kAfterTouchSeconds);
}

/// As a player keeps firing.
void Soak::hold(Vec2 place, double seconds) {
    note(fmt::format("hold {:.0f} {:.0f} for {:.1f} s", place.x, place.y, seconds));
    engine().touch(TouchPhase::began, place, kFinger);
    wait(seconds);
    engine().touch(TouchPhase::ended, place, kFinger);
    wait(kAfterTouchSeconds);
}

void Soak::drag(Vec2 from, Vec2 to) {
    note(fmt::format("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    engine().touch(TouchPhase::began, from, kFinger);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        rig_.step();
        engine().touch(TouchPhase::moved, from + (to - from) * frame / kDragFrames, kFinger);
    }
    engine().touch(TouchPhase::ended, to, kFinger);
    wait(kAfterTouchSeconds);
}

void Soak::key(Key pressed) {
    note("back");
    engine().pressKey(pressed);
    engine().releaseKey(pressed);
    wait(kAfterTouchSeconds);
}

void Soak::wait(double seconds) {
    rig_.advance(seconds);
}

/// The login screens as a player goes through them; a step whose control is not there is passed over.
void Soak::logIn() {
    note("log in");
    const auto tapIfThere = [this](const std::string& name) {
        try {
            tap(ScreenReader::placeOf(ScreenReader::reachable(name)));
        } catch (const Error&) {
        }
    };
    tapIfThere("account");
    if (engine().focus()) engine().focus()->setText(account_);
    tapIfThere("login");
    tapIfThere("tab2");
    tapIfThere("server1");
    for (double waited = 0; waited < kLoginSeconds && rig_.sceneName() == "LoginScene"; waited += kSettleSeconds) {
        wait(kSettleSeconds);
    }
}

void Soak::startServer() {
    if (!rig_.serverRuns()) rig_.startServer();
    rig_.admin(fmt::format("refuse {}", plan_.refusedPercent));
}

void Soak::watchForTraps() {
    const std::string place = screen::place(rig_.sceneName());
    // A lesson leads on by itself once its action is done, and it says which.
    if (place != place_ || screen::inLesson()) {
        place_ = place;
        sincePlaceChanged_ = 0;
        placeSince_ = engine().time();
        return;
    }
    const bool long_ = ++sincePlaceChanged_ >= kTrappedInputs && engine().time() - placeSince_ >= kTrappedSeconds;
    if (!long_ || std::ranges::find(kHomes, place) != kHomes.end()) return;
    if (!escape()) {
        engine().touch(TouchPhase::began, ms::screen::center, kFinger);
        const Node* taker = engine().touches().swallowerOf(kFinger);
        engine().touch(TouchPhase::cancelled, ms::screen::center, kFinger);
        throw Error(
            "no way out of {}: neither the back key nor a back or close button leads on{}; the middle of the "
            "screen belongs to {}",
            place, rig_.app().session().waiting() ? ", and a reply is awaited" : "", taker ? taker->name() : "nothing");
    }
    ++tally_.escapes;
}

bool Soak::escape() {
    const auto moved = [this, before = place_] { return screen::place(rig_.sceneName()) != before; };
    key(Key::back);
    if (moved()) return true;
    for (int tried = 0; tried < kMostWaysOutTried; ++tried) {
        const std::vector<Node*> ways = screen::waysOut();
        if (ways.empty()) break;
        tap(ScreenReader::placeOf(*ways.front()));
        if (moved()) return true;
    }
    return false;
}

/// One by one, by their own buttons: on the login screen the back key would only open the quit dialog over them.
void Soak::closeDialogs() {
    for (int tried = 0; tried < kMostDialogsClosed && screen::modalLayers() > 0; ++tried) {
        const std::vector<Node*> ways = screen::waysOut();
        if (ways.empty()) return;
        tap(ScreenReader::placeOf(*ways.front()));
    }
}

void Soak::compareWithFreshLogin(const std::string& when) {
    rig_.thawServer();
    startServer();
    rig_.admin("refuse 0");
    // Dialogs of the last lost links may stand in the way.
    for (int tried = 0; tried < kMostWaysOutTried && rig_.sceneName() == "LoginScene"; ++tried) {
        closeDialogs();
        logIn();
    }
    if (rig_.sceneName() == "LoginScene") throw Error("{}, the player cannot log in again", when);
    wait(kSettleSeconds);
    for (int tried = 0; tried < kMostWaysOutTried && !holdsOwnRecord(); ++tried) escape();
    // Still in a lent record, such as a newcomer's first battle: the real one is not on show to compare.
    if (!holdsOwnRecord()) return note("not compared: a lent record");
    if (compareWithFreshLogin(when, Ledger::of(rig_.app().user()))) ++tally_.compared;
}

bool Soak::compareWithFreshLogin(const std::string& when, const Ledger& told) {
    const std::string role = rig_.app().user().userID;
    rig_.restart();
    logIn();
    if (rig_.sceneName() == "LoginScene") throw Error("{}, the fresh login did not get past the login screen", when);
    // Random touches on the server list may have made the player another role, in another zone.
    const bool sameRole = rig_.app().user().userID == role;
    const std::string wrong = sameRole ? differences(told, Ledger::of(rig_.app().user())) : "";
    if (!wrong.empty()) throw Error("{}, the record differs from what the client held:\n{}", when, wrong);
    if (!sameRole) note("not compared: another role");
    startServer();
    return sameRole;
}

/// A tutorial's first battle, a general's trial and the developer's test battle each lend the player a record.
bool Soak::holdsOwnRecord() {
    const PlayerRecord& record = rig_.app().record();
    return !record.isPrepared() && !record.hasStandIn();
}

double Soak::uniform(double low, double high) {
    return std::uniform_real_distribution(low, high)(random_);
}

bool Soak::chance(double probability) {
    return uniform(0, 1) < probability;
}

Vec2 Soak::anywhere() {
    return {uniform(0, ms::screen::width), uniform(0, ms::screen::height)};
}

void Soak::note(const std::string& what) const {
    if (plan_.verbose) fmt::print("{}: {} in {}\n", tally_.inputs, what, rig_.sceneName());
}

}  // namespace ms::soak
