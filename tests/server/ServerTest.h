#pragma once

#include <gmock/gmock.h>

#include "app/net/messages/System.h"
#include "engine/base/Clock.h"
#include "server/Gate.h"
#include "support/Content.h"

namespace ms {

inline void PrintTo(MsgID id, std::ostream* out) {
    *out << numberOf(id);
}

inline void PrintTo(FailType code, std::ostream* out) {
    *out << static_cast<int>(code) << ' ' << FailTypeStr(code);
}

}  // namespace ms

namespace ms::server {

/// What a client was sent, in order.
struct Answer {
    std::vector<Message> messages;

    std::vector<MsgID> ids() const;
    /// The code of the failed acknowledgement; `OK` when there is none.
    FailType failure() const;
    bool ok() const { return failure() == FailType::OK; }

    template <MessageRecord M>
    bool has() const {
        return std::ranges::any_of(messages, &Message::is<M>);
    }

    /// The last message of that kind; throws, which fails the test, when there is none.
    template <MessageRecord M>
    M get() const {
        for (auto message = messages.rbegin(); message != messages.rend(); ++message) {
            if (auto record = message->template asWhole<M>()) return *record;
        }
        throw Error("no message {} in the answer, whose failure code is {}", numberOf(M::kId), int(failure()));
    }
};

/// A server without sockets, and one new player who has come through the gate.
///
///     edit([](User& user) { user.diamond = 50; });
///     EXPECT_EQ(send(msg::BuyThing{3}).failure(), FailType::DIAMOND_LESS);
class ServerTest : public testing::Test {
protected:
    /// Starts at noon on Wednesday 10 June 2026.
    ServerTest();

    /// Leads an account down the whole login road; its gate answer waits for `received`.
    Client& logIn(const std::string& account, int zone = 1);
    /// Takes what has been sent to a client since the last time.
    Answer received(Client& client);

    Answer send(Client& client, const Message& message);
    Answer send(const Message& message) { return send(*me, message); }
    /// Fails the test when the command is refused.
    Answer admin(const std::string& command);
    /// Moves the clock and answers a heartbeat, so that the player catches up.
    Answer skip(double seconds);
    /// Drops the server, starts another on its store and logs the player in again. Other clients are gone.
    Answer restart();

    /// Sets a state up as a handler would, and discards the pushes.
    void arrange(Client& client, const std::function<void(Request&)>& step);
    void arrange(const std::function<void(Request&)>& step) { arrange(*me, step); }
    void edit(const std::function<void(User&)>& change);

    /// The committed state; ask again after each request.
    const Player& player(const std::string& id) { return game->world().players().at(id); }
    const Player& player() { return player(me->playerId); }
    const User& user() { return player().user; }

    const Database& db = testDatabase();
    ManualClock clock;
    TemporaryDir dataDir;
    std::unique_ptr<Game> game;
    std::unique_ptr<Gate> gate;
    Client* me = nullptr;
    Answer gateAnswer;  ///< of the first login
};

}  // namespace ms::server
