/*
 * Drives one TCP connection from poll: it settles the connect outcome, delivers received frames,
 * then checks for loss and silence. Callbacks may disconnect or reconnect midway, so the state is
 * tested again after them.
 */
#include "app/net/NetInterface.h"

#include <utility>

#include "app/net/MsgPacker.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/net/Tcp.h"

namespace ms {

NetInterface::NetInterface(const Clock& clock, Delegate& delegate) : clock_(clock), delegate_(delegate) {}

// Defined here because destroying client_ needs the complete TcpStream type, which the header only
// declares.
NetInterface::~NetInterface() = default;

void NetInterface::connect(const std::string& host, std::uint16_t port, std::function<void(bool)> onOutcome) {
    disconnect();
    client_ = std::make_unique<TcpStream>(host, port);
    endpoint_ = fmt::format("{}:{}", host, port);
    onOutcome_ = std::move(onOutcome);
    // Starting all three times afresh keeps an earlier connection's times from tripping the
    // limits.
    connectStart_ = lastRecv_ = lastSend_ = clock_.now();
}

void NetInterface::disconnect() {
    client_.reset();
    onOutcome_ = nullptr;
    isSucceed_ = false;
}

void NetInterface::send(const Message& message) {
    logLine("send {:02X}", numberOf(message.id()));
    sendFrame(message.id(), MsgPacker::pack(message));
}

void NetInterface::sendFrame(MsgID id, const std::string& frame) {
    sendID_ = id;
    lastSend_ = clock_.now();
    if (isSucceed_) client_->send(frame);
}

void NetInterface::poll() {
    if (!client_) return;
    client_->poll();
    if (onOutcome_) finishConnecting();
    deliverFrames();

    // Checked after delivery, so frames that arrived before the loss are handled first. The error
    // is copied because fail destroys the client before the delegate reads the text.
    if (isSucceed_ && client_->state() == TcpStream::State::lost) return fail(std::string(client_->error()));
    // Traffic in either direction counts: with the last receipt at 100 and the last send at 400,
    // the limit passes after 1000.
    if (client_ && clock_.now() - std::max(lastRecv_, lastSend_) > kSilenceSeconds) {
        logLine("network timeout");
        fail("network timeout");
    }
}

void NetInterface::finishConnecting() {
    const TcpStream::State state = client_->state();
    if (state == TcpStream::State::connecting && clock_.now() - connectStart_ < kConnectSeconds) return;
    // A lost state counts as connected, so waiting frames are still delivered and poll then
    // reports the loss.
    isSucceed_ = state == TcpStream::State::open || state == TcpStream::State::lost;
    logLine("connect {} {}", endpoint_, isSucceed_);
    // The member is cleared before the call, so a callback that calls connect can store a new one.
    std::exchange(onOutcome_, nullptr)(isSucceed_);
}

void NetInterface::deliverFrames() {
    // A handler that drops or replaces the connection clears `isSucceed_`, which ends the loop.
    while (isSucceed_) {
        const auto frame = client_->nextFrame();
        if (!frame) return;
        lastRecv_ = clock_.now();
        const auto message = MsgPacker::unpack(*frame);
        if (!message) continue;
        recvID_ = message->id();
        logLine("recv {:02X}", numberOf(recvID_));
        delegate_.onRecv(*message);
    }
}

void NetInterface::fail(std::string text) {
    disconnect();
    delegate_.onNetError(text);
}

}  // namespace ms
