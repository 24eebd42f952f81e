#pragma once

#include <functional>
#include <memory>

#include "app/net/Message.h"

namespace ms {

class Clock;
class TcpStream;

/// The client's TCP link to one server at a time. It frames what is sent, hands what arrives to its delegate and
/// ends a connection that has gone silent. It never reconnects by itself.
class NetInterface {
public:
    /// Called from `poll` only. Either call may connect or disconnect the link, but must not destroy it.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onRecv(const Message& message) = 0;
        /// The link has already disconnected.
        virtual void onNetError(const std::string& text) = 0;
    };

    static constexpr double kConnectSeconds = 5;
    static constexpr double kSilenceSeconds = 600;

    NetInterface(const Clock& clock, Delegate& delegate);
    ~NetInterface();

    /// Drops any current connection. The outcome is reported once, from a later `poll`.
    void connect(const std::string& host, std::uint16_t port, std::function<void(bool succeeded)> onOutcome);
    /// The delegate is not told.
    void disconnect();
    /// True from `connect` until `disconnect`, whether or not the connection was made.
    bool isConnect() const { return client_ != nullptr; }

    /// Goes nowhere until the connection is made. Throws `Error` for a message that is too long for a frame.
    void send(const Message& message);
    /// A frame made elsewhere, under the identifier that it leads with.
    void sendFrame(MsgID id, const std::string& frame);

    /// Once a frame. When the delegate throws, the next call goes on with the next message.
    void poll();

    /// The last message sent and received, for the crash report; 0 when there was none.
    MsgID sendID() const { return sendID_; }
    MsgID recvID() const { return recvID_; }

private:
    void finishConnecting();
    void deliverFrames();
    void fail(std::string text);

    const Clock& clock_;
    Delegate& delegate_;
    std::unique_ptr<TcpStream> client_;
    std::string endpoint_;
    std::function<void(bool)> onOutcome_;
    bool isSucceed_ = false;
    double connectStart_ = 0;
    double lastRecv_ = 0;
    double lastSend_ = 0;
    MsgID sendID_{};
    MsgID recvID_{};
};

}  // namespace ms
