#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/db/Database.h"
#include "app/net/Message.h"
#include "app/user/User.h"
#include "engine/Engine.h"

namespace ms {

class TopBar;

/// Holds the client's `User` and keeps it current: it applies the server's pushes, counts the energy up, and sets
/// the real record aside while a battle is played on a prepared one.
class PlayerRecord {
public:
    /// `topBar` gives that of the running scene, or null.
    PlayerRecord(const Database& database, std::function<TopBar*()> topBar);

    /// Always the same object, whichever record is installed in it.
    User& user() { return user_; }

    /// `request` is the one that the message answers, if any.
    void onMsg(const Message& message, const Message* request = nullptr);
    /// Forgets the game of the previous login; the login channel and the volumes stay.
    void startLogin();
    void stopEnergyTimer() { energyTimer_.cancel(); }

    /// Installs the record of the scripted first battle.
    void backUpUser();
    /// Installs the record of a general's trial; false, and no change, when he has none.
    bool startTrial(std::string_view general);
    /// Puts the real record back, with the tutorial's progress and the settings. Does nothing when it is in place.
    void recoverUser();
    bool isPrepared() const { return oldUser_.has_value(); }

    /// A diamond pack's credit that a store screen shows: the missions count its diamonds. A credit that arrives on
    /// any other screen counts nothing.
    void countCredit(int diamonds);

    /// Installs a record that stands in for the real one while the scenes that asked for it run. The next scene
    /// switch that was not told to keep it puts the real record back whole: nothing of the stand-in leaks into it.
    void standIn(User record);
    bool hasStandIn() const { return standIn_; }
    /// The next scene switch stays with the stand-in.
    void keepStandIn() { keepStandIn_ = true; }
    /// Before each scene switch.
    void sceneSwitching();

    /// Makes a stage current for an entry that is on its way. The pushes that come with the answer rescan the
    /// chapters, which would move the current stage on to the first unstarred one and load another battle than the
    /// one entered; the stage stays put until the server has answered the entry.
    void holdEnteredStage(int stageId);
    void releaseEnteredStage() { enteredStage_.reset(); }

private:
    void install(User prepared);
    void apply(User& user, const Message& message, const Message* request);
    void updateEnergy();

    const Database& database_;
    std::function<TopBar*()> topBar_;
    User user_;
    std::optional<User> oldUser_;
    std::optional<int> enteredStage_;
    bool standIn_ = false;
    bool keepStandIn_ = false;
    Timer energyTimer_;
};

}  // namespace ms
