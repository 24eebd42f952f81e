#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/net/Message.h"
#include "app/net/messages/System.h"
#include "app/user/User.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"

namespace ms {
class ServerProcess;
class TcpStream;
}  // namespace ms

namespace ms::bot {

/// What the server sent back to one request, in order.
struct Answer {
    std::vector<Message> messages;
    /// The acknowledgement of the request itself, when one came.
    std::optional<msg::OperateResult> ack;

    bool refused() const { return ack && !ack->succeeded(); }

    template <MessageRecord M>
    std::optional<M> find() const {
        for (const Message& message : messages)
            if (auto record = message.as<M>()) return record;
        return std::nullopt;
    }
};

/// One player's connection to a server in step with the bot's clock. It keeps the player's record as the game does,
/// from the server's pushes, so every choice is made on what the game itself would know.
class Link {
public:
    Link(ServerProcess& server, const ManualClock& clock, const Database& database);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    /// Goes down the whole login road, on a fresh record. Throws when the server turns the account away.
    void logIn(const std::string& account);

    /// Sends a request and waits for its acknowledgement, or for a message of `until`, or for the server to fall
    /// silent for requests that are only answered when refused.
    Answer ask(const Message& request, std::optional<MsgID> until = std::nullopt);

    /// The record as the pushes have left it, with the energy brought up to the clock.
    const User& user();
    /// For what the game keeps in step by itself, once the server has accepted it.
    User& edit() { return user_; }
    const Database& db() const { return database_; }
    double now() const { return clock_.now(); }

private:
    void connect();
    /// Reads what has arrived; true when anything did.
    bool receive(Answer& answer, MsgID request);

    ServerProcess& server_;
    const ManualClock& clock_;
    const Database& database_;
    Files files_;
    Random random_;
    std::unique_ptr<TcpStream> stream_;
    User user_;
};

}  // namespace ms::bot
