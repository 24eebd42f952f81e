// An administrator command given to a player who is online leaves his client with the record that a fresh login
// would give it: the real server in this process, the client's own push handlers, and the two records side by side.

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/core/handlers/Handlers.h"
#include "app/net/RecordJson.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/System.h"
#include "engine/base/Clock.h"
#include "server/Gate.h"
#include "support/Content.h"

namespace ms {
namespace {

using Json = nlohmann::json;

struct Case {
    std::string setUp;  ///< commands given before the player logs in, one a line
    std::string command;
    /// The skill points refill quietly while time passes: the client learns them as its panel opens.
    bool timePasses = false;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.command;
}

/// The commands that need a later player than a newcomer.
const std::string kOpen = "skip-tutorial\nlevel 40\nclear 40\nunlock-all";

class AdminRecord : public testing::TestWithParam<Case> {
protected:
    AdminRecord() : clock(static_cast<double>(Date{2026, 6, 10, 12}.toSeconds())) {
        game = std::make_unique<server::Game>(dataDir.path(), db, clock, 1, true);
        gate = std::make_unique<server::Gate>(*game, clock);
    }

    /// The whole login road; the record is the one that the gate's pushes build.
    User logIn() {
        server::Client& lobby = gate->open("127.0.0.1", 1);
        gate->receive(lobby, msg::UserLogin{.account = "tester"});
        gate->receive(lobby, msg::SelectServer{1, 1});
        const auto gateway = lobby.outbox.back().as<msg::GatewayInfo>();
        gate->close(lobby);
        client = &gate->open(gateway->serverIP, gateway->port);
        gate->receive(*client, msg::NoticeGateLogin{.roleId = gateway->roleId, .sessionID = gateway->sessionID});
        User record;
        receive(record, nullptr);
        return record;
    }

    /// What the client makes of all it was sent since the last time.
    void receive(User& record, const Message* request) {
        const PushTarget target{record, db, files, random, clock.now()};
        for (const Message& message : std::exchange(client->outbox, {})) {
            applyPush(target, message);
            if (request) applyAnswer(target, *request, message);
        }
    }

    /// Where the two differ, as a patch from the one to the other, but for what the client draws by itself and the
    /// arena's lobby, which a login leaves for the lobby to ask for.
    static std::string difference(const User& held, const User& fresh, bool timePassed) {
        Json before = Json::parse(toJson(held));
        Json after = Json::parse(toJson(fresh));
        for (Json* record : {&before, &after}) {
            record->erase("headNum");
            record->erase("arenaData");
            if (!timePassed) continue;
            record->erase("skillPointNum");
            record->erase("nextTime");
        }
        return Json::diff(before, after).dump();
    }

    const Database& db = testDatabase();
    ManualClock clock;
    TemporaryDir dataDir;
    TemporaryDir clientDir;
    Files files{{}, clientDir.path()};
    Random random;
    std::unique_ptr<server::Game> game;
    std::unique_ptr<server::Gate> gate;
    server::Client* client = nullptr;
};

TEST_P(AdminRecord, TheClientHoldsWhatAFreshLoginWouldGiveIt) {
    const Case& c = GetParam();
    std::istringstream lines(c.setUp);
    for (std::string line; std::getline(lines, line);) gate->admin(line);
    User held = logIn();

    const Message command = msg::Administor{c.command};
    gate->receive(*client, command);
    const std::vector<Message> answer = client->outbox;
    receive(held, &command);
    for (const Message& message : answer) {
        const auto result = message.as<msg::OperateResult>();
        ASSERT_TRUE(!result || result->succeeded()) << result->resMst.msg;
    }
    // The day's resets of a clock that moved come with the next heartbeat.
    gate->receive(*client, msg::HeartBeat{});
    receive(held, nullptr);

    EXPECT_EQ(difference(held, logIn(), c.timePasses), "[]");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commands, AdminRecord, testing::Values(
    Case{"", "grant gold 500"},
    Case{"", "grant diamond 500"},
    Case{"", "grant energy 30"},
    Case{"", "grant exp 50000"},
    Case{"", "grant guanyu_101_1"},
    Case{"", "grant dao_w_1"},
    Case{"", "grant cl_tiekuai 5"},
    Case{"", "set gold 123"},
    Case{"", "set diamond 77"},
    Case{"", "set energy 3"},
    Case{"", "level 40"},
    Case{"", "recruit-all"},
    Case{"", "heroes 30 3 2"},
    Case{kOpen + "\nrecruit-all", "heroes 60 5 6"},
    Case{kOpen + "\nheroes 40 3 4", "top-skills"},
    Case{kOpen + "\nheroes 40 3 4", "top-gear"},
    Case{kOpen, "top-talents"},
    Case{kOpen, "top-ship"},
    Case{kOpen + "\nrecruit-all\ntop-ship", "fill-lineup"},
    Case{"", "vip 5"},
    Case{"", "clear 40"},
    Case{kOpen, "clear 20 elite"},
    Case{"", "skip-tutorial"},
    Case{"skip-tutorial", "unlock-all"},
    Case{kOpen, "open-unit 3"},
    Case{kOpen, "clock +3600", true},
    Case{kOpen, "clock +90000", true},
    Case{"", "tutorial-step 8"},
    Case{"", "wear dao_w_1 1"},
    Case{"", "class 3"},
    Case{kOpen, "friends 3"},
    Case{"", "mail 100 20 5 cl_tiekuai 2"},
    Case{"", "mission 20101 1"},
    Case{"", "charge 30"},
    Case{"", "charge 648"},
    Case{"", "carnival-day 3"},
    Case{kOpen, "arena-rank 5"},
    Case{kOpen, "arena-challenges 2"},
    Case{kOpen, "arena-award"},
    Case{kOpen, "arena-wait 60"},
    Case{kOpen, "arena-sparring"},
    Case{kOpen, "arena-truce"},
    Case{kOpen, "expedition 3 1"},
    Case{kOpen + "\nexpedition 3", "expedition-unarmed"},
    Case{kOpen, "mine-gold 100"},
    Case{"", "gift-code FREE0123456789AB gold 100"}));
// clang-format on

}  // namespace
}  // namespace ms
