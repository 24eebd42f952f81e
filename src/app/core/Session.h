#pragma once

#include "app/core/Exchanges.h"
#include "app/core/LoginRoad.h"
#include "app/net/NetInterface.h"
#include "engine/Engine.h"

namespace ms {

class Dialog;
class Label;
class MyApp;

namespace msg {
struct OperateResult;
}

/// The one server link and the session on it: requests and the curtain that waits for their replies, the routing
/// of what arrives, acknowledgements, and the dialogs that end a session. `MyApp` owns it and forwards to it.
class Session final : private NetInterface::Delegate {
public:
    /// Which server the link, if there is one, leads to.
    enum class ServerState { SERVER_LOGIN = 1, SERVER_LOGIC };

    explicit Session(MyApp& app);

    /// Without a link the session ends with its dialog, and the request times out.
    Exchange& send(const Message& message);
    /// Also blocks the screen, unless an earlier wait is still pending.
    Exchange& send(const Message& message, const WaitSpec& wait);

    /// Hears every such message from the logic server for as long as the node lives.
    template <MessageRecord M>
    void listen(Node& owner, std::function<void(const M&)> callback) {
        exchanges_.listen(MessageCallback::of<M>(owner, std::move(callback)));
    }
    void listenToAll(Node& owner, std::function<void(const Message&)> callback) {
        exchanges_.listen({owner, std::nullopt, std::move(callback)});
    }

    /// Drops the link and the pending wait, stops the energy timer, and returns to `SERVER_LOGIN`.
    void reset();
    /// The dialog that leads back to the login scene.
    void breakShow(const std::string& text);

    LoginRoad& road() { return road_; }
    NetInterface& net() { return net_; }
    const NetInterface& net() const { return net_; }
    ServerState serverState() const { return serverState_; }
    void setServerState(ServerState state) { serverState_ = state; }

    bool waiting() const { return wait_.has_value(); }
    /// Tells of every wait that ran out, by its request, unless the request was refused: a refused request never gets
    /// the reply that its wait names, so that wait runs out by design. Players only see the curtain lift.
    void onWaitTimeout(std::function<void(MsgID)> observer) { timeoutObserver_ = std::move(observer); }

private:
    struct Wait {
        MsgID request;
        std::vector<MsgID> awaited;
        Handle<Node> curtain;
        Timer timer;
        bool refused = false;
    };

    void onRecv(const Message& message) override;
    void onNetError(const std::string& text) override;

    bool transmit(const Message& message);
    void strike(const Message& message);
    void onTimeout();
    void endWait();
    void onRecvServerLogic(const Message& message);
    void operateResult(const msg::OperateResult& result);
    void queuePosition(int position);

    MyApp& app_;
    NetInterface net_;
    LoginRoad road_;
    Exchanges exchanges_;
    ServerState serverState_ = ServerState::SERVER_LOGIN;
    std::optional<Wait> wait_;
    std::function<void(MsgID)> timeoutObserver_;
    bool gotKicked_ = false;
    Handle<Node> breakDialog_;
    Handle<Dialog> queueDialog_;
    Handle<Label> queueLabel_;
    Timer poll_;
};

}  // namespace ms
