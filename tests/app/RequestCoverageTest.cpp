// Every message that the client builds to send is one that the server hears. The list comes from the client's own
// sources, so a new request without a handler fails here before a player finds it.

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/net/pvpNet/UdtInterface.h"
#include "engine/base/Files.h"
#include "server/Hooks.h"
#include "server/relay/Relay.h"

namespace ms {
namespace {

namespace fs = std::filesystem;

constexpr int kFirstLogicId = 1500;
constexpr int kFirstRelayId = 25009;

/// The login road, the heartbeat, the console and the usage numbers never reach a feature's handler.
const std::set<std::string> kHeardByTheGate{"USER_LOGIN", "SELECT_SERVER", "NOTICE_GATE_LOGIN",
                                            "HEART_BEAT", "ADMINISTOR",    "ACTION_ID"};
/// The host's result of a live match travels inside `FIGHTEND_APPLY`.
const std::set<std::string> kCarriedInside{"FIGHTEND_NOTICE"};

std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<fs::path> sourcesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto extension = entry.path().extension();
        if (extension == ".cpp" || extension == ".h") files.push_back(entry.path());
    }
    return files;
}

/// Identifier names by their numbers, from the enum's own lines.
std::map<std::string, int> identifierNumbers() {
    std::map<std::string, int> numbers;
    const std::string text = textOf("src/app/net/MsgID.h");
    const std::regex line(R"((\w+) = (\d+),)");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), line); match != std::sregex_iterator(); ++match) {
        numbers[(*match)[1]] = std::stoi((*match)[2]);
    }
    return numbers;
}

/// Message structs by name, with the identifier that each is declared for.
std::map<std::string, std::string> messageIdentifiers() {
    std::map<std::string, std::string> identifiers;
    const std::regex declaration(R"(struct (\w+)|MS_MESSAGE\((\w+))");
    for (const char* folder : {"src/app/net/messages", "src/app/net/pvpNet"}) {
        for (const fs::path& file : sourcesUnder(folder)) {
            const std::string text = textOf(file);
            std::string lastStruct;
            for (auto match = std::sregex_iterator(text.begin(), text.end(), declaration);
                 match != std::sregex_iterator(); ++match) {
                if ((*match)[1].matched)
                    lastStruct = (*match)[1];
                else if (!lastStruct.empty())
                    identifiers[lastStruct] = (*match)[2];
            }
        }
    }
    return identifiers;
}

struct Sent {
    std::string identifier;
    std::string where;
};

/// Each message struct that the client builds, as `msg::Name{...}` or as a named value of that type. A member (with
/// its trailing underscore) holds what arrived, and is no request.
std::vector<Sent> messagesTheClientBuilds() {
    const std::map<std::string, std::string> identifiers = messageIdentifiers();
    const std::regex built(R"(msg::(\w+)(?:\s*\{|\s+\w*[^_\W]\s*[{;=(]))");
    std::map<std::string, Sent> sent;
    for (const fs::path& file : sourcesUnder("src/app")) {
        if (file.parent_path().filename() == "messages") continue;
        const std::string text = textOf(file);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), built); match != std::sregex_iterator();
             ++match) {
            const auto identifier = identifiers.find((*match)[1]);
            if (identifier != identifiers.end()) sent.try_emplace(identifier->first, identifier->second, file.string());
        }
    }
    std::vector<Sent> list;
    for (auto& [name, message] : sent) list.push_back(message);
    return list;
}

TEST(RequestCoverage, EveryMessageTheClientSendsHasAHandlerOnTheServer) {
    const std::map<std::string, int> numbers = identifierNumbers();
    const server::Hooks hooks = server::Hooks::gather();
    const std::vector<Sent> sent = messagesTheClientBuilds();
    ASSERT_GT(sent.size(), 100u) << "the scan of the client's sources found too little";

    int logicRequests = 0;
    for (const Sent& message : sent) {
        ASSERT_TRUE(numbers.contains(message.identifier)) << message.identifier;
        const auto id = static_cast<MsgID>(numbers.at(message.identifier));
        const std::string what = fmt::format("{}, built in {}", message.identifier, message.where);
        if (kHeardByTheGate.contains(message.identifier) || kCarriedInside.contains(message.identifier)) continue;
        // To the opponent, forwarded whole, never read by the relay.
        if (isPeerMessage(id)) continue;
        if (numbers.at(message.identifier) >= kFirstRelayId) {
            EXPECT_TRUE(server::Relay::hears(id)) << what << ": the relay does not handle it";
        } else if (numbers.at(message.identifier) >= kFirstLogicId) {
            EXPECT_TRUE(hooks.handlers.contains(id)) << what << ": no feature of the server handles it";
            ++logicRequests;
        } else {
            ADD_FAILURE() << what << ": a login-server message that the gate does not know";
        }
    }
    EXPECT_GT(logicRequests, 80);
}

}  // namespace
}  // namespace ms
