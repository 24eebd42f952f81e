/*
 * Tests the player's record and the app features that read it, with a client logged in to a real
 * server inside the same process. The LoggedIn fixture steps server and engine in turn, so
 * requests, answers and pushes travel over a socket while a manual clock stands still until a test
 * moves it. Scenes are empty shells, which leaves the popups, the top bar and the tutorial overlay
 * as the things to tap or count. Tests change the record by admin commands, by direct edits or by
 * handing it messages, and the fixture's destructor fails a test that left errors in the engine.
 */
#include <gtest/gtest.h>

#include "app/common/HeadIcon.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/core/RelayDialer.h"
#include "app/net/MsgPacker.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/PossessionState.h"
#include "app/rules/Bag.h"
#include "app/rules/FunctionGates.h"
#include "engine/base/Clock.h"
#include "engine/net/Tcp.h"
#include "engine/nodes/Sprite.h"
#include "server/Server.h"
#include "support/Content.h"

namespace ms {
namespace {

// Stands in for the top bar and keeps what it is told: the number of refreshes and the last
// countdown in seconds.
struct CountingBar final : TopBar {
    void refresh() override { ++refreshes; }
    void updateEnergy() override {}
    void setEnergyCD(double seconds) override { countdown = seconds; }

    int refreshes = 0;
    double countdown = 0;
};

struct CountingOverlay final : TutorialOverlay {
    explicit CountingOverlay(int& completed) : completed_(completed) {}
    // Visibility doubles as the built state, so a test can make a step count as unfinished just by
    // hiding it.
    bool built() const override { return visible(); }
    void Complete() override { ++completed_; }

    // Refers to the fixture's counter, so the count remains after the overlay is destroyed.
    int& completed_;
};

/// The application among empty scenes, logged in to the real server.
class LoggedIn : public testing::Test {
protected:
    LoggedIn() {
        app.run("MainScene");
        LoginRoad& road = app.session().road();
        // The server is chosen inside the callback, because the table arrives only once frames are
        // run.
        road.onServerTable(app.scene(), [&](const ServerTable& table) { road.selectServer(table.allServer.at(0), 1); });
        road.login("tester", LoginPlatform::Test);
        // Waits for the user ID and for the session to fall idle, so a test does not begin amid
        // login traffic. A constructor cannot use ASSERT, hence EXPECT.
        EXPECT_TRUE(runUntil([&] { return !app.user().userID.empty() && !app.session().waiting(); }));
    }
    ~LoggedIn() override { EXPECT_EQ(game.errors(), std::vector<std::string>{}); }

    SceneRegistry emptyScenes() {
        SceneRegistry scenes;
        // Each factory copies the name pointer, which stays valid because it points to constant
        // text.
        for (const char* name : {"MainScene", "BagScene", "GeniusScene", "ChargeMoneyScene", kGoldShopPage})
            scenes.factories[name] = [name](MyApp& owner) { return std::make_unique<GameScene>(owner, name); };
        scenes.makeNewbie = [this](auto&&...) { return std::make_unique<CountingOverlay>(completedSteps); };
        return scenes;
    }

    // Gives up after 3000 frames, so a condition that never holds fails the test instead of
    // hanging it. The condition is asked once more for the result, so one with side effects must
    // bear an extra call.
    bool runUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3000 && !done(); ++frame) {
            server.poll();
            game.step();
        }
        return done();
    }

    void run(int frames = 15) {
        // With 15, the counter is above zero for fifteen checks and lets fifteen frames run; the
        // sixteenth check ends the loop, and the extra call for the result changes nothing.
        runUntil([&] { return frames-- <= 0; });
    }

    // Frames run beforehand so that a popup just opened can be found, and afterwards so that the
    // server can answer. A missing control ends only this helper, not the calling test.
    void tap(const std::string& name) {
        run();
        const Node* control = app.scene().find(name);
        ASSERT_TRUE(control) << name;
        const Vec2 place = control->node2scene(control->center());
        game.touch(TouchPhase::began, place);
        game.touch(TouchPhase::ended, place);
        run();
    }

    void admin(const std::string& command) {
        server.admin(command);
        run();
    }

    // The order of these members matters: the clock precedes the server and engine that share it,
    // and the server precedes the app, which needs the port the system gave it for port 0.
    TemporaryDir folder;
    ManualClock clock{1'800'000'000};
    int completedSteps = 0;
    server::Server server{{.port = 0, .admin = true}, testDatabase(), clock};
    Engine game{Files(defaultResourceDir(), folder.path()), clock};
    MyApp app{emptyScenes(), {.port = server.port()}, 1, std::make_shared<Database>(testDatabase())};
};

TEST_F(LoggedIn, PushesDuringAPreparedBattleReachTheRealRecord) {
    const User real = app.user();
    app.record().backUpUser();
    EXPECT_TRUE(app.record().startTrial("liubei"));
    // The push arrives while the prepared record is shown. It must go to the real one as well,
    // since the gold is looked for after the recovery.
    admin("grant gold 5");
    EXPECT_EQ(app.user().taskID, kFirstBattleStage);
    app.editUser().newbie = 8;

    app.record().recoverUser();
    // Repeated on purpose: a second recovery must not undo or double the first. Of the edits made
    // in battle, newbie 8 is carried over, while heroes return to the real ones.
    app.record().recoverUser();
    EXPECT_EQ(app.user().heros, real.heros);
    EXPECT_EQ(std::tuple(app.user().money, app.user().newbie), std::tuple(real.money + 5, 8));
}

TEST_F(LoggedIn, AStandInLastsWhileItsScenesKeepItAndLeavesNothingOfItBehind) {
    const User real = app.user();
    User standIn;
    standIn.taskID = real.taskID + 9;
    standIn.Newbie_Count = real.Newbie_Count + 3;
    app.record().standIn(standIn);
    app.record().standIn(User{});
    admin("grant gold 5");
    EXPECT_EQ(app.user().taskID, standIn.taskID) << "a second request keeps the first";

    app.record().keepStandIn();
    app.enterScene("BagScene");
    run();
    EXPECT_EQ(app.user().taskID, standIn.taskID);
    app.enterScene("MainScene");
    run();
    EXPECT_EQ(app.user().taskID, real.taskID);
    EXPECT_EQ(app.user().money, real.money + 5) << "pushes reach the real record meanwhile";
    EXPECT_EQ(app.user().Newbie_Count, real.Newbie_Count) << "unlike a prepared battle's, no progress is taken over";
}

/// The draws come with the answer alone, without a push of the free draws ahead of it.
TEST_F(LoggedIn, FreeDrawsReachTheRecordOnlyFromTheScreensThatKeepThem) {
    app.editUser().remainingTime = {{2001, 40}};
    app.editUser().mainTimeOut = 900;
    const msg::EquipExtract extract{{{.index = 3001, .freeTime = 300}}};

    // With false the answer feeds the screen's own draws but not the user's remainingTime, and
    // keepFreeDraws then leaves the user alone too.
    app.record().takeFreeDraws(extract, false);
    app.record().keepFreeDraws({{3001, 10}}, 1250);
    EXPECT_EQ(app.record().freeDraws(), (std::map<int, int>{{3001, 10}}));
    EXPECT_EQ(app.user().remainingTime, (std::map<int, int>{{2001, 40}})) << "a battle's screen leaves them alone";
    EXPECT_EQ(app.user().mainTimeOut, 900);

    app.record().takeFreeDraws(extract, true);
    EXPECT_EQ(app.user().remainingTime, (std::map<int, int>{{3001, 300}})) << "replaced, not merged";
    app.record().keepFreeDraws({{3001, 10}}, 1250);
    EXPECT_EQ(app.record().freeDraws(), (std::map<int, int>{{3001, 10}}));
    EXPECT_EQ(app.user().mainTimeOut, 1250) << "the city counts only from when the screen was left";

    // While the screen runs, its times reach the chests that the record holds, and only those.
    app.record().tickFreeDraws({{3001, 4}, {4001, 9}});
    // Chest 3001 is held and takes the 4; chest 4001 is not, so its 9 is dropped.
    EXPECT_EQ(app.user().remainingTime, (std::map<int, int>{{3001, 4}}));
}

TEST_F(LoggedIn, TheNextLoginStartsFromNothing) {
    app.record().backUpUser();
    // A new login must also discard the backup, or the recovery that follows would bring the
    // previous player back.
    app.record().startLogin();
    app.record().recoverUser();
    EXPECT_TRUE(app.user() == User{});
}

TEST_F(LoggedIn, TheTopBarFollowsBalancesAndEnergy) {
    auto& bar = app.scene().add<CountingBar>();
    app.scene().top = bar;
    admin("set energy 10");
    EXPECT_EQ(bar.refreshes, 1);
    // One unit returns every 360 seconds. After 370 the energy is 11, and the next unit is due at
    // 720, which leaves 350 on the countdown.
    clock.advance(370);
    game.advance(2.1);
    EXPECT_EQ(std::tuple(app.user().energy.count, bar.countdown), std::tuple(11, 350));
}

TEST_F(LoggedIn, TheListSentUnderANumberWithoutANameBecomesTheFreeDrawsOnce) {
    // Through the wire: the number alone names it.
    const std::string frame = MsgPacker::pack(msg::FreeGambleList{{{3}, {5}, {3}}});
    // unpack expects the frame without its first two bytes.
    const std::optional<Message> heard = MsgPacker::unpack(std::string_view(frame).substr(2));
    ASSERT_TRUE(heard);
    app.record().onMsg(*heard);
    // The repeated 3 is dropped and the order kept. The later list replaces this one instead of
    // adding to it.
    EXPECT_EQ(app.user().freeGamble, (std::vector<int>{3, 5}));
    app.record().onMsg(msg::FreeGambleList{{{7}}});
    EXPECT_EQ(app.user().freeGamble, std::vector<int>{7});
}

TEST_F(LoggedIn, ANegativeEnergyAmountIsIgnoredAndStartsNoTick) {
    auto& bar = app.scene().add<CountingBar>();
    app.scene().top = bar;
    admin("set energy 10");
    app.session().reset();
    const Energy held = app.user().energy;
    app.record().onMsg(msg::GasInfo{-1, 30});
    // Longer than the 360 seconds that one unit takes, so a running tick would show as a changed
    // energy.
    clock.advance(400);
    game.advance(2.1);
    EXPECT_EQ(app.user().energy, held);
    EXPECT_EQ(bar.refreshes, 1);
}

TEST_F(LoggedIn, APaidUnlockRunsItsActionOnlyForAFunctionTheRecordKnew) {
    const auto openTalents = [&] { app.whenOpen(Feature::talents, [&] { app.enterScene("GeniusScene"); }); };
    // The unlock costs 200, so 199 is the largest balance that still leads to the charge screen.
    admin("set diamond 199");
    openTalents();
    tap("unlock");
    tap("pay");
    EXPECT_EQ(app.currname(), "ChargeMoneyScene");

    admin("set diamond 200");
    // Makes the record forget the function, so that the purchase finds no earlier entry for it.
    app.editUser().functionOpen.clear();
    openTalents();
    tap("unlock");
    // Without an earlier record the function is recorded as open, and the screen stays.
    EXPECT_NE(app.currname(), "GeniusScene");
    EXPECT_EQ(app.user().diamond, 0);
    EXPECT_TRUE(PublicMethod::isAvailable(app.user(), app.db(), Feature::talents));
}

TEST_F(LoggedIn, APaidUnlockDecidesOnItsResultAndKeepsItsAction) {
    const int talents = static_cast<int>(Feature::talents);
    int opened = 0;
    admin("set diamond 400");
    app.editUser().functionOpen.clear();
    app.whenOpen(Feature::talents, [&] { ++opened; });
    run();
    const Node* unlock = app.scene().find("unlock");
    ASSERT_TRUE(unlock);
    // Touched by hand, because tap would run frames afterwards and let the result in before the
    // message below.
    const Vec2 place = unlock->node2scene(unlock->center());
    game.touch(TouchPhase::began, place);
    game.touch(TouchPhase::ended, place);
    ASSERT_TRUE(app.session().waiting()) << "the purchase is on its way";
    // The record learns of the function after the tap and before the result.
    app.onMsg(msg::ReqFunctionInfo{{{.funcType = talents}}});
    run();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(app.user().diamond, 200);

    // A result handed in without a purchase runs the action again, so the first result did not use
    // it up.
    app.onMsg(msg::UseDiamondUnlokcFunctionResult{talents});
    EXPECT_EQ(opened, 2) << "the action stays stored for a later result";
}

TEST_F(LoggedIn, ShortagesLeadToTheirRemedyOnlyByTheButton) {
    // Holding exactly the amount is enough; one more is the smallest shortage, which the checks
    // below use.
    EXPECT_TRUE(app.isEnough(app.user().money, Currency::gold));
    EXPECT_FALSE(app.isEnough(app.user().diamond + 1, Currency::diamond));
    tap("close");
    EXPECT_EQ(app.currname(), "MainScene");
    EXPECT_FALSE(app.isEnough(app.user().money + 1, Currency::gold));
    tap("ok");
    EXPECT_EQ(app.currname(), kGoldShopPage);
    EXPECT_FALSE(app.hasBagRoom(app.user().bagSize + 1));
    tap("tidy");
    EXPECT_EQ(app.currname(), "BagScene");
}

TEST_F(LoggedIn, OnlyABuiltTutorialStepIsCompleted) {
    EXPECT_FALSE(app.addNewbie(app.scene()));
    app.editUser().newbie = 1;
    // The hidden step counts as not built, so the next call replaces it without completing it: one
    // child, no completion. The visible successor is completed by the scene change.
    app.addNewbie(app.scene())->setVisible(false);
    app.addNewbie(app.scene());
    EXPECT_EQ(std::tuple(completedSteps, app.scene().childCount()), std::tuple(0, 1));
    app.enterScene("BagScene");
    EXPECT_EQ(completedSteps, 1);
}

TEST_F(LoggedIn, TheRelayIsTriedThreeTimesBeforeTheClientDropsOut) {
    std::vector<double> attempts;
    // The callback names dialer inside its own initialiser, which works because it first runs
    // after construction. It reports failure at once, so each attempt leads straight to the next
    // wait.
    RelayDialer dialer(app, [&] {
        EXPECT_NE(app.session().net().sendID(), MsgID::REV_CLIENT_CHANGE_PVP_STATE);
        attempts.push_back(game.time());
        dialer.onFailed();
    });
    dialer.pvpNetLoginConnect();
    game.advance(20);
    ASSERT_EQ(attempts.size(), 3u);
    // Two waits lie between three attempts, so six seconds make three for each on average.
    EXPECT_NEAR(attempts.back() - attempts.front(), 6, 0.1);
    EXPECT_EQ(app.session().net().sendID(), MsgID::REV_CLIENT_CHANGE_PVP_STATE);
}

TEST_F(LoggedIn, TheOwnPortraitWaitsForPortraitsToBeOnOffer) {
    User player = app.user();
    player.pic = "caocao";
    const auto shown = [&] {
        auto& icon = app.scene().add<HeadIcon>(player);
        // The portrait must be the icon's last child and a Sprite, as the cast does not check it.
        const auto* picture = static_cast<const Sprite&>(*icon.children().back()).picture();
        return picture ? picture->path : "";
    };
    player.headIcon.clear();
    EXPECT_EQ(shown(), "data/icon/head/head.png");
    player.headIcon = {"caocao"};
    EXPECT_EQ(shown(), "data/icon/hero/caocao_s.png");
}

TEST_F(LoggedIn, AnAvatarIsFetchedOnceAndOnlyWhenItIsSmall) {
    TcpListener web("127.0.0.1", 0);
    const auto fetch = [&](const std::string& name, const std::string& body) {
        auto& icon = app.scene().add<HeadIcon>("QQ:1", fmt::format("http://127.0.0.1:{}/a/b/{}/", web.port(), name));
        std::unique_ptr<TcpStream> link;
        // Ends on either outcome: a picture shown without a request, or a connection. With no
        // connection there is nothing to answer, so the body passed for the second "small" is
        // never sent.
        runUntil([&] { return icon.childCount() > 0 || link || (link = web.accept()); });
        if (!link) return;
        link->send(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
        // The link is polled before each check, because a large body may not leave in a single
        // send.
        runUntil([&] { return link->poll(), icon.childCount() > 0; });
    };
    const std::string picture = game.files().read("data/top/money.png").value();
    fetch("small", picture);
    fetch("small", "a second answer");
    // The stored path drops the colon of "QQ:1". The first picture is still there, so the second
    // call used the file.
    EXPECT_EQ(game.files().readLocal("head/QQ1/small.jpg"), picture);
    // 3 << 20 is 3,145,728 bytes, enough to be refused, so no file may appear.
    fetch("huge", std::string(3 << 20, 'x'));
    EXPECT_FALSE(game.files().readLocal("head/QQ1/huge.jpg"));
}

}  // namespace
}  // namespace ms
