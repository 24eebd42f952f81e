#include "app/core/PlayerRecord.h"

#include <utility>

#include "app/core/SceneParts.h"
#include "app/core/handlers/Handlers.h"
#include "app/net/messages/Carnival.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/PossessionState.h"
#include "app/net/messages/System.h"
#include "app/rules/Energy.h"
#include "app/rules/PreparedRecords.h"
#include "engine/base/Clock.h"

namespace ms {

PlayerRecord::PlayerRecord(const Database& database, std::function<TopBar*()> topBar)
    : database_(database), topBar_(std::move(topBar)) {}

void PlayerRecord::onMsg(const Message& message, const Message* request) {
    const Energy energyBefore = user_.energy;
    // Say a prepared battle is on stage 12 and the scan moves on to 15: the played record returns
    // to 12, while the one set aside keeps 15.
    const int stage = user_.taskID;
    apply(user_, message, request);
    if (oldUser_) {
        apply(*oldUser_, message, request);
        // The chapter scan must not move a prepared battle to another stage.
        user_.taskID = stage;
    }
    // The stage is put back even for the message that answers the entry, and only then is the hold
    // released, whatever the result says.
    if (enteredStage_) {
        user_.taskID = *enteredStage_;
        const auto result = message.as<msg::OperateResult>();
        if (result && result->wMsgID == MsgID::ENTER_STAGE) enteredStage_.reset();
    }

    if (message.id() != MsgID::PLAYER_INFO && message.id() != MsgID::GAS_INFO) return;
    // A negative amount is no energy reading at all.
    const auto gas = message.as<msg::GasInfo>();
    if (gas && gas->wGasAmount < 0) return;
    // A restart begins a new second, so player info that leaves the energy as it was does not
    // disturb a running timer.
    if (gas || user_.energy != energyBefore || !energyTimer_.active()) {
        energyTimer_ = engine().every(1, [this] { updateEnergy(); });
    }
    if (TopBar* top = topBar_()) {
        top->refresh();
        top->updateEnergy();
    }
}

// The push handler gets answers as well; the answer handler runs after it, on the record as the
// push left it.
void PlayerRecord::apply(User& user, const Message& message, const Message* request) {
    const PushTarget target{user, database_, engine().files(), engine().effectsRandom(), engine().clock().now()};
    applyPush(target, message);
    if (request) return applyAnswer(target, *request, message);
}

void PlayerRecord::keepCarnivalDay(const msg::SendCarnivalInfo& day) {
    // Kept as a tapped day is: today stays.
    const PushTarget target{user_, database_, engine().files(), engine().effectsRandom(), engine().clock().now()};
    // The request is made up from the day itself, so that a day nobody asked for takes the same
    // path as an answer.
    applyAnswer(target, Message(msg::ReqCarnivalInfo{day.day, 1}), Message(day));
}

void PlayerRecord::updateEnergy() {
    using PublicMethod::EnergyTick;
    const double now = engine().clock().now();
    if (oldUser_) PublicMethod::regenerateEnergy(*oldUser_, database_, now);
    const EnergyTick tick = PublicMethod::regenerateEnergy(user_, database_, now);

    TopBar* top = topBar_();
    if (top && tick == EnergyTick::gained) top->updateEnergy();
    if (top && tick == EnergyTick::counting) top->setEnergyCD(user_.energy.cd);
}

void PlayerRecord::holdEnteredStage(int stageId) {
    enteredStage_ = stageId;
    user_.taskID = stageId;
}

void PlayerRecord::takeFreeDraws(const msg::EquipExtract& extract, bool intoUser) {
    freeDrawsOfUser_ = intoUser;
    std::map<int, int>& record = intoUser ? user_.remainingTime : freeDrawsApart_;
    record.clear();
    for (const auto& offer : extract.freeDraw) record[offer.index] = offer.freeTime;
}

void PlayerRecord::takeFreeForges(const msg::SendFreeEquipForge& due) {
    user_.FreeForgeEquip.clear();
    for (const auto& forge : due.FreeForge) user_.FreeForgeEquip[forge.type] = forge.time;
}

void PlayerRecord::tickFreeDraws(const std::map<int, int>& left) {
    for (const auto& [chestId, seconds] : left) {
        const auto held = user_.remainingTime.find(chestId);
        if (held != user_.remainingTime.end()) held->second = seconds;
    }
}

void PlayerRecord::keepFreeDraws(const std::map<int, int>& left, std::int64_t now) {
    if (!freeDrawsOfUser_) {
        freeDrawsApart_ = left;
        return;
    }
    // Merged, not replaced: a record of {1: 90, 2: 600} with {1: 30} left becomes {1: 30, 2: 600},
    // while the copy held apart would be just {1: 30}.
    for (const auto& [chestId, seconds] : left) user_.remainingTime[chestId] = seconds;
    if (user_.mainTimeOut) user_.mainTimeOut = now;
}

void PlayerRecord::startLogin() {
    enteredStage_.reset();
    freeDrawsApart_.clear();
    freeDrawsOfUser_ = true;
    User fresh;
    fresh.applogin = user_.applogin;
    fresh.volume = user_.volume;
    user_ = std::move(fresh);
    oldUser_.reset();
    standIn_ = false;
    keepStandIn_ = false;
    // It stays off until player info or a usable energy reading reaches `onMsg`, which starts it
    // again.
    stopEnergyTimer();
}

void PlayerRecord::backUpUser() {
    install(PublicMethod::getInitialData(user_, database_));
}

bool PlayerRecord::startTrial(std::string_view general) {
    std::optional<User> trial = PublicMethod::oldMother(user_, database_, general);
    if (trial) install(std::move(*trial));
    return trial.has_value();
}

void PlayerRecord::install(User prepared) {
    // A battle that is started again must not put its prepared record in the place of the real one.
    if (!oldUser_) oldUser_ = std::move(user_);
    user_ = std::move(prepared);
}

void PlayerRecord::recoverUser() {
    if (!oldUser_) return;
    // These four must be copied before the move below; other changes made only to the prepared
    // record are dropped.
    oldUser_->newbie = user_.newbie;
    oldUser_->Newbie_Count = user_.Newbie_Count;
    oldUser_->isDrama = user_.isDrama;
    oldUser_->volume = user_.volume;
    user_ = std::move(*oldUser_);
    oldUser_.reset();
}

void PlayerRecord::standIn(User record) {
    if (!standIn_) install(std::move(record));
    standIn_ = true;
}

void PlayerRecord::sceneSwitching() {
    if (std::exchange(keepStandIn_, false) || !standIn_) return;
    standIn_ = false;
    // `recoverUser` may have put the real record back already, which leaves `standIn_` set but
    // nothing to move.
    if (oldUser_) user_ = std::move(*oldUser_);
    oldUser_.reset();
}

}  // namespace ms
