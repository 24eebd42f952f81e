#pragma once

#include <memory>
#include <optional>

#include "app/net/messages/LiveMatch.h"
#include "app/net/pvpNet/PvpNetInterface.h"
#include "app/net/pvpNet/UdtInterface.h"
#include "app/pvp/LiveHost.h"

namespace ms {

/// The controller of one live match, from the room push to the result: it verifies at the relay, climbs the ready
/// ladder with the opponent, opens the peer link or settles for forwarding, trades the two sides' data, agrees the
/// start second and carries the fight's messages both ways. All that it keeps belongs to this room, so that a match
/// leaves nothing behind for the next.
class PvpSystemEntry {
public:
    static constexpr double kStartDelay = 8;
    static constexpr double kStartRetry = 1;

    /// The room is in `User` already, but for its token, which stays with the match.
    PvpSystemEntry(LiveHost& host, std::string roomToken);
    ~PvpSystemEntry();
    PvpSystemEntry(const PvpSystemEntry&) = delete;
    PvpSystemEntry& operator=(const PvpSystemEntry&) = delete;

    /// Connects the relay link to the room's relay; the outcome is reported once, from a later `poll`.
    void connect(std::function<void(bool succeeded)> onOutcome);
    /// Once a frame.
    void poll();
    /// Closes both links; nothing more is sent or received.
    void disconnect();

    /// A relay message, when the relay link exists.
    void send(const Message& message);
    /// A message for the opponent, by the link mode: over the peer link, forwarded by the relay, or not at all.
    template <MessageRecord M>
    bool sendToOpponent(const M& record) {
        return sendToOpponent([&](ByteOrder order) { return Message(record, order); });
    }

    /// The battle scene is built.
    void setPvpPlayeStart();
    /// The host's report of the result, once a match; the others send nothing.
    void reportResult(int gold, int gold2);
    /// This side's app goes to the background.
    void sendLockNotice();

    msg::LinkMode linkMode() const { return mode_; }
    bool isHost() const;
    PvpNetInterface* net() { return net_.get(); }
    UdtInterface* udtNet() { return udtNet_.get(); }
    int userState() const { return userState_; }
    int pvpStart() const { return pvpStart_; }
    std::optional<double> diffTime() const { return diffTime_; }
    /// The start second on the host's clock, once the non-host has it.
    std::optional<std::int64_t> startTime() const { return startTime_; }
    /// When the last lock notice went out.
    double updataTime = 0;

private:
    class RelayEar;
    class PeerEar;

    bool sendToOpponent(const std::function<Message(ByteOrder)>& make);
    /// On the running scene, and only while this controller lives.
    void later(double seconds, std::function<void()> call);
    double now() const;
    std::uint32_t room() const;

    void fromRelay(const Message& message);
    void fromPeer(const Message& message);
    void onRelayLost();

    // The setup
    void onVerified(int ret);
    void onReadyNotice(const msg::ReadystateNotice& notice);
    void ladderStep(int s1, int s2);
    void openPeerLink();
    void onGeneratedEvent(const std::optional<msg::GeneratedEvent>& info);
    void onModeStatus(const msg::SwitchCommmodeStatusQueryRes& status);
    void replyReady(int mask);
    void applyMode(msg::LinkMode model);

    // The peer link's reports
    void onPeerLoggedIn();
    void onPathUp();
    void onNoPath();
    void onPathLost();

    // The fight data, the start and the clocks
    void onFightInfo(const msg::PvpFightInfo& info);
    void onStartAnswer(int start);
    void onTimeAnswer(const msg::PvpPlaytimeRes& answer);
    void onTimeApply();
    void onStartTime(std::int64_t startTime);

    // The fight and its end
    void onLockNotice();
    void onLockAnswer();
    void onDisconnectNotice(const HashId& who);
    void departureEnding();
    void onHostNotice(const msg::SwitchHostNotice& notice);

    LiveHost& host_;
    std::string roomToken_;
    std::unique_ptr<RelayEar> relayEar_;
    std::unique_ptr<PeerEar> peerEar_;
    std::unique_ptr<PvpNetInterface> net_;
    std::unique_ptr<UdtInterface> udtNet_;
    /// A peer link given up inside its own report, released at the next poll.
    std::unique_ptr<UdtInterface> spentUdt_;
    /// The same for the relay link, which a verdict can close from inside its own delivery.
    std::unique_ptr<PvpNetInterface> spentNet_;

    int userState_ = READY_NONE;
    msg::LinkMode mode_ = msg::LinkMode::none;
    /// The mode this side last asked the relay for.
    std::optional<msg::LinkMode> applied_;
    int pvpStart_ = 0;
    std::optional<double> diffTime_;
    std::int64_t sendTime_ = 0;
    std::optional<std::int64_t> startTime_;
    bool reported_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ms
