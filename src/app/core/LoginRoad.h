#pragma once

#include "app/core/ServerTable.h"
#include "app/net/LoginPlatform.h"
#include "app/net/Message.h"
#include "engine/Engine.h"

namespace ms {

class MyApp;
class Session;

namespace msg {
struct GatewayInfo;
}

/// What a channel knows of the account. It is kept out of `User`, so that no token is ever stored or reported.
struct Credentials {
    std::string AccessToken;
    std::string RefreshToken;
    std::string extInfo;
};

/// The logic server that the login server handed the player to.
struct LogicAddress {
    std::string host;
    std::uint16_t port = 0;
};

/// The way from an account to a logic server: connect to the login server, receive the server table, choose, be
/// handed over, connect again, knock at the gate. Each connection is tried three times.
class LoginRoad {
public:
    LoginRoad(MyApp& app, Session& session) : app_(app), session_(session) {}

    /// Ignored while a logic session is on. Throws when the platform is absent.
    void login(const std::string& account, std::optional<LoginPlatform> platform, const std::string& token = {},
               const std::string& refreshToken = {}, int version = 0);
    /// Called for each server table while the node lives; it should offer the choice.
    void onServerTable(Node& owner, std::function<void(const ServerTable&)> callback);
    /// `role` counts from 1.
    void selectServer(const ServerEntry& server, int role);

    Credentials& credentials() { return credentials_; }
    const LogicAddress& logicServer() const { return logicServer_; }

    // For the session
    void onRecvServerLogin(const Message& message);
    /// Gives up a connection that is being tried.
    void cancel();

private:
    struct Attempt {
        std::string host;
        std::uint16_t port = 0;
        Message greeting;
        MsgID awaited;
        const char* failureText;
        int failures = 0;
    };

    void handOver(const msg::GatewayInfo& gateway);
    void startConnecting(Attempt attempt);
    void connect();
    void onConnected(bool succeeded);

    MyApp& app_;
    Session& session_;
    Credentials credentials_;
    LogicAddress logicServer_;
    std::optional<Attempt> attempt_;
    Handle<Node> connectWait_;
    Timer retry_;
    Handle<Node> tableOwner_;
    std::function<void(const ServerTable&)> onServerTable_;
};

}  // namespace ms
