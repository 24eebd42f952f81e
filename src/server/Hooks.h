#pragma once

#include "server/Arguments.h"
#include "server/Request.h"

namespace ms::server {

/// The places where features join the server. Hooks of one kind run in the order of their features' names.
struct Hooks {
    using Step = std::function<void(Request&)>;
    using Handler = std::function<void(Request&, const Message&)>;

    struct Command {
        std::string usage;
        std::function<void(Request&, Arguments&)> run;
    };

    /// What all features have registered. Throws `Error` when two claim one message or command.
    static Hooks gather();

    /// Handles the message that the function takes. An incomplete message is refused before it gets there.
    template <MessageRecord M>
    void on(void (*handler)(Request&, const M&)) {
        addHandler(M::kId, [handler](Request& request, const Message& message) {
            const std::optional<M> record = message.asWhole<M>();
            require(record.has_value(), FailType::SYSTEM_ERROR);
            handler(request, *record);
        });
    }

    /// Once, when a player is created.
    void onNewPlayer(Step step) { newPlayer.push_back(std::move(step)); }
    /// At a player's first login, request or heartbeat of each day, the very first day included.
    void onNewDay(Step step) { newDay.push_back(std::move(step)); }
    /// Ahead of every login, request and heartbeat: the place for what grows or expires with time.
    void onCatchUp(Step step) { catchUp.push_back(std::move(step)); }
    /// At the gate. The whole record is pushed as these leave it, and then their replies.
    void onLogin(Step step) { login.push_back(std::move(step)); }
    /// After every handler, command, heartbeat and login, in the same transaction; `Request::before` shows what
    /// changed.
    void afterRequest(Step step) { after.push_back(std::move(step)); }

    /// An administrator command. Its name is the first word of its usage, such as "level LEVEL".
    void command(const std::string& usage, std::function<void(Request&, Arguments&)> run);

    std::map<MsgID, Handler> handlers;
    std::map<std::string, Command> commands;
    std::vector<Step> newPlayer, newDay, catchUp, login, after;

private:
    void addHandler(MsgID id, Handler handler);
};

/// Each file in features/ ends with one of these, and needs no mention anywhere else:
///
///     const Registration registration("mine", [](Hooks& hooks) {
///         hooks.on(harvest);
///         hooks.onLogin(reportFullMine);
///     });
class Registration {
public:
    Registration(const char* name, void (*addHooks)(Hooks&));
};

}  // namespace ms::server
