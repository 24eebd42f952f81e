/*
 * Drives a live match by reacting: links deliver messages and reports during poll, two ears pass
 * them to the controller, and delays bring back the rest. The opponent's messages end in fromPeer
 * whichever link brought them, and answers leave by mode_, which changes only when the relay
 * reports the same choice for both sides. Setup goes in order: verification, ready ladder, link
 * mode, fight data, clock comparison, start. The room, the opponent and the host role are kept in
 * the User record, so changing it there changes what this code does next.
 */
#include "app/pvp/PvpSystemEntry.h"

#include <cmath>

#include "app/pvp/BatchApplier.h"
#include "app/pvp/FightData.h"
#include "app/user/User.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

// kOk is the relay's success code. The other two are values of pvpStart_, which starts at 0,
// before the opponent's data is in.
constexpr int kOk = 0;
constexpr int kDataIn = 1;
constexpr int kBattleBuilt = 2;

bool isRelayMessage(MsgID id) {
    return numberOf(MsgID::CONNECT_REPLY) <= numberOf(id) && numberOf(id) <= numberOf(MsgID::REPEAT_DATA_RES);
}

/// The highest rung of a mask.
int highestBit(int mask) {
    // Ordered from the top rung down, so the first hit is the highest: a mask holding
    // READY_CONNECTED and READY_EVENT gives READY_EVENT.
    for (const int bit :
         {READY_START, READY_COMMUNICATION_END, READY_COMMUNICATION_START, READY_EVENT, READY_CONNECTED}) {
        if (mask & bit) return bit;
    }
    return READY_NONE;
}

/// An arena code may come padded with zero bytes; one that starts with a zero byte is kept whole.
std::string cutAtZero(const std::string& text) {
    const std::size_t zero = text.find('\0');
    return zero == std::string::npos || zero == 0 ? text : text.substr(0, zero);
}

}  // namespace

class PvpSystemEntry::RelayEar final : public NetInterface::Delegate {
public:
    explicit RelayEar(PvpSystemEntry& owner) : owner_(owner) {}
    void onRecv(const Message& message) override { owner_.fromRelay(message); }
    void onNetError(const std::string& text) override {
        logLine("relay lost: {}", text);
        owner_.onRelayLost();
    }

private:
    PvpSystemEntry& owner_;
};

class PvpSystemEntry::PeerEar final : public UdtInterface::Delegate {
public:
    explicit PeerEar(PvpSystemEntry& owner) : owner_(owner) {}
    void switchCommode() override { owner_.onPeerLoggedIn(); }
    void sendReadystate() override { owner_.onPathUp(); }
    void setTranspondCommode() override { owner_.onNoPath(); }
    void onPathLost() override { owner_.onPathLost(); }
    void onRecv(const Message& message) override { owner_.fromPeer(message); }

private:
    PvpSystemEntry& owner_;
};

// The ears exist before the links that report to them, and by member order they are destroyed
// after them, so a link never holds a dangling delegate.
PvpSystemEntry::PvpSystemEntry(LiveHost& host, std::string roomToken)
    : host_(host),
      roomToken_(std::move(roomToken)),
      relayEar_(std::make_unique<RelayEar>(*this)),
      peerEar_(std::make_unique<PeerEar>(*this)),
      net_(std::make_unique<PvpNetInterface>(host.clock(), *relayEar_)) {}

PvpSystemEntry::~PvpSystemEntry() = default;

// After disconnect there is no relay link, and onOutcome is then dropped without being called.
void PvpSystemEntry::connect(std::function<void(bool)> onOutcome) {
    const User& user = host_.user();
    if (net_) net_->connect(user.pvpServeIp, static_cast<std::uint16_t>(user.pvpPort), std::move(onOutcome));
}

// Links set aside earlier are released first, when none of their callbacks is still running. Each
// link is tested just before its own poll, because a message delivered by the relay may have
// opened or closed the peer link.
void PvpSystemEntry::poll() {
    spentUdt_.reset();
    spentNet_.reset();
    if (net_) net_->poll();
    if (udtNet_) udtNet_->poll();
}

void PvpSystemEntry::disconnect() {
    if (udtNet_) udtNet_->disconnect();
    if (net_) net_->disconnect();
    // Moved rather than destroyed, since the call may come from inside the link's own delivery.
    // The test matters on a second call: moving an empty pointer would destroy the link already
    // set aside.
    if (udtNet_) spentUdt_ = std::move(udtNet_);
    if (net_) spentNet_ = std::move(net_);
}

void PvpSystemEntry::send(const Message& message) {
    if (net_) net_->send(message);
}

// The message is built only once the link is known, because the byte order depends on it:
// little-endian to the peer, big-endian inside the relay's RepeatData envelope. Before a mode is
// agreed nothing is sent and the result is false.
bool PvpSystemEntry::sendToOpponent(const std::function<Message(ByteOrder)>& make) {
    if (mode_ == msg::LinkMode::peer && udtNet_) {
        udtNet_->send(make(ByteOrder::little));
        return true;
    }
    if (mode_ == msg::LinkMode::relay && net_) {
        net_->transpondSend(msg::RepeatData{room()}, make(ByteOrder::big));
        return true;
    }
    return false;
}

// The role is the reverse of the opponent's flag, so writing other->isHost switches this side too.
// Without an opponent record this side is not host, which lets callers use otherUser once this
// returned true.
bool PvpSystemEntry::isHost() const {
    const auto& other = host_.user().otherUser;
    return other && !other->isHost;
}

void PvpSystemEntry::later(double seconds, std::function<void()> call) {
    // The callback holds only a weak reference to alive_, which dies with the controller, so
    // callers may capture this in their delayed calls.
    host_.later(seconds, [alive = std::weak_ptr(alive_), call = std::move(call)] {
        if (!alive.expired()) call();
    });
}

double PvpSystemEntry::now() const {
    // Whole seconds, as the clock messages carry them: 12.9 gives 12.
    return std::floor(host_.clock().now());
}

std::uint32_t PvpSystemEntry::room() const {
    return host_.user().roomID;
}

// Each link hears only its own: the relay speaks for itself and forwards the opponent's messages, while the peer
// link carries nothing but the opponent's.

void PvpSystemEntry::fromRelay(const Message& message) {
    // Forwarded messages of the opponent are split off first and handled as if they had come over
    // the peer link.
    if (isPeerMessage(message.id())) return fromPeer(message);
    if (!isRelayMessage(message.id())) return;

    if (message.is<msg::ConnectReply>()) {
        // The relay's greeting is answered with the player's id, the room and its token; the ready
        // ladder starts only after this is accepted.
        send(msg::VerificationClient{host_.user().userHashID, room(), roomToken_});
    } else if (const auto verified = message.as<msg::VerificationClientRes>()) {
        onVerified(verified->ret);
    } else if (message.is<msg::SwitchCommmodeNotice>()) {
        // The notice only prompts a query. The mode itself is settled by the answer, in
        // onModeStatus.
        send(msg::SwitchCommmodeStatusQuery{room()});
    } else if (const auto status = message.as<msg::SwitchCommmodeStatusQueryRes>()) {
        onModeStatus(*status);
    } else if (const auto answer = message.as<msg::ReadystateReplyRes>()) {
        // Every ready reply ends in a dialog, so the player sees each rung of the ladder answered.
        host_.alert(answer->ret == kOk ? "准备状态回复成功" : "准备状态回复失败");
    } else if (const auto notice = message.as<msg::ReadystateNotice>()) {
        onReadyNotice(*notice);
    } else if (const auto states = message.as<msg::ReadystateQueryRes>()) {
        if (states->ret == kOk) ladderStep(states->user1ReadyState, states->user2ReadyState);
    } else if (const auto applied = message.as<msg::GenerateeventApplyRes>()) {
        if (applied->ret != kOk) host_.alert("生成事件序列及场景失败");
    } else if (message.is<msg::GenerateeventNotice>()) {
        // A notice without its event still moves the ladder on.
        const auto notice = message.as<msg::GenerateeventNotice>();
        onGeneratedEvent(notice ? notice->info : std::nullopt);
    } else if (const auto gone = message.as<msg::ClientDisconnectNotice>()) {
        onDisconnectNotice(gone->userHashId);
    } else if (const auto verify = message.as<msg::SwitchHostVerifyNotice>()) {
        send(msg::SwitchHostVerifyReply{verify->token});
    } else if (const auto hostNotice = message.as<msg::SwitchHostNotice>()) {
        onHostNotice(*hostNotice);
    } else if (const auto settled = message.as<msg::FightendApplyRes>()) {
        if (settled->ret != kOk) host_.alert("pvp结算失败");
    }
}

void PvpSystemEntry::fromPeer(const Message& message) {
    if (const auto info = message.as<msg::PvpFightInfo>()) {
        onFightInfo(*info);
    } else if (message.is<msg::PvpPlayerstartReq>()) {
        // The answer is the state at this moment: 0 without the opponent's data, 1 with it, 2 once
        // the battle is built.
        sendToOpponent(msg::PvpPlayerstartRes{pvpStart_});
    } else if (const auto start = message.as<msg::PvpPlayerstartRes>()) {
        onStartAnswer(start->start);
    } else if (message.is<msg::PvpPlaytimeReq>()) {
        // Only the host answers, because its clock is the one both sides start by.
        if (isHost()) sendToOpponent(msg::PvpPlaytimeRes{static_cast<std::int64_t>(now())});
    } else if (const auto time = message.as<msg::PvpPlaytimeRes>()) {
        onTimeAnswer(*time);
    } else if (message.is<msg::TimeapplyClient>()) {
        onTimeApply();
    } else if (const auto startTime = message.as<msg::TimerevertClient>()) {
        onStartTime(startTime->startTime);
    } else if (message.is<msg::PvpLockscreenSyn>()) {
        onLockNotice();
    } else if (message.is<msg::PvpLockscreenSynres>()) {
        onLockAnswer();
    } else if (LiveFight* fight = host_.fight(); fight && fight->battleMap()) {
        // Whatever is not part of the setup belongs to the fight, and is dropped while there is no
        // fight or its map is not there yet.
        BatchApplier(host_.user(), host_.db(), *fight, *fight->battleMap()).apply(message);
    }
}

void PvpSystemEntry::onRelayLost() {
    // From now on the opponent counts as host: this side no longer reports or spawns, and asks for pickups.
    if (auto& other = host_.user().otherUser) other->isHost = true;
}

// The setup

void PvpSystemEntry::onVerified(int ret) {
    if (ret != kOk) return host_.alert("客户端连接认证失败");
    replyReady(READY_CONNECTED);
}

void PvpSystemEntry::onReadyNotice(const msg::ReadystateNotice& notice) {
    if (userState_ != notice.user1ReadyState || notice.user1ReadyState == notice.user2ReadyState)
        send(msg::ReadystateQuery{room()});
    // Must run before the new states are stored below. ladderStep ignores states equal to the
    // stored ones, so storing first would make each new rung look already handled.
    ladderStep(notice.user1ReadyState, notice.user2ReadyState);

    const HashId& own = host_.user().userHashID;
    auto& other = host_.user().otherUser;
    // This side can be either user1 or user2 in the relay's order, so the hash id decides which
    // state is its own.
    if (notice.user1HashId == own) {
        userState_ = notice.user1ReadyState;
        if (other) other->state = notice.user2ReadyState;
    } else if (notice.user2HashId == own) {
        userState_ = notice.user2ReadyState;
        if (other) other->state = notice.user1ReadyState;
    }
}

// A step is taken only when both sides report the same mask and it differs from what is stored.
// The rungs follow one another: connected, event, communication start, communication end, start.
// On the last one the fight data is sent, which needs the link mode agreed before it.
void PvpSystemEntry::ladderStep(int s1, int s2) {
    const auto& other = host_.user().otherUser;
    if (s1 != s2 || !other || (s1 == userState_ && s1 == other->state)) return;
    switch (highestBit(s1)) {
        case READY_START: sendToOpponent(pvp::fightInfoOf(host_.user(), host_.db())); return;
        case READY_COMMUNICATION_END: replyReady(READY_START); return;
        case READY_COMMUNICATION_START: openPeerLink(); return;
        case READY_EVENT: replyReady(READY_COMMUNICATION_START); return;
        case READY_CONNECTED:
            // Only the host asks, so the room's event is requested by one side; the generated
            // event's notice then moves a side on to READY_EVENT.
            if (isHost()) send(msg::GenerateeventApply{room()});
            return;
        default: return;
    }
}

void PvpSystemEntry::openPeerLink() {
    // One attempt per match: an open link, or a mode already applied for, rules out another. The
    // caller has checked that otherUser exists, which the connect below relies on.
    if (udtNet_ || applied_) return;
    const User& user = host_.user();
    udtNet_ = std::make_unique<UdtInterface>(*peerEar_);
    try {
        udtNet_->connect(user.pvpServeIp, host_.rendezvousPort(), user.userHashID, user.otherUser->userId);
    } catch (const Error& error) {
        logLine("no peer link: {}", error.what());
        // A link that could not be opened does not stop the match; this side applies for
        // forwarding instead.
        spentUdt_ = std::move(udtNet_);
        applyMode(msg::LinkMode::relay);
    }
}

void PvpSystemEntry::onGeneratedEvent(const std::optional<msg::GeneratedEvent>& info) {
    User& user = host_.user();
    if (info) {
        user.pvpname = cutAtZero(info->arenaID);
        user.pvpEvent = info->eventID;
    }
    // Sent even without an event, in which case pvpname and pvpEvent keep their earlier values.
    replyReady(READY_EVENT);
}

void PvpSystemEntry::onModeStatus(const msg::SwitchCommmodeStatusQueryRes& status) {
    if (status.user1Model != status.user2Model) {
        // A side that has chosen the peer link while the other could not goes through the relay as well, or the
        // two would wait for each other for ever.
        const bool bothChosen = status.user1Model != msg::LinkMode::none && status.user2Model != msg::LinkMode::none;
        if (bothChosen && applied_ != msg::LinkMode::relay) applyMode(msg::LinkMode::relay);
        // Asks again until both sides show the same model, leaving mode_ untouched meanwhile. If
        // user1 shows peer and user2 relay, the side that applied for peer now applies for relay,
        // and the other merely repeats the query.
        return send(msg::SwitchCommmodeStatusQuery{room()});
    }
    if (status.user1Model == msg::LinkMode::peer) {
        // Over the peer link the rung is reported later, by onPathUp, when the path stands. The
        // relay needs no path, so the branch below reports it at once.
        if (isHost() && udtNet_ && mode_ != msg::LinkMode::peer) udtNet_->transition(host_.user().otherUser->userId);
    } else if (status.user1Model == msg::LinkMode::relay && mode_ != msg::LinkMode::relay) {
        replyReady(READY_COMMUNICATION_END);
    }
    // Stored last, because the tests above compare against the old mode to act only on the change.
    mode_ = status.user1Model;
}

// Tells the relay only; userState_ changes when the relay's ready notice comes back.
void PvpSystemEntry::replyReady(int mask) {
    send(msg::ReadystateReply{room(), mask});
}

void PvpSystemEntry::applyMode(msg::LinkMode model) {
    // Records the request, not the result: mode_ waits until the relay shows both sides agreeing.
    applied_ = model;
    send(msg::SwitchCommmodeApply{model, room()});
}

// The peer link's reports

void PvpSystemEntry::onPeerLoggedIn() {
    applyMode(msg::LinkMode::peer);
}

void PvpSystemEntry::onPathUp() {
    replyReady(READY_COMMUNICATION_END);
}

void PvpSystemEntry::onNoPath() {
    if (udtNet_) spentUdt_ = std::move(udtNet_);
    applyMode(msg::LinkMode::relay);
}

// With the mode at relay the peer path no longer matters and nothing happens. Otherwise a running
// fight is told of the break, while a match still loading over the peer link is marked as ended.
void PvpSystemEntry::onPathLost() {
    LiveFight* fight = host_.fight();
    if (mode_ != msg::LinkMode::relay && fight) {
        fight->UDTBreakLine(false);
    } else if (mode_ == msg::LinkMode::peer && host_.sceneName() == "LoadingScene") {
        host_.user().isEndPvp = true;
    }
}

// The fight data, the start and the clocks

void PvpSystemEntry::onFightInfo(const msg::PvpFightInfo& info) {
    host_.user().pvpPlayerData = pvp::opponentOf(host_.db(), info);
    sendToOpponent(msg::PvpPlayerstartReq{});
    pvpStart_ = kDataIn;
}

// Asks for the opponent's state and raises this side's own to 2, which the opponent learns when it
// asks in turn.
void PvpSystemEntry::setPvpPlayeStart() {
    sendToOpponent(msg::PvpPlayerstartReq{});
    pvpStart_ = kBattleBuilt;
}

void PvpSystemEntry::onStartAnswer(int start) {
    // The opponent has the data, so a side still in a lobby enters the battle. Without a lobby the
    // same answer falls through to the retry, which goes on asking until the opponent's battle is
    // built.
    if (start == kDataIn && host_.lobby()) return host_.lobby()->intoBattlefield();
    if (start == kBattleBuilt) {
        // The host waits here; the other side opens the clock exchange, and the host answers it.
        if (isHost()) return;
        // Kept so that onTimeAnswer can work out the round trip.
        sendTime_ = static_cast<std::int64_t>(now());
        sendToOpponent(msg::PvpPlaytimeReq{});
        return;
    }
    later(kStartRetry, [this] { sendToOpponent(msg::PvpPlayerstartReq{}); });
}

void PvpSystemEntry::onTimeAnswer(const msg::PvpPlaytimeRes& answer) {
    if (isHost()) return;
    const double t = now();
    const double rtt = t - static_cast<double>(sendTime_);
    // How far the host's clock is ahead, taking the answer's journey as half the round trip. Sent
    // at 100 and answered at 104 with host time 252: the trip is 4, and the difference is 252 + 2
    // - 104 = 150.
    diffTime_ = static_cast<double>(answer.localityTime) + rtt / 2 - t;
    sendToOpponent(msg::TimeapplyClient{});
}

void PvpSystemEntry::onTimeApply() {
    if (!isHost()) return;
    const bool sent = sendToOpponent(msg::TimerevertClient{static_cast<std::int64_t>(now() + kStartDelay)});
    // If the start second could not be sent, the host does not start either, rather than fight
    // alone.
    if (!sent) return;
    later(kStartDelay, [this] {
        // The fight is looked up when the delay ends, as the scene may have gone by then.
        if (LiveFight* fight = host_.fight()) fight->start();
    });
}

void PvpSystemEntry::onStartTime(std::int64_t startTime) {
    if (isHost()) return;
    startTime_ = startTime;
    // Converts the host's second to this clock. With start 264, difference 150 and local time 108,
    // the wait is 6 seconds; a start already past gives a negative wait, which becomes 0.
    const double delay = static_cast<double>(startTime) - diffTime_.value_or(0) - now();
    later(std::max(0.0, delay), [this] {
        if (LiveFight* fight = host_.fight()) fight->start();
    });
}

// The fight and its end

void PvpSystemEntry::reportResult(int gold, int gold2) {
    // The flag is set only by a real report, so a call refused for not being host leaves a later
    // one possible.
    if (!isHost() || !net_ || reported_) return;
    reported_ = true;
    const User& user = host_.user();
    net_->transpondSend(msg::FightendApply{room()},
                        msg::FightendNotice{user.userHashID, 0, gold, user.otherUser->userId, 0, gold2});
}

void PvpSystemEntry::sendLockNotice() {
    updataTime = now();
    sendToOpponent(msg::PvpLockscreenSyn{});
}

void PvpSystemEntry::onLockNotice() {
    if (auto& other = host_.user().otherUser) other->islocke = true;
    LiveFight* fight = host_.fight();
    // A fight that is itself locked gets neither win nor answer, so the opponent takes no loss
    // from this notice.
    if (fight && fight->islocke()) return fight->UDTBreakLine(false);

    // Through the relay the answer goes only while the fight runs; the win is this side's either way.
    if (mode_ != msg::LinkMode::relay || (fight && fight->fightRunning())) sendToOpponent(msg::PvpLockscreenSynres{});
    if (fight) {
        fight->UDTBreakLine(true);
        fight->pvpWin();
    }
}

// The loss is taken when the opponent's answer arrives, not when the notice is sent.
void PvpSystemEntry::onLockAnswer() {
    if (LiveFight* fight = host_.fight()) {
        fight->UDTBreakLine(true);
        fight->pvpLose();
    }
}

void PvpSystemEntry::onDisconnectNotice(const HashId& who) {
    const User& user = host_.user();
    // Counts only for this match's opponent, and only in a PvP or expedition fight.
    if (!user.otherUser || who != user.otherUser->userId || !(user.isPvp || user.isExpedition)) return;
    // With no link agreed the match ends at once. A side that is not host first applies for the
    // role, and onHostNotice continues from there. A host ends the match only in relay mode; over
    // the peer link it plays on.
    if (mode_ == msg::LinkMode::none) return departureEnding();
    if (!isHost()) return send(msg::SwitchHostApply{room()});
    if (mode_ == msg::LinkMode::relay) departureEnding();
}

// While loading there is no fight to win, so the match is only marked as ended; otherwise the
// running fight is won by this side.
void PvpSystemEntry::departureEnding() {
    if (host_.sceneName() == "LoadingScene") {
        host_.user().isEndPvp = true;
    } else if (LiveFight* fight = host_.fight()) {
        fight->UDTBreakLine(true);
        fight->pvpWin();
    }
}

void PvpSystemEntry::onHostNotice(const msg::SwitchHostNotice& notice) {
    auto& other = host_.user().otherUser;
    if (!other) return;
    // Either entry may be the opponent's. Its flag alone is stored, and isHost() follows from it.
    if (notice.user1HashId == other->userId) other->isHost = notice.user1Host;
    if (notice.user2HashId == other->userId) other->isHost = notice.user2Host;
    if (mode_ == msg::LinkMode::relay) departureEnding();
}

}  // namespace ms
