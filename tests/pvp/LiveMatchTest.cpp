/*
 * Plays whole two-player matches in a single polling loop and checks which link carries them, when
 * the fights start and who wins. pair() opens a room and gives each side a new controller,
 * playToStart() takes both through the loading screen into the fight, and a test then sends a
 * notice, reports a result or drops a side. Neither the sockets nor the time move by themselves:
 * pumpUntil() polls the servers, the controllers and the sides' timers in turn, and advance()
 * moves the two manual clocks.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/db/ModeRows.h"
#include "engine/base/Log.h"
#include "engine/net/Datagram.h"
#include "pvp/LiveRig.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Two clients in one process, against the real relay and rendezvous over loopback. Each side has a clock of its
/// own, ten seconds apart, and both move together.
class LiveMatchTest : public testing::Test {
protected:
    static constexpr double kHostClock = 1'000'000;
    static constexpr double kGuestClock = kHostClock - 10;

    /// Declared first, so that the servers are quiet as they close too.
    struct QuietLog {
        QuietLog() {
            setLogSink([](std::string_view) {});
        }
        ~QuietLog() { setLogSink({}); }
    } quiet;

    /// A room for the two sides; the relay link of each connects.
    void pair(std::uint16_t rendezvousPort, std::optional<std::uint16_t> guestRendezvous = {}) {
        const server::LiveRoom& room = rooms.open("host", "guest", random);
        for (int seat = 0; seat < 2; ++seat) {
            auto& side = seat == 0 ? host : guest;
            const std::uint16_t port = seat == 1 ? guestRendezvous.value_or(rendezvousPort) : rendezvousPort;
            // A side outlives its match: on a second call the same FakeSide gets a new room and
            // controller, but keeps the rendezvous port it was built with, whatever is passed
            // here.
            if (!side) side = std::make_unique<FakeSide>(seat == 0 ? hostClock : guestClock, port);
            side->scene = "UnparalleledReadyScene";
            // playToStart() counts starts from zero, so a side that has already fought needs a
            // fresh record.
            side->fighting = {};
            User& user = side->user();
            user.roomID = room.id;
            user.userHashID = room.seats[seat].hashId;
            // The last value tells whether the opponent hosts: false for seat 0, true for seat 1,
            // so seat 0 is the host.
            user.otherUser = OtherUser{room.seats[1 - seat].hashId, 0, seat == 1};
            user.pvpServeIp = "127.0.0.1";
            user.pvpPort = relayServer.port();
            side->controller = std::make_unique<PvpSystemEntry>(*side, room.token);
            side->controller->connect([](bool succeeded) { ASSERT_TRUE(succeeded); });
        }
    }

    // The deadline runs on real time, since the manual clocks stand still during the wait. The
    // condition is tested before each round, so one that already holds returns without polling. A
    // timeout is a fatal failure, but it leaves only this function and the caller goes on.
    void pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the match stalled";
            relayServer.poll();
            if (rendezvous) rendezvous->poll();
            for (FakeSide* side : {host.get(), guest.get()}) {
                if (side->controller) side->controller->poll();
                side->runTimers();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void advance(double seconds) {
        hostClock.advance(seconds);
        guestClock.advance(seconds);
    }

    /// From the room to both fights running.
    void playToStart() {
        // Both controllers must have asked for the battlefield first: intoBattlefield() sets the
        // loading scene, and would overwrite the battle scene if it came after enterFight().
        pumpUntil([&] { return host->scene == "LoadingScene" && guest->scene == "LoadingScene"; });
        host->enterFight();
        guest->enterFight();
        // Both have fixed their start once the host's start second has reached the guest.
        pumpUntil([&] { return guest->controller->startTime().has_value(); });
        // In a first match these steps take the host from 1,000,000 to 1,000,008 and the guest
        // from 999,990 to 999,998.
        for (int second = 0; second < 8; ++second) {
            EXPECT_EQ(host->fighting.starts + guest->fighting.starts, 0) << "started early";
            advance(1);
            pumpUntil([&] { return true; });
            pumpUntil([&] { return true; });
        }
        pumpUntil([&] { return host->fighting.starts == 1 && guest->fighting.starts == 1; });
    }

    // Port 0 lets the system pick a free one. The server stays open until a test resets it, and a
    // further call replaces it.
    std::uint16_t freeRendezvous() {
        rendezvous.emplace("127.0.0.1", 0, hostClock);
        return rendezvous->port();
    }

    ManualClock hostClock{kHostClock};
    ManualClock guestClock{kGuestClock};
    Random random{7};
    server::LiveRooms rooms;
    std::vector<msg::FightendNotice> settled;
    // Built from the members above it, so they must stay declared before it.
    server::Relay relay{
        rooms, testDatabase(), random,
        [this](const server::LiveRoom&, const msg::FightendNotice& result) { settled.push_back(result); }};
    server::RelayServer relayServer{"127.0.0.1", 0, relay, hostClock};
    std::optional<server::RendezvousServer> rendezvous;
    // Declared after the clocks and servers, so the sides, which hold references to the clocks,
    // are destroyed first.
    std::unique_ptr<FakeSide> host;
    std::unique_ptr<FakeSide> guest;
};

TEST_F(LiveMatchTest, BothSidesStartOnTheSameSecondOverThePeerLinkAndTakeEachOthersSide) {
    pair(freeRendezvous());
    playToStart();

    EXPECT_EQ(host->controller->linkMode(), msg::LinkMode::peer);
    EXPECT_EQ(guest->controller->linkMode(), msg::LinkMode::peer);
    // Host time less guest time: 1,000,000 - 999,990 = 10.
    EXPECT_EQ(guest->controller->diffTime(), 10);
    EXPECT_EQ(host->controller->userState(), 31);
    EXPECT_EQ(host->user().pvpname, guest->user().pvpname);
    // Without this, two sides that had both kept a zero would pass the comparison below.
    EXPECT_NE(host->user().pvpEvent, 0);
    EXPECT_EQ(host->user().pvpEvent, guest->user().pvpEvent);
    // Each accepted ready reply is told, and nothing failed.
    for (const auto* side : {host.get(), guest.get()}) {
        // Each() also holds for an empty list, hence the first matcher.
        EXPECT_THAT(side->alerts,
                    testing::AllOf(testing::Not(IsEmpty()), testing::Each(testing::Eq("准备状态回复成功"))));
    }
}

TEST_F(LiveMatchTest, WithNoWayToThePeerTheMatchGoesThroughTheRelay) {
    // Nothing answers datagrams on this port.
    const std::uint16_t silent = freeRendezvous();
    // The server was opened only to learn a port; it closes before either side is given that port.
    rendezvous.reset();
    pair(silent);
    playToStart();

    EXPECT_EQ(host->controller->linkMode(), msg::LinkMode::relay);
    EXPECT_EQ(guest->controller->linkMode(), msg::LinkMode::relay);
    EXPECT_EQ(guest->controller->udtNet(), nullptr);
}

TEST_F(LiveMatchTest, WhenOnlyOneSideReachesTheRendezvousBothGoThroughTheRelay) {
    // The temporary host closes at the end of this statement, which leaves a port number with no
    // socket behind it.
    const std::uint16_t silent = DatagramHost("127.0.0.1", 0, 1).port();
    pair(freeRendezvous(), silent);
    playToStart();

    EXPECT_EQ(host->controller->linkMode(), msg::LinkMode::relay);
    EXPECT_EQ(guest->controller->linkMode(), msg::LinkMode::relay);
}

TEST_F(LiveMatchTest, TheSideThatGoesToTheBackgroundLosesAndTheHostReportsOnce) {
    pair(freeRendezvous());
    playToStart();

    guest->fighting.background = true;
    guest->controller->sendLockNotice();
    // The guest learns that it lost from the host's answer to its notice, so by now the host has
    // its verdict too.
    pumpUntil([&] { return !guest->fighting.verdict.empty(); });
    EXPECT_EQ(host->fighting.verdict, "win");
    EXPECT_THAT(host->fighting.breaks, ElementsAre(true));
    EXPECT_EQ(guest->fighting.verdict, "lose");

    const db::ByOutcome& gold = testDatabase().pvpArena.begin()->rewardGold;
    // Each side gives its own gold first and the opponent's second, so the checks below can tell
    // the host's report from the guest's by the id and by the order of the amounts.
    guest->controller->reportResult(gold.loss, gold.win);
    host->controller->reportResult(gold.win, gold.loss);
    host->controller->reportResult(gold.win, gold.loss);
    pumpUntil([&] { return !settled.empty(); });
    pumpUntil([&] { return true; });
    ASSERT_EQ(settled.size(), 1u);
    EXPECT_EQ(settled[0].userID, host->user().userHashID);
    EXPECT_EQ(settled[0].gold, gold.win);
    EXPECT_EQ(settled[0].gold2, gold.loss);
}

TEST_F(LiveMatchTest, ThroughTheRelayALockNoticeWinsOnlyInTheFightAndIsAnsweredOnlyOnceItRuns) {
    const std::uint16_t silent = freeRendezvous();
    rendezvous.reset();
    pair(silent);
    pumpUntil([&] { return host->scene == "LoadingScene" && guest->scene == "LoadingScene"; });

    guest->controller->sendLockNotice();
    // The flag shows that the notice has arrived, so the empty list below is not just a message
    // still on its way.
    pumpUntil([&] { return host->user().otherUser->islocke; });
    EXPECT_THAT(host->fighting.breaks, IsEmpty()) << "no verdict on the loading screen";

    host->enterFight();
    guest->enterFight();
    pumpUntil([&] { return guest->controller->startTime().has_value(); });
    // The start time is fixed, but this test leaves the clocks standing, so the battle scene is
    // there while the fight has not started.
    guest->controller->sendLockNotice();
    pumpUntil([&] { return !host->fighting.verdict.empty(); });
    EXPECT_EQ(host->fighting.verdict, "win");
    EXPECT_THAT(host->fighting.breaks, ElementsAre(true));
    for (int frame = 0; frame < 50; ++frame) pumpUntil([&] { return true; });
    EXPECT_EQ(guest->fighting.verdict, "") << "nothing answers before the fight runs";
}

TEST_F(LiveMatchTest, ASecondMatchFollowsTheFirst) {
    pair(freeRendezvous());
    playToStart();
    host->controller->disconnect();
    guest->controller->disconnect();

    // The sides keep their first rendezvous port, so the running server is used again instead of a
    // new one on another port.
    pair(rendezvous->port());
    EXPECT_EQ(host->controller->userState(), READY_NONE);
    playToStart();
    EXPECT_EQ(host->controller->linkMode(), msg::LinkMode::peer);
}

TEST_F(LiveMatchTest, OverTheRelayTheSideWhoseOpponentDropsWins) {
    const std::uint16_t silent = freeRendezvous();
    rendezvous.reset();
    pair(silent);
    playToStart();

    // Destroys the controller without a disconnect() call; pumpUntil() skips a side that has none.
    guest->controller.reset();
    pumpUntil([&] { return !host->fighting.verdict.empty(); });
    EXPECT_EQ(host->fighting.verdict, "win");
}

TEST_F(LiveMatchTest, WhenTheHostDropsOverThePeerLinkTheGuestTakesTheHostRoleAndTheLostPathIsADraw) {
    pair(freeRendezvous());
    playToStart();

    host->controller.reset();
    pumpUntil([&] { return !guest->fighting.breaks.empty(); });
    // False marks a break that decided nothing, so neither pvpWin() nor pvpLose() has set a
    // verdict.
    EXPECT_THAT(guest->fighting.breaks, ElementsAre(false));
    EXPECT_EQ(guest->fighting.verdict, "");
    pumpUntil([&] { return guest->controller->isHost(); });
}

}  // namespace
}  // namespace ms
