/*
 * Plays whole update runs on a simulated phone and checks both what the screen says and what is
 * left on disk. A test publishes a signed package to a loopback server, starts the phone on that
 * server's address and the matching public key, then plays a script of steps up to an expected
 * text or scene. To make an update fail, it overwrites served files or signs a manifest of its
 * own, so that one chosen thing is wrong. Starting the phone again on the same data directory
 * shows which version survived.
 */
#include <gmock/gmock.h>

#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/platform/UpdateManifest.h"
#include "app/platform/UpdatePackage.h"
#include "drive/Journey.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Picture.h"
#include "engine/net/Signing.h"
#include "engine/net/ZipArchive.h"
#include "support/HttpServer.h"

namespace ms {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr auto kTips = "db/loadingHit.json";
// One row, since tip() reads the text of the first; the wording differs from the built-in tip, so
// finding it proves that the update is in use.
constexpr auto kTip = R"([{"code":1,"desc":"新版本的提示"}])";
constexpr auto kPicture = "data/login/heros.png";

/// A phone that looks for updates on a loopback server, and the game that it starts on the files it ends with.
class PhoneUpdate : public testing::Test {
protected:
    PhoneUpdate() {
        setLogSink([](std::string_view) {});
    }
    ~PhoneUpdate() override { setLogSink({}); }

    /// A new tip and a new picture: the one that the login screen shows.
    UpdatePackage nextVersion(std::optional<std::string> archive = {}) const {
        // The bytes of login.jpg go out under the path of heros.png. Without an archive name the
        // files are served one by one; with one, such as 1.0.1.zip, they travel in that archive.
        return {"1.0.1",
                1,
                {{kTips, kTip}, {kPicture, *readFile(defaultResourceDir() / "data/login/login.jpg")}},
                std::move(archive)};
    }

    // Signs with the secret half of the key pair whose public half startPhone() hands to the
    // phone. Tests that spoil a file put it after this call, as publishing again would restore the
    // good one.
    void publish(const UpdatePackage& package) {
        for (const auto& [path, bytes] : package.build(keys.secretKey)) server.put(path, bytes);
    }

    void startPhone(const std::string& build = "android:test") {
        rig.becomePhone(ChannelBuild::parse(build), {server.url(), keys.publicKey});
    }
    /// A later start, with the update server gone.
    void restartOffline() { rig.becomePhone(ChannelBuild::parse("android:test"), {std::string(), keys.publicKey}); }

    void play(const std::string& lines) { journey.play(lines); }

    std::string tip() { return rig.app().db().loadingHit.at(0).desc; }
    // Judges by where the picture was loaded from, not by its pixels: a path with updateAssets in
    // it means that the downloaded copy won over the built-in one.
    bool pictureIsUpdated() {
        return engine().assets().picture(kPicture)->file.find("updateAssets") != std::string::npos;
    }
    bool storageHolds(const char* folder) { return fs::exists(rig.dataDir() / "client/updateAssets" / folder); }

    // A refused update must also leave nothing that a later start would pick up, so this starts
    // the game once more and looks at what it loads.
    void expectPreviousVersion() {
        restartOffline();
        play("until scene LoginScene");
        EXPECT_NE(tip(), "新版本的提示");
        EXPECT_FALSE(pictureIsUpdated());
    }

    // The order of these members matters: journey is built on rig, and since members are destroyed
    // in reverse, the server and the keys outlive the phone that uses them.
    HttpServer server;
    SigningKeys keys = SigningKeys::generate();
    Rig rig;
    Journey journey{rig};
};

TEST_F(PhoneUpdate, ANewVersionIsDownloadedAndTheGameStartsAgainOnIt) {
    for (const std::optional<std::string>& archive :
         {std::optional<std::string>(), std::optional<std::string>("1.0.1.zip")}) {
        SCOPED_TRACE(archive.value_or("plain files"));
        server.clear();
        publish(nextVersion(archive));
        startPhone();
        play(
            "until text 进入游戏 \n expect text 当前版本: 1.0.0 \n expect text 最新版本: 1.0.1 \n until scene "
            "LoginScene");
        EXPECT_EQ(tip(), "新版本的提示");
        EXPECT_TRUE(pictureIsUpdated());
        EXPECT_FALSE(storageHolds("download"));

        // The next start finds itself up to date and downloads nothing.
        const int requests = server.requests();
        // One more request is the whole allowance: a count of 4 must become 5. That covers asking
        // for the latest version; fetching a file again would push it higher.
        startPhone();
        play("until text 最新版本: 1.0.1 \n until scene LoginScene");
        EXPECT_EQ(server.requests(), requests + 1);
        EXPECT_EQ(tip(), "新版本的提示");
        // Takes the installed version away, so that the archive pass also begins at 1.0.0, as its
        // script expects.
        fs::remove_all(rig.dataDir() / "client/updateAssets");
    }
}

TEST_F(PhoneUpdate, AChannelLoginThatFindsTheClientOutOfDateUpdatesFirst) {
    // An equal version with no files lets the phone reach the login screen. The newer one is
    // published only after that, so it is the login, not the start, that discovers it.
    publish({"1.0.0", 1, {}});
    startPhone("android:jinshan");
    play("until scene LoginScene");
    publish(nextVersion());
    play("tap login \n until scene UpdateVersion \n expect no node logo \n until scene LoginScene");
    EXPECT_EQ(tip(), "新版本的提示");
}

TEST_F(PhoneUpdate, AManifestThatIsNotProvenIsNotUsed) {
    // The signature on this one will be good, which leaves the path as the reason to refuse it.
    const std::string body = R"({"version":"1.0.1","engineVersion":1,"assets":[{"path":"../escape.txt","size":1,)"
                             R"("sha256":"6b86b273ff34fce19d6b804eff5a3f5747ada4eaa22f1d49c01e52ddb7875b4b"}]})";
    const std::vector<std::pair<const char*, std::string>> manifests = {
        {"signed by another key", nextVersion().build(SigningKeys::generate().secretKey).at("project.manifest")},
        {"unsigned", R"({"version":"1.0.1","engineVersion":1,"assets":[]})"},
        {"a path out of the storage", RemoteManifest::sign(body, keys.secretKey)},
    };
    for (const auto& [what, manifest] : manifests) {
        SCOPED_TRACE(what);
        server.clear();
        publish(nextVersion());
        // Replaces just the manifest, after publish(), so the files of the update are all there to
        // be fetched and a refusal can come only from the manifest.
        server.put("project.manifest", manifest);
        startPhone();
        // The six seconds after the message show that the game stays on the update screen and does
        // not drift on to the login.
        play("until text 清单格式错误，请尝试重新更新 \n wait 6 \n expect scene UpdateVersion");
        // Seen from client/updateAssets, one step up is client, so this is where the file would
        // land.
        EXPECT_FALSE(fs::exists(rig.dataDir() / "client/escape.txt"));
        EXPECT_FALSE(storageHolds("res"));
    }
    expectPreviousVersion();
}

TEST_F(PhoneUpdate, AFileThatIsNotTheOneSignedIsRetriedThreeTimesAndThenGivenUp) {
    const UpdatePackage package = nextVersion();
    const std::string tips = package.files.at(kTips);
    // The first case serves one byte too many and is not cut (npos); the second serves the right
    // bytes but stops halfway. The signed manifest still describes the original tip in both.
    for (const auto& [what, cutAt, bytes] : std::vector<std::tuple<const char*, std::size_t, std::string>>{
             {"another file", std::string::npos, tips + " "}, {"a cut download", tips.size() / 2, tips}}) {
        SCOPED_TRACE(what);
        publish(package);
        server.put(kTips, bytes, cutAt);
        startPhone();
        play(
            "until text 资源下载失败，正在重试...1 \n expect text " + std::string(kTips) +
            " \n until text 资源下载失败，正在重试...3 \n until text 请检查网络连接和存储空间，再次启动游戏 \n wait 6");
        EXPECT_FALSE(storageHolds("res"));
        EXPECT_TRUE(rig.sceneName() == "UpdateVersion");
    }
    expectPreviousVersion();
}

TEST_F(PhoneUpdate, AnArchiveThatHoldsOtherThanItDeclaresIsNotInstalled) {
    const UpdatePackage package = nextVersion();
    const std::string& tips = package.files.at(kTips);
    const std::string& picture = package.files.at(kPicture);
    // Leaves the JSON object open on purpose: a packed file is closed at once, while the archive's
    // entry first gets its list of files. The doubled brace is how fmt writes a literal one.
    const auto entry = [](const std::string& path, const std::string& bytes) {
        return fmt::format(R"({{"path":"{}","size":{},"sha256":"{}")", path, bytes.size(), sha256Hex(bytes));
    };
    // Each archive is the one that was signed; what it unpacks to is not what it declares.
    const std::vector<std::pair<const char*, std::vector<ZipEntry>>> archives = {
        {"more bytes than declared", {{kTips, std::string(1 << 22, '[')}, {kPicture, picture}}},
        {"a file out of the storage", {{kTips, tips}, {kPicture, picture}, {"../escape.txt", "x"}}},
    };
    // The first archive unpacks to 4,194,304 bytes where a single short tip was declared; the
    // second holds both declared files and one more, whose path climbs out.
    for (const auto& [what, entries] : archives) {
        SCOPED_TRACE(what);
        const std::string archive = makeZip(entries);
        // Size and hash are taken from the bad archive itself, so the download matches its entry
        // and the mismatch shows only on unpacking.
        const std::string body = R"({"version":"1.0.1","engineVersion":1,"assets":[)" + entry("1.0.1.zip", archive) +
                                 R"(,"files":[)" + entry(kTips, tips) + "}," + entry(kPicture, picture) + "}]}]}";
        server.put("project.manifest", RemoteManifest::sign(body, keys.secretKey));
        server.put("1.0.1.zip", archive);
        startPhone();
        play("until text 请检查网络连接和存储空间，再次启动游戏 \n expect text 解压出错: \n wait 6");
        EXPECT_EQ(rig.sceneName(), "UpdateVersion");
        EXPECT_FALSE(storageHolds("res"));
        EXPECT_FALSE(storageHolds("res.new"));
        // An entry unpacked below res.new with one step up would end here, beside the folder and
        // not in it.
        EXPECT_FALSE(std::filesystem::exists(rig.dataDir() / "client/updateAssets/escape.txt"));
    }
    expectPreviousVersion();
}

TEST_F(PhoneUpdate, AKillInTheMiddleOfAnInstallLeavesThePreviousVersion) {
    publish(nextVersion());
    startPhone();
    play("until scene LoginScene");
    const fs::path storage = rig.dataDir() / "client/updateAssets";

    // Killed between the two renames of the swap: only the previous version is left, under its old name.
    fs::rename(storage / "res", storage / "res.old");
    // A half-filled folder of the next version, as an interrupted install leaves it.
    fs::create_directories(storage / "res.new/db");
    // With no server to ask, the new tip can come only from res.old, so seeing it proves that the
    // folder was put back. Both leftover names must be gone afterwards.
    restartOffline();
    play("until scene LoginScene");
    EXPECT_EQ(tip(), "新版本的提示");
    EXPECT_FALSE(storageHolds("res.new"));
    EXPECT_FALSE(storageHolds("res.old"));
}

TEST_F(PhoneUpdate, AVersionForANewerClientAsksForTheNewClientAndShowsOnlyTheSignedPictureOfWhereToGetIt) {
    UpdatePackage package = nextVersion();
    package.engineVersion = 2;
    package.replacementPicture = *readFile(defaultResourceDir() / "data/login/loginBtn.png");
    publish(package);
    startPhone();
    play(
        "until text 无法升级到该版本，请下载最新客户端 \n until node replacement \n wait 6 \n expect scene "
        "UpdateVersion");
    EXPECT_FALSE(storageHolds("res"));

    // Swaps the picture after the manifest was signed, so its bytes no longer match. The message
    // must still appear, but without the picture; the two seconds give a wrong one time to show.
    server.put("downloadUrl.png", *readFile(defaultResourceDir() / "data/login/loginBtnDown.png"));
    startPhone();
    play("until text 无法升级到该版本，请下载最新客户端 \n wait 2 \n expect no node replacement");
}

TEST_F(PhoneUpdate, WithoutWifiTheDownloadWaitsForConsent) {
    publish(nextVersion());
    startPhone();
    // Set after startPhone() and again after the second start, because each start makes the rig a
    // phone anew.
    rig.phone()->setWifi(false);
    play(
        "until node cancel \n tap cancel \n expect text 已取消下载，请连接Wifi后，重新启动游戏 \n wait 6 \n expect no "
        "node confirm");
    startPhone();
    rig.phone()->setWifi(false);
    play("until node confirm \n tap confirm \n until scene LoginScene");
    EXPECT_EQ(tip(), "新版本的提示");
}

TEST_F(PhoneUpdate, AnUnreachableServerIsTriedFourTimesAndTheBackKeyQuitsAtOnce) {
    // Port 9 of the loopback address stands for a server that does not answer. The first try and
    // the three announced retries make four.
    rig.becomePhone(ChannelBuild::parse("android:test"), {"http://127.0.0.1:9/", keys.publicKey});
    play(
        "until text 清单下载失败，正在重试...1 \n until text 清单下载失败，正在重试...3 \n"
        "until text 请检查网络连接是否正常，再次启动游戏 \n wait 6 \n expect scene UpdateVersion");
    // Nothing runs yet that could ask whether to quit.
    play("key back");
    // A single press of the back key is enough here, with no question in between.
    EXPECT_TRUE(engine().quitting());
}

}  // namespace
}  // namespace ms
