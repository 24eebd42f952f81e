#pragma once

#include <memory>

#include "app/net/Message.h"
#include "app/net/messages/Records.h"

namespace ms {

class PeerClient;

/// The direct link of a live match to the opponent: one message a datagram. The caller may send once its call went
/// through, the callee once the caller reached it; before that, messages are dropped.
class UdtInterface {
public:
    /// Called from `poll` only; none of them may destroy the link.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        /// Logged in to the rendezvous server.
        virtual void switchCommode() = 0;
        /// The path to the opponent is up.
        virtual void sendReadystate() = 0;
        /// No path can be made; the link is spent and should be dropped.
        virtual void setTranspondCommode() = 0;
        /// The path was lost.
        virtual void onPathLost() = 0;
        virtual void onRecv(const Message& message) = 0;
    };

    explicit UdtInterface(Delegate& delegate);
    ~UdtInterface();

    /// Logs in as `own`, unless it is empty; only `opponent` may call in. Throws `Error` when no datagram port can
    /// be had.
    void connect(const std::string& host, std::uint16_t port, const HashId& own, const HashId& opponent);
    /// Calls the peer, unless the id is empty.
    void transition(const HashId& peer);
    /// Throws `Error` for a message that the format cannot carry.
    void send(const Message& message);
    void logout();
    void disconnect();

    void poll();

    bool isSucceed() const { return isSucceed_; }
    bool isWorm() const { return isWorm_; }
    const HashId& otherId() const { return otherId_; }
    MsgID sendID() const { return sendID_; }
    MsgID recvID() const { return recvID_; }

private:
    void installCallbacks();
    void onEvent(int event, int code);
    void onPeerCallsIn(const HashId& caller, int code);
    void onDatagram(std::string_view datagram);

    Delegate& delegate_;
    std::unique_ptr<PeerClient> client_;
    HashId userId_;
    HashId otherId_;
    bool isSucceed_ = false;
    bool isWorm_ = false;
    MsgID sendID_{};
    MsgID recvID_{};
};

/// True for the identifiers of the messages that the two clients send each other.
bool isPeerMessage(MsgID id);

}  // namespace ms
