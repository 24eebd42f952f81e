/*
 * Checks what phone builds send at login, and how they behave around payments, crash reports,
 * channel hooks and the intro video. The PhoneLogin tests stop the rig's server and put a bare
 * listener on the client's port, so the test itself accepts the connection and unpacks the login
 * that arrives. The PhoneGame tests leave the server running, play scripts against it and then
 * look at the phone's reports, the files or the current scene. In both, a build string such as
 * "android:vorn:11" chooses the phone, which has to be set up before a script can play on it.
 */
#include <gmock/gmock.h>

#include "app/net/MsgPacker.h"
#include "app/net/messages/Login.h"
#include "app/platform/ChannelLogin.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/Tcp.h"
#include "engine/platform/Host.h"

namespace ms {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A simulated phone of one channel build, whose login server only listens.
class PhoneLogin : public testing::Test {
protected:
    // The server stops before a phone starts, which leaves its port to the listener and its logins
    // unanswered.
    PhoneLogin() {
        setLogSink([](std::string_view) {});
        rig.stopServer();
    }
    ~PhoneLogin() override { setLogSink({}); }

    // The phone comes first, because the port is read from its app's configuration. On a repeated
    // call, emplace destroys the former listener before it builds the new one, so the two never
    // hold the port together.
    void startPhone(const std::string& build) {
        rig.becomePhone(ChannelBuild::parse(build));
        journey.play("until scene LoginScene");
        listener.emplace("127.0.0.1", rig.app().cfg().port);
    }

    /// The login that the client has sent, if any.
    std::optional<msg::UserLogin> sentLogin() {
        rig.advance(1);
        // The connection is kept between calls, so a later call reads on from the same stream.
        // Without a connection the result is nullopt, just as when the connection has no frame to
        // give.
        if (!peer) peer = listener->accept();
        if (!peer) return std::nullopt;
        peer->poll();
        const auto frame = peer->nextFrame();
        return frame ? MsgPacker::unpack(*frame)->as<msg::UserLogin>() : std::nullopt;
    }

    // Declared before journey, which is built on it. Destruction runs the other way, so the
    // sockets close before the rig goes.
    Rig rig;
    Journey journey{rig};
    std::optional<TcpListener> listener;
    std::unique_ptr<TcpStream> peer;
};

struct ChannelCase {
    const char* build;
    const char* button;
    LoginPlatform platform;
    const char* account;
    // Whether an access token must be sent. The refresh token has no column, since the test
    // derives it from the platform.
    bool tokens;
};

TEST_F(PhoneLogin, EachChannelSendsItsOwnPlatformAndWhatItsKitAnswered) {
    // Under android:vorn the last number picks the platform: 11 gives ucvorn and 17 xiaomivorn,
    // while 25 and 99 both end at plain vorn.
    const ChannelCase cases[] = {
        {"android:tencent", "qq", LoginPlatform::qq, "手机玩家", true},
        {"android:tencent", "weixin", LoginPlatform::weixin, "手机玩家", true},
        {"android:baidu", "login", LoginPlatform::baidu, "手机玩家", true},
        {"android:jinshan", "login", LoginPlatform::jinshan, "手机玩家", true},
        {"android:vorn:11", "login", LoginPlatform::ucvorn, "android", true},
        {"android:vorn:17", "login", LoginPlatform::xiaomivorn, "android", true},
        {"android:vorn:22", "login", LoginPlatform::qhvorn, "android", true},
        {"android:vorn:41", "login", LoginPlatform::baiduvorn, "android", true},
        {"android:vorn:25", "login", LoginPlatform::vorn, "android", true},
        {"android:vorn:99", "login", LoginPlatform::vorn, "android", true},
        {"ios:vorn:200", "login", LoginPlatform::iosvorn, "手机玩家", true},
        {"ios:vorn:201", "login", LoginPlatform::hmvorn, "手机玩家", true},
        {"ios:vorn:204", "login", LoginPlatform::kyvorn, "手机玩家", true},
        {"ios:PP", "login", LoginPlatform::PP, "手机玩家", false},
    };
    for (const ChannelCase& channel : cases) {
        SCOPED_TRACE(channel.build);
        // sentLogin accepts a connection only while peer is empty, so a peer left from the
        // previous build would hide the new phone's login.
        peer.reset();
        startPhone(channel.build);
        EXPECT_FALSE(sentLogin()) << "before a tap";
        // The banner of sub-channel 200 lies over the button until it is closed.
        if (std::string(channel.build) == "ios:vorn:200") journey.play("until node advert \n tap closeAdvert");
        journey.play(std::string("tap ") + channel.button);
        const auto login = sentLogin();
        // The checks below dereference the login, so the test has to stop here if none came.
        ASSERT_TRUE(login);
        EXPECT_EQ(login->platform, channel.platform);
        EXPECT_EQ(login->account, channel.account);
        EXPECT_EQ(!login->accessToken.empty(), channel.tokens);
        EXPECT_EQ(!login->refreshToken.empty(),
                  channel.platform == LoginPlatform::qq || channel.platform == LoginPlatform::weixin);
        // The user's applogin follows the build, not the button: the weixin row sends
        // LoginPlatform::weixin, yet applogin is still qq.
        EXPECT_EQ(rig.app().user().applogin == LoginPlatform::qq, std::string(channel.build) == "android:tencent");
    }
}

TEST_F(PhoneLogin, TheExtensionTextKeepsItsUnderscoresAndOnlyOneBannerShows) {
    startPhone("android:vorn:11");
    EXPECT_EQ(rig.app().session().road().credentials().extInfo, "simulated_phone");
    journey.play("expect no node advert");
    startPhone("ios:vorn:204");
    journey.play("expect no node advert");
    startPhone("ios:vorn:200");
    // Of the three builds tried here, sub-channel 200 alone shows the banner. Tapping it must
    // leave exactly one report on the phone.
    journey.play("until node advert \n tap advert");
    EXPECT_THAT(rig.phone()->reports(), ElementsAre("advert"));
}

TEST_F(PhoneLogin, AnAnswerWithoutATokenKeepsTheLastOneAndAnEmptyAccountIsStillSent) {
    startPhone("android:baidu");
    MyApp& app = rig.app();
    app.session().road().credentials().AccessToken = "kept";
    // An empty answer gives an empty account and no token, so logIn leaves the stored "kept" in
    // place. An answer with a comma, such as "a,", does carry a token, though an empty one.
    const auto [account, token] = ChannelLogin::accountAndToken("");
    ChannelLogin::logIn(app, account, LoginPlatform::baidu, token);
    const auto login = sentLogin();
    ASSERT_TRUE(login) << "the server turns an empty name away itself";
    EXPECT_THAT(login->account, IsEmpty());
    EXPECT_EQ(login->accessToken, "kept");
    EXPECT_EQ(ChannelLogin::accountAndToken("a,").second, "") << "an empty token is still a token";
}

TEST_F(PhoneLogin, AnErrorOnAndroidGoesToTheHostsCrashReportWithItsTrace) {
    startPhone("android:test");
    // The guard has to catch the error and pass it on to the phone; otherwise it would escape into
    // the test.
    engine().guard([] { throw Error("boom"); });
    ASSERT_EQ(rig.phone()->reports().size(), 1u);
    EXPECT_THAT(rig.phone()->reports().front(), HasSubstr("error: boom | account=,recvID=0,sendID=0,lastScene="));
    EXPECT_THAT(rig.phone()->reports().front(), HasSubstr(":\n"));
}

TEST_F(PhoneLogin, APaymentIsAnsweredAndThenCreditedAsThePaymentServiceWould) {
    std::vector<std::string> events;
    // The two platforms answer in different shapes: Android's text is recorded whole as
    // {"code":1}, while the iOS answer has no text and gives "1" from its record.
    const BridgeCallback answered = [&](const BridgeAnswer& answer) {
        events.push_back(answer.text.empty() ? answer.record.at("code") : answer.text);
    };
    for (const char* build : {"android:vorn:25", "ios:vorn:200"}) {
        startPhone(build);
        rig.phone()->onPaid([&](int price) { events.push_back(std::to_string(price)); });
        Host& host = engine().host();
        // Android takes the price inside a JSON string, iOS as an entry of a record that also
        // carries the callback. The expected list shows each answer ahead of its credit:
        // {"code":1} then 6, and 1 then 30.
        host.platform() == Platform::android
            ? host.callAndroid("pay", "(ILjava/lang/String;)V", {answered, std::string(R"({"price":6,"count":1})")})
            : host.callIos("RootViewController", "pay", {{"price", 30}, {"callback", answered}});
        rig.advance(1);
    }
    EXPECT_THAT(events, ElementsAre(R"({"code":1})", "6", "1", "30"));
}

/// The same phones, on the real server.
class PhoneGame : public testing::Test {
protected:
    // The tutorial is skipped before the login tap, so that even a new player arrives in
    // MainScene. Builds whose login button has another name, such as "qq", must pass it.
    void enter(const std::string& build, const std::string& button = "login") {
        rig.becomePhone(ChannelBuild::parse(build));
        journey.play("until scene LoginScene \n admin skip-tutorial \n tap " + button +
                     " \n tap tab2 \n tap server1 \n until scene MainScene");
    }

    Rig rig;
    Journey journey{rig};
};

TEST_F(PhoneGame, OnlyAUcLoginReportsItsRoleToTheChannel) {
    enter("android:vorn:25");
    EXPECT_THAT(rig.phone()->reports(), IsEmpty());
    enter("android:vorn:11");
    ASSERT_EQ(rig.phone()->reports().size(), 1u);
    const std::string& report = rig.phone()->reports().front();
    EXPECT_THAT(report, HasSubstr(R"("zoneId":1,"zoneName":"封测服")"));
    EXPECT_THAT(report, HasSubstr(R"("roleLevel":"1")"));
    EXPECT_THAT(report, HasSubstr(rig.app().user().userID));
}

TEST_F(PhoneGame, OnlyATencentLoginStartsTheHeadPicturesAfresh) {
    const Path heads = rig.dataDir() / "client/head";
    // A planted picture shows whether the folder was emptied: it must outlast the baidu login and
    // be gone after the Tencent one.
    ASSERT_TRUE(writeFile(heads / "QQ1/pic.jpg", "picture"));
    enter("android:baidu");
    EXPECT_TRUE(std::filesystem::exists(heads / "QQ1/pic.jpg"));
    enter("android:tencent", "qq");
    EXPECT_FALSE(std::filesystem::exists(heads / "QQ1"));
    EXPECT_TRUE(std::filesystem::is_directory(heads)) << "made anew, empty";
}

TEST_F(PhoneGame, SwitchingAccountsInTheChannelsOwnScreensEndsTheSessionAndLogsTheOtherIn) {
    enter("android:baidu");
    rig.phone()->switchAccount("second");
    // On this build the switch leads back to the login scene and on to the server picker, so the
    // second account is logged in without a tap.
    journey.play("until scene LoginScene \n until node serverPicker");
    enter("ios:vorn:201");
    // Here the switch ends at the login scene: a second later there is still no picker.
    rig.phone()->switchAccount("second");
    journey.play("until scene LoginScene \n wait 1 \n expect no node serverPicker");
}

TEST_F(PhoneGame, TheBackKeyOfAPublisherLoginLeavesThroughItsLogout) {
    enter("android:vorn:25");
    journey.play("wait 1 \n key back \n wait 1");
    EXPECT_TRUE(engine().quitting());
}

TEST_F(PhoneGame, ANewcomersIntroVideoResumesAfterTheBackgroundASecondEarlierAndThenLeadsToTheFirstBattle) {
    rig.becomePhone(ChannelBuild::parse("android:test"));
    journey.play("until scene LoginScene \n login 新人 \n until text 片头动画 \n wait 2");
    engine().broadcast(hostEvent::background);
    // Five seconds exceed what is left of the video, so one that ran on unseen would be over by
    // the time the phone returns.
    journey.play("wait 5 \n expect no text 片头动画");
    engine().broadcast(hostEvent::foreground);
    // Two seconds had been played, so two remain from the second second.
    journey.play("wait 1.5 \n expect text 片头动画 \n expect scene LoginScene \n wait 1 \n until scene LoadingScene");
}

/// An Android phone whose video player never starts.
class StuckVideoHost final : public Host {
public:
    Platform platform() const override { return Platform::android; }
    // Only the question about the platform gets a real answer; other calls are told that the
    // method does not exist.
    BridgeAnswer callAndroid(const std::string& method, const std::string&, const std::vector<BridgeValue>&) override {
        return method == "getPlatform" ? BridgeAnswer{.text = "test"} : BridgeAnswer{kNoSuchMethod};
    }
    std::unique_ptr<VideoPlayer> makeVideoPlayer(const std::string&) override {
        struct Stuck final : VideoPlayer {
            // Counts the attempt and does nothing more, so the client never sees the video begin.
            void play() override { ++*plays; }
            void pauseVideo() override {}
            void resumeVideo() override {}
            void stopVideo() override {}
            void seekTo(double) override {}
            void setFullScreen() override {}
            // Points at the host's counter, so the host must outlive its players.
            int* plays = nullptr;
        };
        auto player = std::make_unique<Stuck>();
        player->plays = &plays;
        return player;
    }
    int plays = 0;
};

TEST_F(PhoneGame, AVideoThatWillNotStartIsTriedForSixSecondsAndThenSkipped) {
    auto host = std::make_unique<StuckVideoHost>();
    // Taken before the move, which empties the unique_ptr; the object itself lives on in the
    // engine, so the counter can still be read.
    StuckVideoHost& stuck = *host;
    engine().setHost(std::move(host));
    journey.play("open LoginScene \n login 新人 \n wait 5");
    EXPECT_EQ(rig.sceneName(), "LoginScene");
    journey.play("until scene LoadingScene");
    // Six attempts within the six seconds come to about one a second.
    EXPECT_EQ(stuck.plays, 6);
}

TEST_F(PhoneGame, OnAnIphoneTheIntroVideoPausesInTheBackground) {
    rig.becomePhone(ChannelBuild::parse("ios:test"));
    journey.play("until scene LoginScene \n login 新人 \n until text 片头动画 \n wait 1");
    engine().broadcast(hostEvent::backgroundIos);
    // Unlike on Android, the title stays on screen. One second of three has been played, so after
    // the return 1.5 seconds still show it and one more passes the end.
    journey.play("wait 5 \n expect text 片头动画");
    engine().broadcast(hostEvent::foregroundIos);
    journey.play("wait 1.5 \n expect text 片头动画 \n wait 1 \n until scene LoadingScene");
}

}  // namespace
}  // namespace ms
