/*
 * Turns logins, client messages and commands into transactions on one player's record. All of them
 * end in transact, which lets a step work on a Request, commits it if nothing was thrown, and
 * sorts the resulting messages by player id. Messages and plain steps come through serve, which
 * first lets time pass in a transaction of its own; a login does everything in one, and repeats it
 * without a command that was refused.
 */
#include "server/Game.h"

#include <algorithm>
#include <set>

#include "app/net/messages/HubState.h"
#include "app/net/messages/System.h"
#include "app/rules/Inventory.h"
#include "engine/base/Text.h"
#include "server/features/NameCharacters.h"

namespace ms::server {
namespace {

constexpr int kFirstPlayerId = 100001;
constexpr std::size_t kMaxNameCharacters = 10;
/// A player's failed requests are logged this many times a minute, so that a flood of bad ones cannot fill the log.
constexpr int kLoggedFailuresPerMinute = 10;
constexpr double kMinute = 60;

void runAll(const std::vector<Hooks::Step>& steps, Request& request) {
    for (const Hooks::Step& step : steps) {
        step(request);
    }
}

}  // namespace

Message refusalOf(MsgID request, const Refusal& refusal) {
    // A text may quote the request, and must still fit in a frame and a dialog.
    constexpr std::size_t kMaxTextCharacters = 400;
    const std::string text = firstCharacters(refusal.what(), kMaxTextCharacters);
    return msg::OperateResult{.wMsgID = request, .dwParam = refusal.dwParam(), .resMst = {refusal.code(), text}};
}

// The hooks are gathered here once, so a feature that registers later is not seen.
Game::Game(const Path& dataDir, const Database& database, const Clock& clock, std::uint64_t seed, bool admin)
    : world_(dataDir, database, clock, seed), hooks_(Hooks::gather()), admin_(admin) {}

const Player* Game::findRole(const std::string& accountKey, int zone) const {
    for (const auto& [id, player] : world_.players()) {
        if (player.account().key == accountKey && player.account().zone == zone) return &player;
    }
    return nullptr;
}

std::string Game::createRole(const std::string& accountKey, int zone, const std::string& name) {
    int number = kFirstPlayerId;
    // Takes the first free number: with 100001 and 100002 in use, the next player is 100003.
    while (world_.players().contains(std::to_string(number))) {
        ++number;
    }
    const std::string id = std::to_string(number);

    Player player{PublicMethod::newPlayer(world_.database(), world_.now())};
    player.user.userID = id;
    // The account's name is the client's to choose; the role's shows only what a rename would allow.
    const std::string shown = firstCharacters(showablePart(name), kMaxNameCharacters);
    // A name with nothing showable gives way to the id. The number that makes a name unique is
    // added after the cut, so it can carry the name past the limit.
    player.user.name = unusedName(shown.empty() ? id : shown);
    player.states.edit<Account>() = {.key = accountKey, .zone = zone, .createdAt = world_.now()};

    Request request(world_, player);
    // A hook that throws skips the commit, and the exception goes to the caller.
    runAll(hooks_.newPlayer, request);
    request.commit();
    return id;
}

std::string Game::unusedName(const std::string& wanted) const {
    // One pass over the players, however many share the name.
    std::set<std::string> taken;
    for (const auto& [id, player] : world_.players()) {
        // Every candidate below begins with the wanted name, so no other name can clash. With "Li"
        // and "Li2" taken, the result is "Li3".
        if (player.user.name.starts_with(wanted)) taken.insert(player.user.name);
    }
    std::string name = wanted;
    for (int suffix = 2; taken.contains(name); ++suffix) {
        name = wanted + std::to_string(suffix);
    }
    return name;
}

Game::Outcome Game::enter(const std::string& playerId, std::vector<std::string> commands) {
    for (;;) {
        // Each pass starts with an empty outcome, so the acknowledgement of a failed pass goes
        // nowhere. A pass that does not return removes one command, so the loop ends.
        Outcome outcome;
        std::optional<std::size_t> refusedCommand;
        transact(outcome, playerId, MsgID::NOTICE_GATE_LOGIN, [&](Request& request) {
            catchUp(request);
            for (std::size_t at = 0; at < commands.size(); ++at) {
                // Noted before the command runs, so that a throw leaves its index here. The reset
                // after the loop keeps a refusal by a later hook from being blamed on the last
                // command.
                refusedCommand = at;
                runCommand(request, commands[at]);
            }
            refusedCommand.reset();
            runAll(hooks_.after, request);
            runAll(hooks_.login, request);
            request.state<Account>().lastLogin = request.now();

            // The mail count ends the client's wait, and it reads its record as soon as the acknowledgement arrives.
            request.pushWholeRecord();
            request.reply(msg::SendMailCounts{request.user().emailCount});
        });
        if (!outcome.refusal || !refusedCommand) return outcome;
        // A command that waited for the login is the operator's, not the player's: it alone is dropped.
        const Refusal& refusal = *outcome.refusal;
        logLine("server: \"{}\", which waited for a login, was refused: {}", commands[*refusedCommand],
                *refusal.what() ? refusal.what() : FailTypeStr(refusal.code()));
        // Nothing of the failed pass was committed, so the others run again from the start: of a,
        // b and c with b refused, the next pass runs a and c.
        commands.erase(commands.begin() + static_cast<std::ptrdiff_t>(*refusedCommand));
    }
}

Game::Outcome Game::handle(const std::string& playerId, const Message& message) {
    // An action id passes without even the catch-up, while a heartbeat runs the catch-up and the
    // after hooks but gets no acknowledgement.
    if (message.is<msg::ActionId>()) return {};
    if (message.is<msg::HeartBeat>()) return run(playerId, [](Request&) {});

    return serve(playerId, message.id(), [&](Request& request) {
        if (const auto console = message.asWhole<msg::Administor>()) return runCommand(request, console->Command);
        const auto handler = hooks_.handlers.find(message.id());
        if (handler == hooks_.handlers.end()) throw Error("nothing handles it");
        handler->second(request, message);
    });
}

Game::Outcome Game::run(const std::string& playerId, const Hooks::Step& step) {
    return serve(playerId, std::nullopt, step);
}

Game::Outcome Game::serve(const std::string& playerId, std::optional<MsgID> asked, const Hooks::Step& step) {
    // Time passes in a transaction of its own, which a refusal does not undo.
    Outcome outcome;
    transact(outcome, playerId, std::nullopt, [this](Request& request) { catchUp(request); });
    // The after hooks share the step's transaction, so a refusal by one of them undoes the step
    // too.
    transact(outcome, playerId, asked, [&](Request& request) {
        step(request);
        runAll(hooks_.after, request);
    });
    return outcome;
}

void Game::transact(Outcome& outcome, const std::string& playerId, std::optional<MsgID> asked,
                    const Hooks::Step& step) {
    try {
        Request request(world_, world_.players().at(playerId), asked);
        step(request);
        for (auto& [id, messages] : request.commit()) {
            std::ranges::move(messages, std::back_inserter(outcome.deliveries[id]));
        }
        return;
    } catch (const Refusal& refusal) {
        outcome.refusal = refusal;
    } catch (const std::exception& error) {
        if (mayLogFailureOf(playerId)) {
            logLine("server: request {} of player {} failed: {}", numberOf(asked.value_or(MsgID{})), playerId,
                    error.what());
        }
        outcome.refusal = Refusal(FailType::SYSTEM_ERROR, {});
    }
    // Without a request there is no acknowledgement to send; the caller still finds the refusal in
    // the outcome, as Gate::admin does.
    if (!asked) return;
    std::ranges::copy(outcome.refusal->leading(), std::back_inserter(outcome.deliveries[playerId]));
    outcome.deliveries[playerId].push_back(refusalOf(*asked, *outcome.refusal));
}

bool Game::mayLogFailureOf(const std::string& playerId) {
    FailureLog& log = failureLogs_[playerId];
    const double now = world_.now();
    // The absolute difference also starts a new count when the clock was moved back far enough.
    // Within one count, failures 1 to 10 are logged, the 11th brings the closing note, and later
    // ones are silent.
    if (std::abs(now - log.since) >= kMinute) log = {now, 0};
    if (++log.lines == kLoggedFailuresPerMinute + 1) logLine("server: player {} fails more; not logged", playerId);
    return log.lines <= kLoggedFailuresPerMinute;
}

void Game::catchUp(Request& request) const {
    const int today = request.today().dayNumber();
    // Any other day counts as new, an earlier one too. The day is stored after its hooks and in
    // the same transaction, so a hook that throws leaves it due at the next attempt.
    if (request.player().account().day != today) {
        runAll(hooks_.newDay, request);
        request.state<Account>().day = today;
    }
    runAll(hooks_.catchUp, request);
}

const Hooks::Command& Game::findCommand(Arguments& arguments) const {
    require(admin_, "服务器未开启管理员命令");
    const auto command = hooks_.commands.find(arguments.empty() ? std::string() : arguments.word());
    if (command != hooks_.commands.end()) return command->second;

    std::string names;
    for (const auto& [name, unused] : hooks_.commands) {
        names += ' ' + name;
    }
    refuse("commands:" + names);
}

void Game::runCommand(Request& request, const std::string& line) const {
    Arguments arguments(line);
    const Hooks::Command& command = findCommand(arguments);
    arguments.setUsage(command.usage);
    command.run(request, arguments);
    request.pushMissions();
    // Words left over are refused after the run, and the throw keeps its changes from being
    // committed: with the usage "level LEVEL", "level 5 6" changes nothing.
    if (!arguments.empty()) arguments.refuseWithUsage();
}

}  // namespace ms::server
