/*
 * Runs the direct link on one `PeerClient` and turns its events into delegate calls. `connect`
 * makes the client and logs in, `transition` calls the opponent, and `poll` drives what comes
 * back. Sending opens through `isSucceed_` for the caller or `isWorm_` for the callee; a failed
 * login or call logs out and sends the delegate to the relay.
 */
#include "app/net/pvpNet/UdtInterface.h"

#include "app/net/pvpNet/PeerClient.h"
#include "app/net/pvpNet/PvpMsgPacker.h"
#include "engine/base/Log.h"

namespace ms {

// Both ends of the range count. A new peer message must be numbered between them, or `onDatagram`
// drops it.
bool isPeerMessage(MsgID id) {
    return numberOf(MsgID::WEAKNESSUNILATERAL_CLIENT) <= numberOf(id) &&
           numberOf(id) <= numberOf(MsgID::PVP_LOCKSCREEN_SYNRES);
}

UdtInterface::UdtInterface(Delegate& delegate) : delegate_(delegate) {}

UdtInterface::~UdtInterface() = default;

void UdtInterface::connect(const std::string& host, std::uint16_t port, const HashId& own, const HashId& opponent) {
    disconnect();
    isSucceed_ = false;
    userId_ = own;
    client_ = std::make_unique<PeerClient>();
    installCallbacks();
    // With an empty id the client exists but never logs in.
    if (own.empty()) return;
    client_->init(own, opponent);
    client_->login(host, port);
}

void UdtInterface::transition(const HashId& peer) {
    if (peer.empty() || !client_) return;
    otherId_ = peer;
    client_->call(peer);
}

void UdtInterface::send(const Message& message) {
    sendID_ = message.id();
    // Packed before the path is checked, so a message the format cannot carry throws even when it
    // would have been dropped.
    const std::string datagram = UDTMsgPacker::pack(message);
    if (client_ && (isSucceed_ || isWorm_)) client_->send(datagram);
}

// Keeps the client object, since the event handlers call this while the client's own `poll` is
// still running; `disconnect` is what destroys it.
void UdtInterface::logout() {
    if (!client_) return;
    client_->logout();
    client_->clearCallbacks();
}

void UdtInterface::disconnect() {
    client_.reset();
}

void UdtInterface::poll() {
    if (client_) client_->poll();
}

void UdtInterface::installCallbacks() {
    client_->setCallbacks({
        .onDatagram = [this](std::string_view datagram) { onDatagram(datagram); },
        .onEvent = [this](PeerClient::Event event, int code) { onEvent(static_cast<int>(event), code); },
        .onPeerCallsIn = [this](const HashId& caller, int code) { onPeerCallsIn(caller, code); },
    });
}

void UdtInterface::onEvent(int event, int code) {
    switch (static_cast<PeerClient::Event>(event)) {
        case PeerClient::Event::login:
            // A login that fails leaves the match without a way to the peer: it goes through the relay instead.
            if (code == PeerClient::kSucceeded) {
                logLine("客服端登录成功");
                delegate_.switchCommode();
            } else {
                logout();
                delegate_.setTranspondCommode();
            }
            return;
        case PeerClient::Event::tran:
            if (code == PeerClient::kSucceeded) {
                isSucceed_ = true;
                logLine("打洞成功");
                delegate_.sendReadystate();
            } else {
                logout();
                logLine("======打洞失败===========");
                delegate_.setTranspondCommode();
            }
            return;
        case PeerClient::Event::p2pDisconnect:
            logLine("++++++++++++udt断线+++++++++++++++++");
            // The client and the flags stay as they are; what happens next is up to the delegate.
            delegate_.onPathLost();
            return;
        case PeerClient::Event::p2pRecover: logLine("+++++++++++恢复连接+++++++++++++"); return;
    }
}

void UdtInterface::onPeerCallsIn(const HashId& caller, int code) {
    // A success without a caller's id changes nothing and is not reported.
    if (code == PeerClient::kSucceeded && !caller.empty()) {
        isWorm_ = true;
        otherId_ = caller;
        delegate_.sendReadystate();
    } else if (code == PeerClient::kFailed) {
        logout();
        logLine("======被打洞失败===========");
        delegate_.setTranspondCommode();
    }
}

void UdtInterface::onDatagram(std::string_view datagram) {
    const std::optional<Message> message = UDTMsgPacker::unpack(datagram);
    if (!message) return;
    // Only the opponent's own messages travel this way; anything else is not his to send.
    if (!isPeerMessage(message->id()))
        return logLine("peer sent {:04X}, which is not its to send", numberOf(message->id()));
    // Set only after both checks, so it names the last message handed to the delegate, not the
    // last datagram received.
    recvID_ = message->id();
    logLine("recv {:02X}", numberOf(recvID_));
    delegate_.onRecv(*message);
}

}  // namespace ms
