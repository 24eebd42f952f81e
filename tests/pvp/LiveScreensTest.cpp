#include <gmock/gmock.h>

#include <csignal>
#include <regex>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/Datagram.h"
#include "pvp/Program.h"

namespace ms {
namespace {

using std::chrono::seconds;

/// Generous: the machine may be busy with other tests, or running these under the sanitizers.
constexpr seconds kStartPatience{60};
constexpr seconds kRunPatience{900};

/// A number that a line of the server's tells, after the words before it.
std::uint16_t portAfter(const std::string& line, const std::string& words) {
    std::smatch found;
    if (!std::regex_search(line, found, std::regex(words + "(\\d+)"))) throw Error("no port in \"{}\"", line);
    return static_cast<std::uint16_t>(std::stoi(found[1]));
}

int countOf(const std::string& text, const std::string& line) {
    int count = 0;
    for (std::size_t at = 0; (at = text.find(line + "\n", at)) != std::string::npos; at += line.size()) ++count;
    return count;
}

/// One server, and two real games in processes of their own that play the journeys of tests/pvp/live on it: they
/// say when they are ready for a match, which the server's console then opens, and when they are fighting, when
/// the one who leaves is killed.
class LiveScreens : public testing::Test {
protected:
    /// Plays the matches, and answers what the side who stays has printed.
    void play(const std::string& staysJourney, bool datagramsBlocked) {
        Program server("mothership-server", {"--admin", "--commands", "--port", "0", "--rendezvous-port", "0",
                                             "--data-dir", (dataDir.path() / "server").string()});
        const auto port = portAfter(server.lineStartingWith("listening on", kStartPatience), ":");
        auto rendezvousPort = portAfter(server.lineStartingWith("relay on", kStartPatience), "rendezvous on ");
        // A port where nothing answers.
        if (datagramsBlocked) rendezvousPort = DatagramHost("127.0.0.1", 0, 1).port();

        const auto drive = [&](const std::string& journey) {
            return std::make_unique<Program>(
                "drive", std::vector<std::string>{"--server-port", std::to_string(port), "--rendezvous-port",
                                                  std::to_string(rendezvousPort),
                                                  std::filesystem::absolute("tests/pvp/live/" + journey)});
        };
        leaves = drive("leaves.journey");
        stays = drive(staysJourney);
        referee(server);
    }

    /// Pairs the two whenever both are ready, and kills the one who leaves once both fight. The one who leaves
    /// ending by itself has failed, and the one who stays would only wait for it.
    void referee(Program& server) {
        int readyLeaves = 0;
        int readyStays = 0;
        int paired = 0;
        int fighting = 0;
        const auto deadline = std::chrono::steady_clock::now() + kRunPatience;
        while (!stays->ended()) {
            if (std::chrono::steady_clock::now() > deadline) throw Error("the matches did not end:\n{}", sides());
            if (fighting < 2 && leaves->ended()) throw Error("the one who leaves ended first:\n{}", sides());
            for (const std::string& line : leaves->newLines()) {
                readyLeaves += line == "ready";
                fighting += line == "fighting";
            }
            for (const std::string& line : stays->newLines()) {
                readyStays += line == "ready";
                fighting += line == "fighting";
            }
            for (const std::string& line : server.newLines())
                if (line.starts_with("refused")) throw Error("the server {}\n{}", line, sides());
            if (std::min(readyLeaves, readyStays) > paired) {
                server.writeLine("live");
                ++paired;
            }
            if (fighting == 2) leaves->kill();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    std::string sides() { return fmt::format("who leaves:\n{}\nwho stays:\n{}", leaves->output(), stays->output()); }

    TemporaryDir dataDir;
    std::unique_ptr<Program> leaves;
    std::unique_ptr<Program> stays;
};

TEST_F(LiveScreens, OverThePeerLinkTheGamesShareEachVerdictAndAKilledSideLeavesADraw) {
    play("stays-peer.journey", false);
    ASSERT_EQ(stays->status(), 0) << sides();
    EXPECT_EQ(leaves->status(), 128 + SIGKILL) << sides();
    EXPECT_EQ(countOf(leaves->output(), "link peer"), 1) << sides();
    EXPECT_EQ(countOf(stays->output(), "link peer"), 1) << sides();
}

TEST_F(LiveScreens, ThroughTheRelayTheGamesShareEachVerdictAndAKilledSideLosesByLeaving) {
    play("stays-relay.journey", true);
    ASSERT_EQ(stays->status(), 0) << sides();
    EXPECT_EQ(leaves->status(), 128 + SIGKILL) << sides();
    EXPECT_EQ(countOf(leaves->output(), "link relay"), 1) << sides();
    EXPECT_EQ(countOf(stays->output(), "link relay"), 1) << sides();
}

}  // namespace
}  // namespace ms
