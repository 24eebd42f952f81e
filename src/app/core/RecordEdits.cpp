// The changes to the record that the screens ask for by name. Each writes only the fields it names.

#include <algorithm>

#include "app/core/PlayerRecord.h"
#include "app/core/Setting.h"
#include "app/db/PlayerRows.h"
#include "app/db/StageRows.h"
#include "app/db/TextRows.h"
#include "app/net/messages/Shops.h"
#include "app/rules/Bag.h"
#include "app/rules/Earnings.h"
#include "app/rules/EventClock.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "app/rules/TutorialProgress.h"
#include "engine/base/OneBased.h"

namespace ms {

void PlayerRecord::scanChapters(Difficulty difficulty) {
    PublicMethod::checkTask(user_, database_, difficulty);
}

void PlayerRecord::forgetLiveMatch() {
    user_.otherUser.reset();
    user_.pvpEvent = 0;
    user_.isEndPvp = false;
}

void PlayerRecord::spendRam() {
    // Stops at zero, so a call with nothing left changes nothing.
    if (user_.collide > 0) --user_.collide;
}

// Only lengthens the list and keeps the marks already there: {1} with three chests becomes {1, 0,
// 0}, while a list of four stays at four. A stage without a record gets none.
void PlayerRecord::mendTimedChests(Difficulty difficulty, int stageId, std::size_t chests) {
    auto& records = difficulty == Difficulty::elite ? user_.eliteTask : user_.task;
    const auto found = records.find(stageId);
    if (found == records.end()) return;
    std::vector<int>& flags = found->second.passTimeBox;
    flags.resize(std::max(flags.size(), chests), 0);
}

void PlayerRecord::countStageWins(const db::Stage& stage, int clears, int starsGained, bool sweep) {
    PublicMethod::countStageWins(user_, database_, stage, clears, starsGained);
    if (sweep) PublicMethod::updateTask(user_, database_, TaskCode::eliteWon, {.num = 1});
}

void PlayerRecord::keepStageWin(const db::Stage& stage, std::array<bool, 3> stars, bool repeatedSweep) {
    PublicMethod::keepStageWin(user_, database_, stage, stars, repeatedSweep);
}

void PlayerRecord::countEndlessRun(int score, int wave) {
    PublicMethod::countEndlessRun(user_, database_, score, wave);
}

int PlayerRecord::notePower() {
    return PublicMethod::checkPower(user_, database_);
}

void PlayerRecord::rescanNewbie() {
    PublicMethod::checkNewbie(user_, database_);
}

// Accepts only the step that is due. A late or repeated completion returns false and leaves both
// fields alone, so progress cannot move back or skip a step.
bool PlayerRecord::completeNewbie(const db::NewbieStep& step) {
    if (user_.newbie != step.code) return false;
    user_.Newbie_Count = step.code;
    user_.newbie = PublicMethod::stepAfter(step);
    return true;
}

void PlayerRecord::dropNotice(std::size_t index) {
    if (index < user_.aunnounce.size()) user_.aunnounce.erase(user_.aunnounce.begin() + static_cast<long>(index));
}

// Returns a picture only on the call that fills the empty `pic`. Later calls find it set and
// return nothing, so a caller can take a value as news. A number that matches no icon leaves `pic`
// empty.
std::optional<std::string> PlayerRecord::drawHead() {
    if (!user_.pic.empty() || !user_.headNum) return std::nullopt;
    const std::string* drawn = findNth(user_.headIcon, *user_.headNum);
    if (!drawn) return std::nullopt;
    user_.pic = *drawn;
    return user_.pic;
}

void PlayerRecord::forgetFriendLists() {
    user_.GEnergyfriend.clear();
    user_.clickedFriends.clear();
    user_.Energyfriend.clear();
}

// Overwrites from `from` on, lengthens the list when needed and never shortens it. With 2 held, 3
// records for position 5 go to 2, 3 and 4; with 10 held, 3 records for position 4 replace 4 to 6
// and the rest stay.
void PlayerRecord::placeFriends(FriendList list, std::size_t from, const std::vector<FriendRecord>& records) {
    std::vector<FriendRecord>& held = list == FriendList::platform ? user_.Energyfriend : user_.GEnergyfriend;
    // Positions past the end are taken up to the first written, so that a record never stands at a gap.
    from = std::min(from, held.size());
    if (held.size() < from + records.size()) held.resize(from + records.size());
    std::ranges::copy(records, held.begin() + static_cast<std::ptrdiff_t>(from));
}

void PlayerRecord::markFriendGiven(std::vector<FriendRecord>& list, const std::string& friendID) {
    // Marks the first entry with this ID; an unknown ID changes nothing.
    const auto given = std::ranges::find(list, friendID, &FriendRecord::friendID);
    if (given != list.end()) given->isGetEnergy = 1;
}

void PlayerRecord::toggleFriendTick(const std::string& friendID) {
    // `std::erase` returns how many entries it removed. Zero means that the friend was not ticked,
    // so the ID is added; otherwise the removal itself was the untick.
    if (std::erase(user_.clickedFriends, friendID) == 0) user_.clickedFriends.push_back(friendID);
}

void PlayerRecord::firstGiftReceived() {
    user_.rechargeState = firstRecharge::claimed;
}

void PlayerRecord::sortEquipment() {
    PublicMethod::sortEquipment(user_, database_);
}

void PlayerRecord::sortMaterials() {
    PublicMethod::sortMaterials(user_, database_);
}

// Slots count from 1 here and from 0 in the stored array, and 0 in a slot means empty.
void PlayerRecord::wear(int heroIndex, int slot, int itemIndex) {
    if (slot < 1 || slot > kEquipSlots) return;
    // Taken off every hero first, so that one item is never worn twice. Done after the assignment,
    // this would empty the slot just filled.
    for (auto& [wearer, slots] : user_.equip) std::ranges::replace(slots, itemIndex, 0);
    user_.equip[heroIndex][slot - 1] = itemIndex;
}

// Looks only at this hero and adds no entry for one who wears nothing.
void PlayerRecord::takeOff(int heroIndex, int itemIndex) {
    const auto worn = user_.equip.find(heroIndex);
    if (worn != user_.equip.end()) std::ranges::replace(worn->second, itemIndex, 0);
}

// Each call takes one off `nextTime`. At the cap it returns before that, so the countdown stands
// still until a point is spent.
void PlayerRecord::tickSkillPoints() {
    const int cap = database_.globle->skillPoints;
    const int period = database_.globle->skillPointsRecovery * 60;
    if (user_.skillPointNum >= cap) return;
    if (--user_.nextTime <= 0) {
        // Loops because the countdown may be far below zero. With a recovery of 5 the period is
        // 300: from -400, the call makes it -401, one point brings it to -101, a second to 199.
        // Reaching the cap ends the loop early.
        while (user_.nextTime <= 0 && user_.skillPointNum < cap) {
            ++user_.skillPointNum;
            user_.nextTime += period;
        }
    }
    // Holds a countdown that is longer than one period down to that period.
    user_.nextTime = std::min(user_.nextTime, period);
}

// Nothing is returned when the day or the group does not exist, which a caller can tell from 0, a
// group whose time has run out.
std::optional<double> PlayerRecord::countCarnivalGroup(int day, int index, double dt) {
    const auto groups = user_.carnivalTable.find(day);
    CarnivalGroup* group = groups == user_.carnivalTable.end() ? nullptr : findNth(groups->second, index);
    if (!group) return std::nullopt;
    group->time = std::max(0.0, group->time - dt);
    return group->time;
}

const RechargeRecord& PlayerRecord::eventRecord(db::EventType type) const {
    // Static, so that the returned reference stays valid; looking up a missing event adds no entry
    // to the record.
    static const RechargeRecord none;
    const auto found = user_.rechargeActivity.find(static_cast<int>(type));
    return found == user_.rechargeActivity.end() ? none : found->second;
}

void PlayerRecord::countEventDown(db::EventType type, int seconds) {
    const auto found = user_.rechargeActivity.find(static_cast<int>(type));
    // The `ms::` is needed: inside this member its own name hides the free function.
    if (found != user_.rechargeActivity.end()) ms::countEventDown(type, found->second, seconds);
}

const ArenaLobby& PlayerRecord::arenaLobby() const {
    static const ArenaLobby none;
    return user_.arenaData ? *user_.arenaData : none;
}

int PlayerRecord::countArenaCooldown() {
    if (!user_.arenaData) return 0;
    // A reference into the record, so the decrement is kept. It stops at 0, which is also the
    // answer without arena data.
    int& left = user_.arenaData->battleCD;
    if (left > 0) --left;
    return left;
}

// Replaces the whole list, its length included, where `mendTimedChests` keeps what is there.
void PlayerRecord::keepTimedChests(bool elite, int stageId, const std::vector<int>& won) {
    auto& records = elite ? user_.eliteTask : user_.task;
    if (const auto found = records.find(stageId); found != records.end()) found->second.passTimeBox = won;
}

void PlayerRecord::loadSettings() {
    Setting::load(user_);
}

}  // namespace ms
