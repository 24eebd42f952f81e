#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

#include "app/db/Database.h"
#include "app/net/Message.h"
#include "app/user/User.h"
#include "engine/Engine.h"

namespace ms {

class TopBar;
namespace msg {
struct EquipExtract;
}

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

    /// Takes the free draws of an `EQUIP_EXTRACT` as the record that the summoning screen is entered with: into
    /// `remainingTime` for the screens that keep it, held apart for those that leave `User` alone (a battle's, the
    /// missions').
    void takeFreeDraws(const msg::EquipExtract& extract, bool intoUser);
    /// Seconds to each chest's next free draw, by chest id.
    const std::map<int, int>& freeDraws() const { return freeDrawsOfUser_ ? user_.remainingTime : freeDrawsApart_; }
    /// What the summoning screen leaves as it is left, as of `now` (seconds); `User` gets it only when the record is
    /// its own, and then the city counts on from `now`.
    void keepFreeDraws(const std::map<int, int>& left, std::int64_t now);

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
    std::map<int, int> freeDrawsApart_;
    bool freeDrawsOfUser_ = true;
    Timer energyTimer_;
};

}  // namespace ms
