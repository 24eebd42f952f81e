/*
 * Plays live matches between a full client and a rival that exists as a TCP connection plus a
 * FakeSide. The fixture logs both in, has the server pair them, and gives the rival's room message
 * to a PvpSystemEntry that plays his part. From then on pumpUntil moves everything: it steps the
 * client and server, reads the rival's messages and polls his controller until a condition holds.
 * Those messages collect in inbox, rooms and rivalSettlements, which the waiting conditions read.
 */
#include <gmock/gmock.h>

#include <thread>

#include "app/battle/ship/Mother.h"
#include "app/battle/stage/PvpStage.h"
#include "app/core/MyApp.h"
#include "app/db/ModeRows.h"
#include "app/net/MsgPacker.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/RivalState.h"
#include "app/net/messages/System.h"
#include "app/pvp/LiveMatch.h"
#include "app/scenes/pvp/PvpStageScene.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/net/Tcp.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Host.h"
#include "pvp/LiveRig.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

/// The real client in its real scenes against an opponent who is only the network side of a client, both on the
/// journeys' server. The opponent logs in last, so the pairing makes him the host.
class LiveMatchSceneTest : public testing::Test {
protected:
    LiveMatchSceneTest() {
        journey.play(R"(admin skip-tutorial
            admin unlock-all
            login 貂蝉
            until scene MainScene)");
        logInRival();
        rig.admin("live");
        pumpUntil([&] { return !rooms.empty(); });
        startRival(rooms.back());
    }

    void logInRival() {
        // Takes the first message to arrive after the send as the answer, whatever its type. The
        // inbox is cleared beforehand, or an earlier message would be returned in its place.
        const auto ask = [&](const Message& request) {
            inbox.clear();
            rival_->send(MsgPacker::pack(request));
            pumpUntil([&] { return !inbox.empty(); });
            return inbox.front();
        };
        connectRival();
        ask(msg::UserLogin{.account = "rival"});
        const auto gateway = ask(msg::SelectServer{1, 1}).as<msg::GatewayInfo>();
        ASSERT_TRUE(gateway);
        // The gateway login goes over a fresh connection and proves itself with the role and
        // session ids from the GatewayInfo, so those must be in hand before the first stream is
        // replaced.
        connectRival();
        ask(msg::NoticeGateLogin{.roleId = gateway->roleId, .sessionID = gateway->sessionID});
    }

    void connectRival() {
        rival_.emplace("127.0.0.1", rig.port());
        pumpUntil([&] { return rival_->state() == TcpStream::State::open; });
    }

    // The room message is addressed to the rival: currentUserId is his own id, while userinfo
    // describes the player, who becomes his otherUser.
    void startRival(const msg::SendRoomInfoMessage& room) {
        // The rival brings a side like the player's own.
        User& user = side.user();
        // This overwrites the whole user, so the name, room and opponent have to be set after it.
        user = app.user();
        user.name = "吕布";
        user.roomID = room.roomHashId;
        user.userHashID = room.currentUserId;
        user.otherUser = OtherUser{room.userinfo.userId, room.userinfo.userType, room.userinfo.isHost};
        user.pvpServeIp = room.serverAddr;
        user.pvpPort = room.serverPort;
        side.controller = std::make_unique<PvpSystemEntry>(side, room.roomToken);
        side.controller->connect([](bool) {});
    }

    /// Frames of the client and the server, with the rival's side in between.
    void pumpUntil(const std::function<bool()>& done) {
        // The limit is 30 * 60 = 1800 passes, one minute at 30 frames a second. A condition that
        // already holds costs no frame.
        for (int frames = 0; !done(); ++frames) {
            ASSERT_LT(frames, 30 * 60) << "a minute of frames went by";
            rig.step();
            rivalClock.advance(kStepSeconds);
            // This loop also runs during login, before the rival has a stream or a controller,
            // hence the two guards.
            if (rival_) takeRivalMessages();
            if (side.controller) side.controller->poll();
            side.runTimers();
            // The rival has nothing to load, so he enters the fight as soon as his side is sent to
            // the loading scene.
            if (side.scene == "LoadingScene") side.enterFight();
            // The rival's clock moves by hand, but bytes cross the sockets in real time. Without
            // the pause the frame limit could run out before a reply arrives.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void takeRivalMessages() {
        rival_->poll();
        // Empties the stream on each pass, since several messages may arrive within one frame.
        // Frames that do not unpack are skipped.
        while (const auto frame = rival_->nextFrame()) {
            const auto message = MsgPacker::unpack(*frame);
            if (!message) continue;
            inbox.push_back(*message);
            if (auto room = message->as<msg::SendRoomInfoMessage>()) rooms.push_back(*room);
            if (auto result = message->as<msg::OperateResult>(); result && result->wMsgID == MsgID::FIGHTEND_NOTICE)
                ++rivalSettlements;
        }
    }

    // Null while another scene is showing, so the waits test fight() before they use it.
    PvpStageScene* fight() { return dynamic_cast<PvpStageScene*>(&app.scene()); }

    // The order of these members matters: journey and app are initialised from rig, and side from
    // rivalClock and the port in the app's configuration.
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
    /// Keeps pace with the client's frames, some way behind its clock.
    ManualClock rivalClock{1'800'000'000};
    FakeSide side{rivalClock, app.cfg().rendezvousPort};
    std::optional<TcpStream> rival_;
    std::vector<Message> inbox;
    std::vector<msg::SendRoomInfoMessage> rooms;
    int rivalSettlements = 0;
};

TEST_F(LiveMatchSceneTest, ThePlayerIsTakenIntoTheFightAndWinsWhenTheOpponentLeavesTheApp) {
    // Waits for both ends: the client must be in the fight scene with its time running, and the
    // rival must have started his fight.
    pumpUntil([&] { return fight() && fight()->timeLeft() && side.fighting.starts == 1; });
    ASSERT_NE(LiveMatch::of(app), nullptr);
    EXPECT_FALSE(LiveMatch::of(app)->controller().isHost());

    // With his app in the background, the rival reads the lock notice as his own defeat, and the
    // client must come to the opposite result.
    side.fighting.background = true;
    side.controller->sendLockNotice();
    pumpUntil([&] { return side.fighting.verdict == "lose"; });
    EXPECT_EQ(fight()->result(), DuelResult::win);

    const db::ByOutcome& gold = app.db().pvpArena.begin()->rewardGold;
    const int before = app.user().money;
    // The reporter's own gold comes first and the opponent's second. The rival lost, so he reports
    // loss for himself and win for the player, which is the amount the player's money must grow
    // by.
    side.controller->reportResult(gold.loss, gold.win);
    pumpUntil([&] { return rivalSettlements == 1 && LiveMatch::of(app) == nullptr; });
    rig.advance(1);
    EXPECT_EQ(app.user().money, before + gold.win);
    EXPECT_FALSE(app.user().otherUser) << "a later fight must not look live";
    const Node* shown = app.scene().find("rewardGold");
    ASSERT_TRUE(shown);
    const auto amounts = allUnder<Label>(*shown);
    ASSERT_EQ(amounts.size(), 1u);
    EXPECT_EQ(amounts.front()->text(), "0") << "a live settlement names no gold";
}

TEST_F(LiveMatchSceneTest, ASettlementThatComesBeforeThePlayerSawTheEndWaitsForHisOwnVerdict) {
    pumpUntil([&] { return fight() && fight()->timeLeft() && side.fighting.starts == 1; });
    // The host's view of the fight ended first.
    const db::ByOutcome& gold = app.db().pvpArena.begin()->rewardGold;
    // Here the rival reports himself as the winner while the client's fight is still running.
    side.controller->reportResult(gold.win, gold.loss);
    pumpUntil([&] { return rivalSettlements == 1; });
    rig.advance(1);
    ASSERT_FALSE(fight()->result()) << "the fight goes on until this side sees its end";

    // The client's own verdict releases the settlement that was held back: the result screen opens
    // and the match is gone.
    fight()->decide(DuelResult::loss);
    journey.play("until node pvpResult \n expect node lossBanner");
    EXPECT_EQ(LiveMatch::of(app), nullptr);
}

TEST_F(LiveMatchSceneTest, ABrokenLinkEndsTheFightAsADrawEvenWhileAShipFadesOut) {
    pumpUntil([&] { return fight() && fight()->timeLeft() && side.fighting.starts == 1; });
    battle::Mother& own = *fight()->map().mother;
    // A ship without hit points would normally mean a loss, but the result is set when its
    // fade-out ends. That leaves a gap in which the link can break first.
    own.hp = 0;
    own.die();
    ASSERT_FALSE(fight()->result()) << "the fade-out has only begun";

    // Both sides leave the app: the link ends the fight without a verdict.
    side.fighting.background = true;
    engine().broadcast(hostEvent::background);
    engine().broadcast(hostEvent::foreground);
    // The lock notice is sent once the rival's side has noticed the break, so that it falls into a
    // fight whose link is already down.
    pumpUntil([&] { return !side.fighting.breaks.empty(); });
    side.controller->sendLockNotice();
    pumpUntil([&] { return fight()->result().has_value(); });
    EXPECT_EQ(fight()->result(), DuelResult::draw);
    // Runs on past the end of the fade-out, when the ship's fall would try to set a result of its
    // own.
    rig.advance(3);
    EXPECT_EQ(fight()->result(), DuelResult::draw) << "the fall that ends later does not turn it into a loss";
}

TEST_F(LiveMatchSceneTest, ARoomThatReplacesAMatchStillUnderWayKeepsItsOpponent) {
    // Asks for a second pairing while the first room is still in use. The fixture has already
    // received one room, so the new one is the second.
    rig.admin("live");
    pumpUntil([&] { return rooms.size() == 2; });
    // The client may take up the new room some frames after the rival hears of it. Checking the
    // opponent earlier could read the one from the first room.
    pumpUntil([&] { return app.user().roomID == rooms.back().roomHashId; });
    ASSERT_TRUE(app.user().otherUser);
    EXPECT_EQ(app.user().otherUser->userId, rooms.back().currentUserId);

    // Drops the controller of the first room before startRival builds one for the second, so that
    // two never share this side.
    side.controller.reset();
    startRival(rooms.back());
    pumpUntil([&] { return fight() && fight()->timeLeft() && side.fighting.starts == 1; });
}

}  // namespace
}  // namespace ms
