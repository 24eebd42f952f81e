#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/core/CreditTimers.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/net/Message.h"
#include "app/net/messages/Carnival.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/StageNavigation.h"
#include "app/user/BattleFlags.h"
#include "app/user/User.h"
#include "engine/Engine.h"

namespace ms {

class TopBar;
namespace msg {
struct EquipExtract;
struct SendFreeEquipForge;
}  // namespace msg

enum class FriendList { platform, game };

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
    /// Takes the free forges that have come due, as the screens that open the exchange shop on them do.
    void takeFreeForges(const msg::SendFreeEquipForge& due);
    /// Seconds to each chest's next free draw, by chest id.
    /// The summoning screen's running times, written where the record holds the same chests.
    void tickFreeDraws(const std::map<int, int>& left);
    const std::map<int, int>& freeDraws() const { return freeDrawsOfUser_ ? user_.remainingTime : freeDrawsApart_; }
    /// What the summoning screen leaves as it is left, as of `now` (seconds); `User` gets it only when the record is
    /// its own, and then the city counts on from `now`.
    void keepFreeDraws(const std::map<int, int>& left, std::int64_t now);

    // The changes that the screens make to the record, by name (RecordEdits.cpp). The server's answers change it in
    // the handlers instead.

    /// The stage that the campaign screens go on to.
    void selectStage(int stageId) { user_.taskID = stageId; }
    /// The chapter scan that finds the campaign's current stage.
    void scanChapters(Difficulty difficulty);
    /// The activity difficulty that the battle about to be entered plays.
    void selectActivity(const std::string& code) { user_.ActivityCode = code; }
    void markBattle(std::optional<BattleKind> kind) { ms::markBattle(user_, kind); }
    /// A defeat sends the player back to the city, which shows its hint once (`takeDefeat`).
    void noteDefeat() { user_.isDefeat = true; }
    bool takeDefeat() { return std::exchange(user_.isDefeat, false); }
    /// The player has skipped the story: no dialogue comes up again.
    void skipStories() { user_.isDrama = true; }
    /// Whether the live link broke while a duel was loading; asking forgets it.
    bool takeBrokenLink() { return std::exchange(user_.isEndPvp, false); }
    /// A finished live match: the opponent and its event go.
    void forgetLiveMatch();
    /// A ram of the ship, counted at once; the server's count follows.
    void spendRam();
    void firstBattleDone() { user_.initialTask = true; }
    void keepAttackValue(double value) { user_.attackValue = value; }
    /// A carnival day the server sent while the carnival screen runs, asked for there or not.
    void keepCarnivalDay(const msg::SendCarnivalInfo& day);
    /// Gives each timed chest of the stage its flag.
    void mendTimedChests(Difficulty difficulty, int stageId, std::size_t chests);
    /// The gold spent on a battle's double drop is shown once.
    void forgetGoldUse() { user_.useGold = false; }
    /// A campaign win: its clears and stars for the missions, and a sweep as an elite clear as well.
    void countStageWins(const db::Stage& stage, int clears, int starsGained, bool sweep);
    /// A won stage on the chapter record as the result box reports it.
    void keepStageWin(const db::Stage& stage, std::array<bool, 3> stars, bool repeatedSweep);

    /// An endless run, counted for the missions as its report leaves.
    void countEndlessRun(int score, int wave);
    /// Mission progress that the client counts itself, before any answer.
    void countTask(TaskCode code) { PublicMethod::updateTask(user_, database_, code); }
    /// A diamond pack's credit that a store screen shows: the missions count its diamonds. A credit that arrives on
    /// any other screen counts nothing.
    void countRecharge(int diamonds) {
        PublicMethod::updateTask(user_, database_, TaskCode::recharged, {.diamond = diamonds});
    }
    /// The power of the lineup, kept in the record as it is shown.
    int notePower();
    /// The power of the lineup being edited, saved or not, which the carnival counts as a save leaves.
    void keepLineupPower(int power) { user_.power = power; }
    /// The defence of a lineup as its save leaves, kept whatever the answer.
    void keepLineupDefense(int defense) { user_.defense = defense; }
    /// The gold an hour of the generals that the mine has taken, before the VIP bonus.
    void keepMineOutput(double perHour) { user_.produce_h = perHour; }

    /// The tutorial step that is due, found afresh.
    void rescanNewbie();
    /// No step is due.
    void forgetNewbie() { user_.newbie.reset(); }
    /// Moves the tutorial past `step` when it is the current one; false, and no change, otherwise.
    bool completeNewbie(const db::NewbieStep& step);

    /// The city's layers, as it was left.
    void rememberCityOffsets(const std::array<double, 3>& offsets) { user_.offsetPoint = offsets; }
    void rememberNearOffset(double x) { user_.offsetPoint[2] = x; }
    /// A rolling notice that has been shown its times.
    void dropNotice(std::size_t index);
    void noticesOpened() { user_.isOpenNotice = true; }
    /// The head drawn for a player who has none; absent when there is nothing to draw from.
    std::optional<std::string> drawHead();
    /// The portrait picked in the head picker, taken on the server's answer whatever it says.
    void headPicked(std::string portrait) { user_.pic = std::move(portrait); }

    void forgetSearchedFriend() { user_.searchFriend = {}; }
    void forgetRecommendedFriends() { user_.recommendFriend.clear(); }
    /// Leaving the friends: their lists are asked afresh next time.
    void forgetFriendLists();
    /// Writes a later page of a friend list from position `from` (from 0) on, over the records held there.
    void placeFriends(FriendList list, std::size_t from, const std::vector<FriendRecord>& records);
    /// The friend has had today's gift, in the one list given (the tab shown).
    void markFriendGiven(std::vector<FriendRecord>& list, const std::string& friendID);
    void markGameFriendGiven(const std::string& friendID) { markFriendGiven(user_.GEnergyfriend, friendID); }
    void markPlatformFriendGiven(const std::string& friendID) { markFriendGiven(user_.Energyfriend, friendID); }
    /// Ticks or unticks a game friend for deletion.
    void toggleFriendTick(const std::string& friendID);
    /// The last gift waiting, or all of them, has been collected.
    void energyCollected() { user_.isHaveEnergy = 0; }
    /// The first-recharge gift has been handed over.
    void firstGiftReceived();
    /// The bag's grid puts the list it shows in its order.
    void sortEquipment();
    void sortMaterials();

    /// Points a general's equipment slot (from 1) at an item, which leaves whoever wore it.
    void wear(int heroIndex, int slot, int itemIndex);
    void takeOff(int heroIndex, int itemIndex);
    /// The whole table has gone to the server, short entries filled.
    void wearSent() { user_.shortWear.clear(); }

    // Counters that the client keeps in the record between the server's updates.

    /// The city's free draws and forges: what came due while the player was away, each check of its clock, and the
    /// time spent in it as it is left (`now` is the wall clock in seconds).
    void enterCity(std::int64_t now) { city::inMain(user_, now); }
    city::Credits countCredits(city::CreditClock& clock, double dt) { return clock.advance(user_, dt); }
    void leaveCity(const city::CreditClock& clock, std::int64_t now) { clock.leaveMain(user_, now); }
    /// One second of the skill points' recovery, while the skills panel shows it.
    void tickSkillPoints();
    /// Counts down the time of a carnival group of the day; its time left, absent when there is no such group.
    std::optional<double> countCarnivalGroup(int day, int index, double dt);
    /// The record of an event, empty when the server has sent none.
    const RechargeRecord& eventRecord(db::EventType type) const;
    /// Whole seconds off the times of an event's record, which its page counts down as they are shown.
    void countEventDown(db::EventType type, int seconds);
    /// The arena's lobby, empty when the server has sent none.
    const ArenaLobby& arenaLobby() const;
    /// One second off the wait before the next arena challenge, which the lobby counts down as it shows it; the
    /// seconds left.
    int countArenaCooldown();
    /// The timed chests of a stage won so far, as the battle's result reports them.
    void keepTimedChests(bool elite, int stageId, const std::vector<int>& won);

    /// The login channel that this build's platform reports.
    void setLoginChannel(LoginPlatform channel) { user_.applogin = channel; }
    /// The saved settings of the account that is logged in.
    void loadSettings();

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
