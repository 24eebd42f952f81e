/*
 * Runs the real client against a listener that answers with exactly the messages a test gives it,
 * to check login, server choice, the queue, waits and how answers reach requests and the player's
 * record. A test first offers a server table, which also accepts the client's connection, then may
 * hand the client over to the gate and release it with the mail counts. From there heard()
 * collects what the client sent and say() sends a message and lets time pass. Both advance the
 * simulated clock, so the tests that measure timeouts have to count that time in.
 */
#include <gmock/gmock.h>

#include "app/common/Button.h"
#include "app/common/Dialog.h"
#include "app/core/PlayerRecord.h"
#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/db/StageScript.h"
#include "app/net/MsgPacker.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/Carnival.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/System.h"
#include "app/rules/Bag.h"
#include "app/scenes/results/Results.h"
#include "app/user/Progress.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/base/OneBased.h"
#include "engine/net/Tcp.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real client against a server that says only what the test makes it say.
class ScriptedServer : public testing::Test {
protected:
    // The rig's own server must stop first, because the listener takes over the port the client is
    // configured for.
    ScriptedServer() {
        rig.stopServer();
        listener.emplace("127.0.0.1", app.cfg().port);
        app.session().onWaitTimeout({});
    }

    /// What the client has sent since the last time.
    std::vector<Message> heard() {
        // The pause gives the client time to connect and send. A new connection replaces the old
        // peer, as happens when the client moves on from the login link to the gate on the same
        // port. With none accepted yet there is no peer to poll, so the client must have begun to
        // connect.
        rig.advance(0.2);
        if (auto accepted = listener->accept()) peer = std::move(accepted);
        peer->poll();
        std::vector<Message> messages;
        while (const auto frame = peer->nextFrame()) {
            messages.push_back(*MsgPacker::unpack(*frame));
        }
        return messages;
    }

    // Needs a peer, so heard() must have accepted a connection before. On return 0.3 s have
    // passed, which timed checks have to count in.
    void say(const Message& message) {
        peer->send(MsgPacker::pack(message));
        rig.advance(0.3);
    }

    void offer(const msg::SendServerTable& table) {
        app.session().road().login("tester", LoginPlatform::Test);
        // Called for its side effect: it accepts the connection and discards the login request, so
        // the next call returns later messages.
        heard();
        say(table);
    }

    /// Ends at the gate, with the client waiting for the mail count.
    msg::NoticeGateLogin handOver(const std::string& accessToken = {}) {
        // The address given is the listener's own, so the client reconnects to the same test
        // server and its first message there must be the gate login; at(0) throws if nothing came.
        say(msg::GatewayInfo{1, "", accessToken, "", "127.0.0.1", app.cfg().port, "role", "tester", "key"});
        return heard().at(0).as<msg::NoticeGateLogin>().value();
    }

    void reachLogicServer() {
        offer({});
        handOver();
        say(msg::SendMailCounts{});
    }

    static msg::OperateResult ack(MsgID request, FailType code = FailType::OK, const std::string& text = {}) {
        return {request, code == FailType::OK, 0, {code, text}};
    }

    // Keeps the pointer and not a copy of the text, so pass string literals.
    auto note(const char* event) {
        return [this, event] { events.push_back(event); };
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
    std::optional<TcpListener> listener;
    std::unique_ptr<TcpStream> peer;
    std::vector<std::string> events;
};

TEST_F(ScriptedServer, OnlyTheFirstWaitBlocksAndItEndsWithItsRepliesOrItsTimeoutNotARefusal) {
    reachLogicServer();
    // The same type listed twice means two replies are needed. The second request's wait does not
    // take hold: had it done so, the curtain would stay up after the second GasInfo.
    app.send(msg::ActionId{}, waitFor<msg::GasInfo, msg::GasInfo>());
    app.send(msg::ActionId{}, waitFor<msg::NoticeInfo>());
    say(msg::GasInfo{-1});
    journey.play("expect node loading");
    say(msg::GasInfo{-1});
    journey.play("expect no node loading");

    // A refusal of a request that awaits another reply leaves the curtain up until its timeout.
    app.send(msg::Administor{}, waitFor<msg::NoticeInfo>(10s));
    say(ack(MsgID::ADMINISTOR, FailType::GAS_IS_ZERO, "silent"));
    // The say() above used 0.3 s, so the curtain is checked at 9.8 s and at 10.1 s, either side of
    // the 10 s limit.
    journey.play("expect node loading \n expect no node dialog \n wait 9.5 \n expect node loading \n wait 0.3");
    journey.play("expect no node loading");

    app.send(msg::Administor{}, waitForAck(10s))
        .onTimeout(app.scene(), note("late"))
        .onSuccess(app.scene(), note("yes"));
    journey.play("wait 9.9 \n expect node loading \n wait 0.2 \n expect no node loading");
    say(ack(MsgID::ADMINISTOR));
    EXPECT_THAT(events, ElementsAre("late", "yes"));
}

TEST_F(ScriptedServer, AWaitWithoutRepliesEndsAtAnyMessageOrAfterThirtySecondsAndALoginMeanwhileIsIgnored) {
    reachLogicServer();
    app.send(msg::ActionId{}, WaitSpec{});
    // The checks fall at 29.8 s and 30.2 s. The second wait is then ended by a message that it did
    // not name.
    journey.play("wait 29.8 \n expect node loading \n wait 0.4 \n expect no node loading");
    app.send(msg::ActionId{}, WaitSpec{});
    say(msg::GasInfo{-1});
    journey.play("expect no node loading");

    heard();
    app.session().road().login("another", LoginPlatform::Test);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_TRUE(app.session().net().isConnect());
    EXPECT_EQ(app.session().serverState(), Session::ServerState::SERVER_LOGIC);
}

/// Hears what the session tells a screen of the acknowledgements that it shows.
struct ListeningScene final : GameScene {
    explicit ListeningScene(MyApp& app) : GameScene(app, "ListeningScene") {}
    void onOperateResult(const msg::OperateResult& result, int tag) override { told.emplace_back(result.wMsgID, tag); }
    std::vector<std::pair<MsgID, int>> told;
};

TEST_F(ScriptedServer, AnAcknowledgementsOwnTextIsShownAndItsClosingIsToldToTheScreen) {
    reachLogicServer();
    auto& screen = engine().runScene<ListeningScene>(app);
    say(ack(MsgID::SELL_ITEM, FailType::OK, "已出售"));
    journey.play("expect text 已出售 \n tap ok");
    // Without a text of its own the refusal shows the wording for its code, and closing that
    // dialog is not told to the screen. The two that follow, a plain yes and an unknown code, show
    // no dialog at all.
    say(ack(MsgID::SELL_EQUIP, FailType::DIAMOND_LESS));
    journey.play("expect text 钻石不足 \n tap ok");
    for (const FailType code : {FailType::OK, static_cast<FailType>(999)}) say(ack(MsgID::SELL_ITEM, code));
    journey.play("expect no node dialog");
    EXPECT_THAT(screen.told, ElementsAre(std::pair(MsgID::SELL_ITEM, Dialog::kOk)));
}

TEST_F(ScriptedServer, AFirstStartRemembersTheServerOfTheIdDrawnAndLaterStartsKeepIt) {
    const auto remembered = [] { return engine().files().readLocal("oldServer.txt").value_or(""); };
    offer({});
    offer({.allServerList = {{7, "第7服", 1}}});
    EXPECT_EQ(remembered(), "") << "neither an empty list nor one without the id drawn chooses";
    offer({.allServerList = {{1, "第1服", 1}}});
    EXPECT_EQ(remembered(), "1");
    offer({.allServerList = {{9, "第9服", 1}, {1, "第1服", 1}}});
    EXPECT_EQ(remembered(), "1");
}

TEST_F(ScriptedServer, EachAnswerReachesItsOwnRequestAndNoCallbackOutlivesItsNode) {
    reachLogicServer();
    Node& node = app.scene().add<Node>();
    Node& doomed = app.scene().add<Node>();
    app.send(msg::Administor{}).onSuccess(doomed, note("doomed"));
    app.send(msg::Administor{}).onFailure(node, note("second refused")).onReply<msg::GasInfo>(node, [&](const auto&) {
        events.push_back("second's reply");
    });
    app.send(msg::Administor{}).onSuccess(node, note("third accepted")).onReply<msg::GasInfo>(node, [&](const auto&) {
        // Reads the record and not the message, so it also shows that the record is updated before
        // the callback runs.
        events.push_back(fmt::format("energy {}", app.user().energy.count));
    });
    doomed.remove();

    // Answers go to requests in the order sent. The sale matches none; the first yes is used up by
    // the request whose node is gone; the refusal takes the second and cancels its awaited reply,
    // so energy 7 goes to the third, followed by its yes. The last GasInfo finds no callback left.
    for (const Message& message : std::vector<Message>{
             ack(MsgID::SELL_ITEM), ack(MsgID::ADMINISTOR), ack(MsgID::ADMINISTOR, FailType::DIAMOND_LESS),
             msg::GasInfo{7, 60}, ack(MsgID::ADMINISTOR), msg::GasInfo{8, 60}}) {
        say(message);
    }
    EXPECT_THAT(events, ElementsAre("second refused", "energy 7", "third accepted"));
    journey.play("expect text 钻石不足");
}

TEST_F(ScriptedServer, TheRecordTakesWhatWasAskedOnlyWhenTheAnswerSaysYes) {
    reachLogicServer();
    app.editUser().GEnergyfriend = {{.friendID = "7"}, {.friendID = "8"}};
    // The acknowledgement names the request type but no friend, so which entry to delete has to
    // come from the request the client sent.
    app.send(msg::DelGameFriend{{"7"}});
    say(ack(MsgID::DEL_GAME_FRIEND, FailType::DIAMOND_LESS));
    EXPECT_EQ(app.user().GEnergyfriend.size(), 2u);
    app.send(msg::DelGameFriend{{"7"}});
    say(ack(MsgID::DEL_GAME_FRIEND));
    EXPECT_EQ(app.user().GEnergyfriend.size(), 1u);

    say(msg::SendCarnivalInfo{.day = 5});
    EXPECT_EQ(app.user().carnivalDay, 0) << "nobody asked";
    app.send(msg::ReqCarnivalInfo{2, 1}, waitFor<msg::SendCarnivalInfo>());
    say(msg::SendCarnivalInfo{.day = 2});
    EXPECT_EQ(app.user().carnivalDay, 0) << "a day tapped is not today";
    EXPECT_TRUE(app.user().carnivalTable.contains(2));
}

TEST_F(ScriptedServer, AnswersReachTheRecordAfterTheScreenThatAskedHasGone) {
    reachLogicServer();
    const Database& database = app.db();
    const db::Material& fragment = *database.material.find(
        findNth(database.monsterWave, database.endless->band.front().waves.front())->debrisCode);
    constexpr int stage = 7;
    app.editUser().eliteTask[stage] = {.id = stage, .sweepCounts = 3};
    app.editUser().ranking = 6;

    showEndlessResult(app, {.score = 100, .wave = 2, .drops = {{fragment.code, 4}}});
    app.send(msg::BuyEliteChapterCount{stage});
    // The amount the client reported is the one the bag must hold later. The answers are held back
    // until the screen that asked has gone.
    const int reported = heard().at(0).as<msg::EndlessFinish>().value().item.at(0).goodNum;
    journey.play("open TaskScene");
    say(msg::EndlessFinishBack{.ranking = 3});
    say(ack(MsgID::ENDLESS_FINISH));
    say(ack(MsgID::BUY_ELITE_CHAPTER_COUNT));

    EXPECT_EQ(app.user().ranking, 3);
    EXPECT_EQ(PublicMethod::getMaterialNum(app.user(), fragment.id), reported);
    EXPECT_EQ(std::pair(app.user().eliteTask.at(stage).sweepCounts, app.user().eliteTask.at(stage).buyCounts),
              std::pair(0, 1));
}

TEST_F(ScriptedServer, HeartbeatsAreEchoedOnlyToTheLogicServerAndOnlyTheGatesAcknowledgementEnters) {
    offer({});
    say(msg::HeartBeat{});
    EXPECT_THAT(heard(), IsEmpty());

    app.session().road().credentials() = {"from the channel", "kept"};
    // Set so that the handover has something to wipe; the check after it expects the flag cleared.
    app.editUser().isEndless = true;
    const msg::NoticeGateLogin knock = handOver("renewed");
    EXPECT_EQ(knock.accessToken + ", " + knock.refreshToken, "renewed, kept");
    EXPECT_FALSE(app.user().isEndless) << "nothing of an earlier login survives";

    say(msg::HeartBeat{});
    EXPECT_TRUE(heard().at(0).is<msg::HeartBeat>());
    // An accepted sale must not count as the gate's yes, so the refusal that follows still leads
    // back to the login.
    say(ack(MsgID::SELL_ITEM));
    say(ack(MsgID::NOTICE_GATE_LOGIN, FailType::INVALID_TOKEN));
    journey.play("expect scene LoginScene \n expect text Token已过期 \n expect no node loading");
    EXPECT_EQ(app.session().serverState(), Session::ServerState::SERVER_LOGIN);
}

TEST_F(ScriptedServer, TheGatesAcknowledgementIsActedOnOnce) {
    offer({});
    handOver();
    const std::string accepted = MsgPacker::pack(ack(MsgID::NOTICE_GATE_LOGIN));
    // Both copies travel in one send, so the second arrives with the first and not after the scene
    // has changed. Acting on it again would set aside the first battle's record in place of the
    // player's own.
    peer->send(accepted + accepted);
    journey.play("until scene LoadingScene");
    ASSERT_TRUE(app.record().isPrepared());
    app.record().recoverUser();
    EXPECT_NE(app.user().taskID, kFirstBattleStage) << "the record kept aside is the real one";
}

TEST_F(ScriptedServer, TheQueueIsOneDialogWhoseButtonLeavesTheSession) {
    offer({});
    handOver();
    say(msg::QueuePosition{9});
    say(msg::QueuePosition{3});
    journey.play(
        "expect text 你当前的排队位置为：3 \n expect no node dialog#2 \n tap cancel \n expect no node loading");
    EXPECT_FALSE(app.session().net().isConnect());
}

TEST_F(ScriptedServer, OnlyItsButtonForgetsTheQueueDialogNotTheGatesAnswer) {
    offer({});
    handOver();
    say(msg::QueuePosition{4});
    Handle<Dialog> queue = dynamic_cast<Dialog*>(app.scene().find("dialog"));
    ASSERT_TRUE(queue);
    peer->send(MsgPacker::pack(ack(MsgID::NOTICE_GATE_LOGIN, FailType::INVALID_TOKEN)));
    journey.play("wait 1 \n expect text 你当前的排队位置为：4");
    EXPECT_TRUE(queue && !queue->closing());
    EXPECT_FALSE(app.session().net().isConnect()) << "the refusal still ends the session";
}

TEST_F(ScriptedServer, ThePickerPagesByTensAndAsksForTheRoleWhereThereAreSeveral) {
    // Ids run from 101 to 125, so the roles under 102 belong to server2, which is why the opening
    // page lists it and not server1. The id 999 is not on the list, and its role must not appear.
    msg::SendServerTable table{.serverRoleList = {{102, {{"a", "甲"}, {"b", "乙"}}}, {999, {{"c", "丙"}}}}};
    for (int index = 1; index <= 25; ++index) {
        table.allServerList.push_back({100 + index, fmt::format("第{}服", index), index == 24 ? 4 : 1});
    }
    offer(table);
    journey.play(R"(expect node server2
                    expect no node server1
                    tap 21-30区
                    expect node server25
                    expect no node server20
                    tap server24)");
    EXPECT_THAT(heard(), IsEmpty()) << "a closed server takes no tap";

    journey.play("tap 我的服务器 \n tap server2 \n expect no text 丙 \n tap 乙");
    const auto choice = heard().at(0).as<msg::SelectServer>().value();
    // The index counts from 1, so the second role is sent as 2. The file then holds 2 as well, the
    // server's place in the list, while the request carries its id 102.
    EXPECT_EQ(std::pair(choice.serverId, choice.index), std::pair(102, 2));
    EXPECT_EQ(engine().files().readLocal("oldServer.txt"), "2");

    say(msg::GatewayInfo{.ret = 4});
    journey.play("expect text 4,登陆失败 \n tap ok \n tap 甲 \n expect text no connect，网络已断开，请尝试重新登录！");
}

TEST_F(ScriptedServer, ThePickersTabsAreTitledInPlainTextAndTheRoleListSitsInItsBox) {
    offer({.allServerList = {{7, "七服", 1}}, .serverRoleList = {{7, {{"a", "甲"}, {"b", "乙"}}}}});
    auto& tab = dynamic_cast<Button&>(*app.scene().find("tab1"));
    EXPECT_EQ(tab.caption().style().size, 24);
    EXPECT_EQ(tab.caption().style().color, Color::white());
    EXPECT_FALSE(tab.caption().style().outlineColor);

    journey.play("tap 我的服务器 \n tap server1 \n expect text 乙");
    // Searches depth first and returns the first match or null. A named std::function is needed
    // for the lambda to call itself.
    const std::function<const Sprite*(const Node&)> box = [&](const Node& node) -> const Sprite* {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && sprite->picture() && sprite->picture()->path == "data/rechargeActivety/base2.png") return sprite;
        for (const Node* child : node.children()) {
            if (const Sprite* found = box(*child)) return found;
        }
        return nullptr;
    };
    const Sprite* listBox = box(app.scene());
    ASSERT_TRUE(listBox);
    EXPECT_EQ(listBox->size(), (Size{571, 543}));
}

TEST_F(ScriptedServer, TheTestLoginShowsItsPasswordAndLogsInOnlyFromItsButton) {
    app.enterScene("LoginScene");
    journey.play("until scene LoginScene \n expect text 123 \n tap account \n type 赵云 \n key enter \n wait 1");
    // No connection is waiting because the client connects when the button is tapped, not when the
    // text is confirmed.
    EXPECT_FALSE(listener->accept()) << "the keyboard's enter logs nobody in";
    journey.play("tap login");
    EXPECT_EQ(heard().at(0).as<msg::UserLogin>().value().account, "赵云");
}

TEST_F(ScriptedServer, ARefusalThatEndsBeforeItsTextShowsNothingAndStillDropsTheLoginLink) {
    offer({.allServerList = {{1, "第1服", 1}}});
    journey.play("tap 1-10区 \n tap server1");
    ASSERT_TRUE(heard().at(0).is<msg::SelectServer>());
    // Writes the code alone, so the message stops short of the fields that follow it and there is
    // no text to read.
    FieldWriter refusal(ByteOrder::big);
    refusal(4);
    say(Message(MsgID::GATEWAY_INFO, refusal.take()));
    journey.play("expect no node dialog \n expect no node loading");
    EXPECT_FALSE(app.session().net().isConnect());
    EXPECT_EQ(app.session().serverState(), Session::ServerState::SERVER_LOGIN);
}

TEST_F(ScriptedServer, AServerTileTakesATapThatMovesUnderTwentyPixels) {
    msg::SendServerTable table;
    for (int index = 1; index <= 10; ++index) table.allServerList.push_back({index, fmt::format("第{}服", index), 1});
    offer(table);
    journey.play("tap 1-10区");
    const Vec2 tile = ScreenReader::placeOf(ScreenReader::reachable("server3"));
    const auto slide = [&](double distance) {
        journey.play(fmt::format("drag {} {} {} {}", tile.x, tile.y, tile.x, tile.y + distance));
        return heard();
    };
    EXPECT_THAT(slide(30), IsEmpty()) << "a drag is no tap";
    const std::vector<Message> picked = slide(15);
    ASSERT_EQ(picked.size(), 1U);
    EXPECT_EQ(picked.front().as<msg::SelectServer>().value().serverId, 3);
}

TEST_F(ScriptedServer, TheTabColumnScrollsOnlyWhenItsTabsOverflowIt) {
    msg::SendServerTable table;
    for (int index = 1; index <= 65; ++index) table.allServerList.push_back({index, fmt::format("第{}服", index), 1});
    offer(table);
    // 65 servers make seven tabs of ten, besides the one for the player's own servers, which takes
    // one of the five places. The tabs from 41 on therefore lie outside until the column is
    // dragged.
    EXPECT_NO_THROW(ScreenReader::reachable("31-40区"));
    EXPECT_THROW(ScreenReader::reachable("41-50区"), Error) << "five tabs fit";
    const Vec2 first = ScreenReader::placeOf(ScreenReader::reachable("tab1"));
    journey.play(fmt::format("drag {} {} {} {} \n tap 61-70区 \n expect node server65", first.x, first.y, first.x,
                             first.y + 300));
}

TEST_F(ScriptedServer, AnUnreachableLogicServerIsGivenUpAfterThreeTries) {
    offer({});
    // Closing the listener leaves the accepted login link open, so the address can still be sent
    // but nobody answers there. With the 0.3 s of say() the checks fall at 9.6 s and 10.6 s.
    listener.reset();
    say(msg::GatewayInfo{1, "", "", "", "127.0.0.1", app.cfg().port});
    journey.play("wait 9.3 \n expect node loading \n wait 1 \n expect text 无法连接游戏服务器");
    EXPECT_EQ(app.session().serverState(), Session::ServerState::SERVER_LOGIN);
}

}  // namespace
}  // namespace ms
