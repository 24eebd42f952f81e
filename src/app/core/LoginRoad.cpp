/*
 * Takes the player through two connections in turn: to the login server for the table of servers,
 * then to the game server named in the gateway's answer. Both go through startConnecting, which
 * keeps one Attempt with its address, greeting and failure text and retries a limited number of
 * times. In between, selectServer sends the player's choice, and the answer either starts the
 * second connection or ends in a refusal.
 */
#include "app/core/LoginRoad.h"

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/net/messages/Login.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr int kAttempts = 3;
constexpr double kRetrySeconds = 5;
constexpr auto kLoginTimeout = 40s;
constexpr auto kSelectTimeout = 10s;
constexpr ModalOptions kConnectCurtain{.alpha = 64};

/// The head of a `GATEWAY_INFO`: a refusal that ends before its text has nothing to show.
struct GatewayHead {
    int ret = 0;
    std::optional<std::string> msg;
    MS_FIELDS(ret, msg)
};

// The body is decoded a second time because the full record holds its text as a plain string,
// where a missing text and an empty one look alike. A missing one is passed over in silence; an
// empty one gets the fallback wording.
bool carriesText(const Message& message) {
    GatewayHead head;
    FieldReader reader(message.body(), ByteOrder::big);
    reader.read(head);
    return head.msg.has_value();
}

}  // namespace

void LoginRoad::login(const std::string& account, std::optional<LoginPlatform> platform, const std::string& token,
                      const std::string& refreshToken, int version) {
    if (!platform) throw Error("unknow platform!");
    // Once handOver has switched the state to the logic server, a further login does nothing until
    // the state is set back.
    if (session_.serverState() != Session::ServerState::SERVER_LOGIN) return;
    startConnecting({.host = app_.cfg().host,
                     .port = app_.cfg().port,
                     .greeting = msg::UserLogin{version, *platform, account, token, refreshToken},
                     .awaited = MsgID::SEND_SERVER_TABLE,
                     .failureText = "无法连接登录服务器"});
}

void LoginRoad::onServerTable(Node& owner, std::function<void(const ServerTable&)> callback) {
    tableOwner_ = owner;
    onServerTable_ = std::move(callback);
}

void LoginRoad::selectServer(const ServerEntry& server, int role) {
    ServerTable::rememberServer(engine().files(), server);
    session_.send(msg::SelectServer{server.id, role}, waitFor<msg::GatewayInfo>(kSelectTimeout));
}

void LoginRoad::onRecvServerLogin(const Message& message) {
    if (const auto received = message.as<msg::SendServerTable>()) {
        const ServerTable table(*received);
        table.seedOldServer(engine().files(), engine().effectsRandom());
        if (tableOwner_) onServerTable_(table);
    } else if (const auto gateway = message.as<msg::GatewayInfo>()) {
        // Has to precede handOver, which uses the same session for the next connection.
        session_.reset();
        if (gateway->ret == msg::GatewayInfo::kSuccess) return handOver(*gateway);
        if (!carriesText(message)) return;
        app_.alert(fmt::format("{},{}", gateway->ret, gateway->msg.empty() ? "登陆失败" : gateway->msg));
    }
}

void LoginRoad::handOver(const msg::GatewayInfo& gateway) {
    // An empty token in the answer leaves the one already held in use for the greeting below.
    if (!gateway.accessToken.empty()) credentials_.AccessToken = gateway.accessToken;
    if (!gateway.refreshToken.empty()) credentials_.RefreshToken = gateway.refreshToken;
    app_.record().startLogin();
    logicServer_ = {gateway.serverIP, gateway.port};
    session_.setServerState(Session::ServerState::SERVER_LOGIC);
    startConnecting({.host = gateway.serverIP,
                     .port = gateway.port,
                     .greeting = msg::NoticeGateLogin{.roleId = gateway.roleId,
                                                      .sessionID = gateway.sessionID,
                                                      .accessToken = credentials_.AccessToken,
                                                      .refreshToken = credentials_.RefreshToken,
                                                      .account = gateway.account},
                     .awaited = MsgID::SEND_MAIL_COUNTS,
                     .failureText = "无法连接游戏服务器"});
}

void LoginRoad::startConnecting(Attempt attempt) {
    // Drops an earlier attempt with its pending retry and its curtain, so that two do not run side
    // by side.
    cancel();
    attempt_ = std::move(attempt);
    connectWait_ = app_.showLoading(kConnectCurtain);
    connect();
}

void LoginRoad::connect() {
    session_.net().connect(attempt_->host, attempt_->port, [this](bool succeeded) { onConnected(succeeded); });
}

void LoginRoad::onConnected(bool succeeded) {
    // The failures count to 1 and 2, each followed by a wait of 5 seconds; at 3 the test no longer
    // holds and the alert is shown.
    if (!succeeded && ++attempt_->failures < kAttempts) {
        retry_ = engine().after(kRetrySeconds, [this] { connect(); });
        return;
    }
    // Moved out first, because cancel clears attempt_ while the greeting or the failure text is
    // still needed.
    const Attempt attempt = std::move(*attempt_);
    cancel();
    if (succeeded) {
        session_.send(attempt.greeting, {{attempt.awaited}, kLoginTimeout});
    } else {
        session_.reset();
        app_.alert(attempt.failureText);
    }
}

void LoginRoad::cancel() {
    attempt_.reset();
    retry_.cancel();
    connectWait_.remove();
}

}  // namespace ms
