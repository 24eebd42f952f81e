#pragma once

#include "server/Hooks.h"
#include "server/World.h"

namespace ms::server {

/// The logic server without its connections: runs logins, requests and commands through the features' hooks,
/// one transaction each, and says what must be sent to whom.
class Game {
public:
    /// What came of a login, a request or a command.
    struct Outcome {
        Deliveries deliveries;
        std::optional<Refusal> refusal;
    };

    /// Throws `Error` when the store cannot be opened.
    Game(const Path& dataDir, const Database& database, const Clock& clock, std::uint64_t seed, bool admin);

    World& world() { return world_; }
    const Hooks& hooks() const { return hooks_; }

    /// The account's player in a zone, or null.
    const Player* findRole(const std::string& accountKey, int zone) const;
    /// Gives the new player's id. The name is made unique.
    std::string createRole(const std::string& accountKey, int zone, const std::string& name);

    /// The gate login. The commands run first, so that the client starts from the state that they leave; one that is
    /// refused is left out, and the login goes on.
    Outcome enter(const std::string& playerId, std::vector<std::string> commands);
    /// Never throws: a request that fails is answered with a failed acknowledgement.
    Outcome handle(const std::string& playerId, const Message& message);
    /// Runs any step as a transaction that nobody has asked for, so without an acknowledgement.
    Outcome run(const std::string& playerId, const Hooks::Step& step);

    /// Refuses an unknown command, and every command on a server that was started without `admin`.
    const Hooks::Command& findCommand(Arguments& arguments) const;
    void runCommand(Request& request, const std::string& line) const;

private:
    Outcome serve(const std::string& playerId, std::optional<MsgID> asked, const Hooks::Step& step);
    void transact(Outcome& outcome, const std::string& playerId, std::optional<MsgID> asked, const Hooks::Step& step);
    void catchUp(Request& request) const;
    bool mayLogFailureOf(const std::string& playerId);
    std::string unusedName(const std::string& wanted) const;

    struct FailureLog {
        double since = 0;
        int lines = 0;
    };

    World world_;
    Hooks hooks_;
    bool admin_;
    std::map<std::string, FailureLog> failureLogs_;  ///< by player id
};

/// The failed acknowledgement of a request.
Message refusalOf(MsgID request, const Refusal& refusal);

}  // namespace ms::server
