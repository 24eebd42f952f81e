/*
 * Covers how the client treats its own files, logs and crash reports. The fixture diverts the log
 * into a string, and its tests drive a client through journeys, damaging files or logging in
 * before they look at the outcome. The last test stands apart and launches an engine whose start
 * callback throws.
 */
#include <gmock/gmock.h>

#include "app/platform/Launcher.h"
#include "app/rules/Accounts.h"
#include "app/scenes/Scenes.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The client's own files may be left half-written or edited by hand, and its logs and crash reports may be shared.
class LocalFiles : public testing::Test {
protected:
    LocalFiles() {
        setLogSink([this](std::string_view line) { log.append(line).append("\n"); });
    }
    // The sink holds a pointer to this fixture, so it is removed before the log string it writes
    // to is destroyed.
    ~LocalFiles() override { setLogSink({}); }

    void damage(const std::string& name, const std::string& content) {
        ASSERT_TRUE(writeFile(rig.dataDir() / "client" / name, content));
    }

    Rig rig;
    Journey journey{rig};
    std::string log;
};

TEST_F(LocalFiles, DamagedOnesReadAsAbsent) {
    constexpr auto kLogin = R"(admin skip-tutorial
                               login 赵子龙
                               until no scene LoginScene
                               expect user name = 赵子龙)";
    journey.play(kLogin);
    // The volume after a login with intact files is the measure for the login after the damage.
    const Volume untouched = rig.app().user().volume;

    // The empty prefix reaches the settings shared by all accounts, the other one those of the
    // account just used.
    for (const std::string& folder : {std::string(), PublicMethod::accountFolder(rig.app().user().userID) + "/"}) {
        // This is well-formed JSON with values of the wrong type, so parsing succeeds and the
        // reading of the fields has to cope.
        damage(folder + "setting.txt", R"({"volume": {"bgm": "loud", "se": [1]}})");
    }
    damage("oldServer.txt", "\xff\xfe 9999999999999999999999");
    // The explicit length keeps the zero byte and the one after it; without it the string would
    // end after two bytes.
    damage("lastid.txt", std::string("\xe8\xb5\x00\xff", 4));
    // The damaged files must be met by a client that starts afresh, not by one that already holds
    // the values in memory.
    rig.restart();
    journey.play(kLogin);
    EXPECT_EQ(rig.app().user().volume, untouched);
}

TEST_F(LocalFiles, TokensAppearInNoLogNorCrashReport) {
    rig.app().session().road().login("tester", LoginPlatform::vorn, "access-secret", "refresh-secret");
    journey.play(R"(tap tab2
                    tap server1
                    until no scene LoginScene)");
    // Both tokens share this ending, so one search covers the two of them.
    EXPECT_THAT(log + rig.app().crashReport(), Not(HasSubstr("-secret")));
    // Shows that the log was really being captured; an empty log would pass the check above.
    EXPECT_THAT(log, HasSubstr("recv"));
}

TEST_F(LocalFiles, TheCrashReportNamesTheScenesAndTheLastMessagesInUpperCaseHex) {
    EXPECT_THAT(rig.app().crashReport(),
                testing::StartsWith("account=,recvID=0,sendID=0,lastScene=,curScene=LoginScene,user={"));
    journey.play("admin skip-tutorial \n login 赵子龙 \n until scene MainScene");
    // The first digit may not be 0, so each id must have moved on from the 0 it had before login,
    // and lower-case digits do not match.
    EXPECT_THAT(rig.app().crashReport(),
                testing::MatchesRegex(fmt::format("account={},recvID=[1-9A-F][0-9A-F]*,sendID=[1-9A-F][0-9A-F]*,"
                                                  "lastScene=LoadingScene:city,curScene=MainScene,user=\\{{.*\\}}",
                                                  rig.app().user().userID)));
}

TEST(StartUp, AStartThatFailsIsReportedAndStillFails) {
    std::string log;
    setLogSink([&](std::string_view line) { log.append(line).append("\n"); });
    const TemporaryDir data;
    const ManualClock clock;
    Engine engine(Files(defaultResourceDir(), data.path()), clock);
    Launcher launcher({.scenes = gameScenes(), .onStart = [](MyApp&) { throw Error("no content"); }});
    EXPECT_THROW(launcher.launch(), Error);
    // The sink refers to the local log, so it is taken out before the test can return.
    setLogSink({});
    EXPECT_THAT(engine.errors(), testing::ElementsAre("no content"));
    EXPECT_THAT(log, HasSubstr("SCRIPT ERROR: no content"));
}

}  // namespace
}  // namespace ms
