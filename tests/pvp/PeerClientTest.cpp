/*
 * Checks how datagram clients find each other through a rendezvous server on loopback, and whom
 * they let through. Each Peer records what its client reports, and the tests compare those records
 * after polling. A client must log in before it calls or can be called, so logIn() comes first,
 * and it empties the event record for the checks that follow.
 */
#include "app/net/pvpNet/PeerClient.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/base/Clock.h"
#include "server/relay/RendezvousServer.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A player's datagram client, and what it reports.
struct Peer {
    // The callbacks capture this, so a Peer must stay where it was built. They are set before
    // init(), so that nothing is reported unheard.
    Peer(const HashId& self, const HashId& accepted) {
        client.setCallbacks({
            .onDatagram = [this](std::string_view datagram) { datagrams.emplace_back(datagram); },
            .onEvent =
                [this](PeerClient::Event event, int code) {
                    events.push_back({event, code});
                },
            .onPeerCallsIn =
                [this](const HashId& caller, int code) {
                    callers.push_back({caller, code});
                },
        });
        client.init(self, accepted);
    }

    // Looks at the event and not at its code, so a wait ends on failure as well as success; the
    // tests check the code afterwards.
    bool reported(PeerClient::Event event) const {
        return std::ranges::any_of(events, [&](const auto& seen) { return seen.first == event; });
    }

    PeerClient client;
    std::vector<std::pair<PeerClient::Event, int>> events;
    std::vector<std::pair<HashId, int>> callers;
    std::vector<std::string> datagrams;
};

class PeerClientTest : public testing::Test {
protected:
    // All three clients are polled, logged in or not. The limit is real time, as the manual clock
    // is never moved here.
    void pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            rendezvous.poll();
            for (Peer* peer : {&callee, &caller, &stranger}) peer->client.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void logIn(Peer& peer) {
        peer.client.login("127.0.0.1", rendezvous.port());
        pumpUntil([&] { return peer.reported(PeerClient::Event::login); });
        ASSERT_THAT(peer.events, ElementsAre(std::pair{PeerClient::Event::login, PeerClient::kSucceeded}));
        // Later checks list the exact events, so the login must not be among them.
        peer.events.clear();
    }

    static constexpr HashId kCallee{1, 1, 1};
    static constexpr HashId kCaller{2, 2, 2};
    static constexpr HashId kStranger{3, 3, 3};

    ManualClock clock;
    server::RendezvousServer rendezvous{"127.0.0.1", 0, clock};
    // Only the callee names a player whose call it awaits.
    Peer callee{kCallee, kCaller};
    Peer caller{kCaller, {}};
    Peer stranger{kStranger, {}};
};

TEST_F(PeerClientTest, OnlyTheAwaitedCallerGetsThroughAndThenDatagramsFlowBothWays) {
    logIn(callee);
    // The stranger is logged in too, so its failed call comes from not being awaited and not from
    // a missing login.
    logIn(stranger);
    stranger.client.call(kCallee);
    pumpUntil([&] { return stranger.reported(PeerClient::Event::tran); });
    EXPECT_THAT(stranger.events, ElementsAre(std::pair{PeerClient::Event::tran, PeerClient::kFailed}));
    EXPECT_THAT(callee.callers, IsEmpty());

    logIn(caller);
    caller.client.call(kCallee);
    // The two ends may hear of the call in different rounds, so both reports are waited for.
    pumpUntil([&] { return caller.reported(PeerClient::Event::tran) && !callee.callers.empty(); });
    EXPECT_THAT(caller.events, ElementsAre(std::pair{PeerClient::Event::tran, PeerClient::kSucceeded}));
    EXPECT_THAT(callee.callers, ElementsAre(std::pair{kCaller, PeerClient::kSucceeded}));

    caller.client.send("to the callee");
    // The callee made no call of its own; the one it accepted serves both directions.
    callee.client.send("to the caller");
    pumpUntil([&] { return !caller.datagrams.empty() && !callee.datagrams.empty(); });
    EXPECT_THAT(callee.datagrams, ElementsAre("to the callee"));
    EXPECT_THAT(caller.datagrams, ElementsAre("to the caller"));
}

TEST_F(PeerClientTest, ACallToSomeoneWhoIsNotLoggedInFails) {
    // The callee is polled but never logs in, so the rendezvous does not know its id. The caller
    // sees the same event and code as a stranger who is turned away.
    logIn(caller);
    caller.client.call(kCallee);
    pumpUntil([&] { return caller.reported(PeerClient::Event::tran); });
    EXPECT_THAT(caller.events, ElementsAre(std::pair{PeerClient::Event::tran, PeerClient::kFailed}));
}

}  // namespace
}  // namespace ms
