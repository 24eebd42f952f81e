/*
 * Starts a server on a temporary store and leads test clients through it by calling the gate
 * directly. The constructor and `restart` take the same road: game, gate, then login. After that
 * `send` passes a message in and empties the client's outbox into an `Answer`. The clock and the
 * data directory outlive the game and the gate, which is what a restart builds on.
 */
#include "server/ServerTest.h"

#include <utility>

#include "app/net/messages/Login.h"

namespace ms::server {

std::vector<MsgID> Answer::ids() const {
    std::vector<MsgID> ids;
    std::ranges::transform(messages, std::back_inserter(ids), &Message::id);
    return ids;
}

FailType Answer::failure() const {
    for (const Message& message : messages) {
        const auto result = message.as<msg::OperateResult>();
        if (result && !result->succeeded()) return result->resMst.ret;
    }
    return FailType::OK;
}

ServerTest::ServerTest() : clock(static_cast<double>(Date{2026, 6, 10, 12}.toSeconds())) {
    gateAnswer = restart();
}

Client& ServerTest::logIn(const std::string& account, int zone) {
    Client& lobby = gate->open("127.0.0.1", 1);
    send(lobby, msg::UserLogin{.account = account});
    const auto gateway = send(lobby, msg::SelectServer{zone, 1}).get<msg::GatewayInfo>();
    // `gateway` is a copy, so it can still be used once the lobby client is closed.
    gate->close(lobby);

    Client& client = gate->open(gateway.serverIP, gateway.port);
    gate->receive(client, msg::NoticeGateLogin{.roleId = gateway.roleId, .sessionID = gateway.sessionID});
    return client;
}

Answer ServerTest::received(Client& client) {
    return {std::exchange(client.outbox, {})};
}

Answer ServerTest::send(Client& client, const Message& message) {
    gate->receive(client, message);
    return received(client);
}

Answer ServerTest::admin(const std::string& command) {
    const Answer answer = send(msg::Administor{command});
    EXPECT_TRUE(answer.ok()) << command << ": " << answer.get<msg::OperateResult>().resMst.msg;
    return answer;
}

Answer ServerTest::skip(double seconds) {
    clock.advance(seconds);
    return send(msg::HeartBeat{});
}

Answer ServerTest::restart() {
    // The gate goes first, as it was built on the game. The old game must be gone before the new
    // one starts, because a second game on the same store throws.
    gate.reset();
    game.reset();
    game = std::make_unique<Game>(dataDir.path(), db, clock, 1, true);
    gate = std::make_unique<Gate>(*game, clock);
    me = &logIn("tester");
    return received(*me);
}

void ServerTest::arrange(Client& client, const std::function<void(Request&)>& step) {
    // Runs on the game itself and past the gate, so the pushes stay in `outcome` and reach no
    // outbox.
    const Game::Outcome outcome = game->run(client.playerId, step);
    ASSERT_FALSE(outcome.refusal) << outcome.refusal->what() << FailTypeStr(outcome.refusal->code());
}

void ServerTest::edit(const std::function<void(User&)>& change) {
    arrange([&](Request& request) { change(request.user()); });
}

}  // namespace ms::server
