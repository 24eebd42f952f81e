/*
 * Drives the diamond store from a tapped pack to the credited diamonds, with a fake host standing
 * in for the phone. A tap makes the client call the host's "pay"; the fake keeps the order and the
 * callback, so a test can check the one and fire the other when it likes. The store's answer and
 * the server's credit are separate events, played by `answer` and by the console's `charge`, and
 * the waiting overlay depends on both. The last tests need no scene: they check the order, the
 * reading of answers and the shortened amounts directly.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/MissionRows.h"
#include "app/net/LoginPlatform.h"
#include "app/net/messages/Shops.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/shop/Order.h"
#include "app/scenes/shop/PackTile.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"

namespace ms {
namespace {

/// Answers the store's "pay" as a phone would, and keeps the order and the completion callback.
class FakeStoreHost final : public Host {
public:
    explicit FakeStoreHost(Platform platform) : platform_(platform) {}

    Platform platform() const override { return platform_; }

    // Arguments are positional here: the callback first, then the whole order as JSON text. `at`
    // and `std::get` throw if that layout changes, so a changed call fails loudly. Other methods
    // are refused and not counted, which keeps `calls` a count of payments alone.
    BridgeAnswer callAndroid(const std::string& method, const std::string& signature,
                             const std::vector<BridgeValue>& arguments) override {
        if (method != "pay") return {kNoSuchMethod};
        signature_ = signature;
        paid_ = std::get<BridgeCallback>(arguments.at(0));
        order = nlohmann::json::parse(std::get<std::string>(arguments.at(1)));
        ++calls;
        return {};
    }

    BridgeAnswer callIos(const std::string& className, const std::string& method,
                         const std::map<std::string, BridgeValue>& arguments) override {
        if (className != "RootViewController" || method != "pay") return {kNoSuchMethod};
        // On iOS the order comes as separate named values, so each is sorted by its type and the
        // callback is found under whatever key it has. The first key written turns the null
        // `order` into an object.
        for (const auto& [key, value] : arguments) {
            if (const auto* callback = std::get_if<BridgeCallback>(&value)) paid_ = *callback;
            if (const auto* text = std::get_if<std::string>(&value)) order[key] = *text;
            if (const auto* number = std::get_if<int>(&value)) order[key] = *number;
        }
        ++calls;
        // A refused call is still counted and its order kept; only the error code tells the client
        // that nothing was started.
        return {.errorCode = refuseCalls ? 1 : 0};
    }

    /// The store's answer, as each platform writes it.
    void answer(int code) {
        // Needs an earlier "pay", which supplies the callback. For code 1, iOS gets a record whose
        // "code" is the text "1", while Android gets the JSON text {"code":1} with a number.
        BridgeAnswer answer;
        if (platform_ == Platform::ios)
            answer.record["code"] = std::to_string(code);
        else
            answer.text = nlohmann::json{{"code", code}}.dump();
        paid_(answer);
    }

    nlohmann::json order;
    int calls = 0;
    bool refuseCalls = false;

private:
    Platform platform_;
    std::string signature_;
    BridgeCallback paid_;
};

/// A player of the publisher's channel in the diamond store, on a phone.
class PhoneStore : public testing::TestWithParam<Platform> {
protected:
    PhoneStore() {
        // The login is played before the fake host is installed, and the channel is set before the
        // store opens. The closing wait gives the server time to report the cards' states, since a
        // card ignores taps until then.
        journey.play("admin skip-tutorial \n login 刘玄德 \n until scene MainScene");
        auto fake = std::make_unique<FakeStoreHost>(GetParam());
        // Taken before the move, which empties `fake`; from then on the engine owns the host and
        // this pointer only observes it.
        host = fake.get();
        engine().setHost(std::move(fake));
        app.editUser().applogin = LoginPlatform::vorn;
        journey.play("open ChargeMoneyScene \n until scene ChargeMoneyScene \n until node monthCard \n wait 1");
    }

    bool overlayUp() { return app.scene().find("payWait") != nullptr; }
    bool isIos() const { return GetParam() == Platform::ios; }

    // Declared first because `journey` and `app` are initialised from it, and members are built in
    // order of declaration.
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
    FakeStoreHost* host = nullptr;
};

TEST_P(PhoneStore, APaidPackIsCreditedByTheServerAndShownOnce) {
    const int diamonds = app.user().diamond;
    journey.play("tap pack2");
    ASSERT_EQ(host->calls, 1) << "no direct request for a player of this channel";
    EXPECT_EQ(host->order["price"], 30);
    EXPECT_EQ(host->order["productName"], "300钻石");
    EXPECT_EQ(host->order[isIos() ? "iosID" : "productId"],
              isIos() ? app.cfg().productPrefix + "300diamond" : "300diamond");
    // The text is a kind prefix followed by JSON, as in 1_{"user":...}. Packs carry "1_" and the
    // month card "2_", so two characters are cut off before parsing.
    const std::string userInfo = host->order["userInfo"];
    EXPECT_EQ(userInfo.substr(0, 2), "1_");
    const auto server = nlohmann::json::parse(userInfo.substr(2));
    EXPECT_EQ(server["user"], app.user().userID);
    EXPECT_EQ(server["port"], app.cfg().port);
    EXPECT_EQ(overlayUp(), isIos()) << "only iOS waits from the call on";

    host->answer(1);
    // A successful answer alone credits nothing: on both platforms the overlay stays up until the
    // server's credit arrives.
    EXPECT_TRUE(overlayUp());
    EXPECT_ANY_THROW(journey.play("tap pack1")) << "the overlay covers the packs";
    EXPECT_EQ(host->calls, 1);

    // The payment service tells the server, which credits the player.
    rig.admin("charge 30");
    journey.play("until node rewards \n expect text 300");
    EXPECT_FALSE(overlayUp());
    EXPECT_EQ(app.user().diamond, diamonds + 300);
}

// A charge of 25 is the month card's price, so it takes the card's road: the overlay closes but no
// rewards window opens. The wait lets the credit arrive first; without it, the check for no
// rewards could pass too early.
TEST_P(PhoneStore, ACancelledPaymentClosesTheOverlayAndACardsCreditShowsNothing) {
    journey.play("tap monthCard");
    ASSERT_EQ(host->calls, 1);
    EXPECT_EQ(host->order[isIos() ? "iosID" : "productId"],
              isIos() ? app.cfg().productPrefix + "monthCard" : "100mothcard");
    EXPECT_EQ(std::string(host->order["userInfo"]).substr(0, 2), "2_");
    host->answer(0);
    EXPECT_FALSE(overlayUp());

    journey.play("tap monthCard");
    host->answer(1);
    rig.admin("charge 25");
    journey.play("wait 1 \n expect no node rewards \n expect node artFont1");
    EXPECT_FALSE(overlayUp());
}

TEST_P(PhoneStore, TheOverlayLiftsByItselfAndALateAnswerAfterLeavingDoesNothing) {
    journey.play("tap pack1");
    host->answer(1);
    ASSERT_TRUE(overlayUp());
    rig.advance(10.5);
    EXPECT_FALSE(overlayUp());

    // The scene is left while the payment is open, so the kept callback outlives the store that
    // made it. It must then neither throw nor put an overlay on the new scene.
    journey.play("tap pack1 \n open MainScene \n until scene MainScene");
    EXPECT_NO_THROW(host->answer(1));
    journey.play("wait 1");
    EXPECT_FALSE(overlayUp());
}

// The lambda names the runs by platform, where gtest would otherwise number them.
INSTANTIATE_TEST_SUITE_P(Platforms, PhoneStore, testing::Values(Platform::android, Platform::ios),
                         [](const auto& info) { return info.param == Platform::ios ? "ios" : "android"; });

// Tested on iOS because there the overlay goes up with the call itself, with no answer to come
// that would lift it.
TEST(PhoneStoreIos, ACallThatTheBridgeCouldNotMakeLeavesNoOverlay) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n login 关云长 \n until scene MainScene");
    auto fake = std::make_unique<FakeStoreHost>(Platform::ios);
    fake->refuseCalls = true;
    engine().setHost(std::move(fake));
    rig.app().editUser().applogin = LoginPlatform::vorn;
    journey.play("open ChargeMoneyScene \n until scene ChargeMoneyScene \n tap pack1");
    EXPECT_EQ(rig.app().scene().find("payWait"), nullptr);
}

TEST(PhoneStoreCards, AreUntouchableUntilTheServerHasSaidHowTheyStand) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n login 张翼德 \n until scene MainScene");
    auto fake = std::make_unique<FakeStoreHost>(Platform::android);
    FakeStoreHost& host = *fake;
    engine().setHost(std::move(fake));
    rig.app().editUser().applogin = LoginPlatform::vorn;
    // The request for the cards' states goes unanswered, and its curtain lifts after its wait.
    rig.app().session().onWaitTimeout({});
    // The freeze must precede the opening, so that the request for the states stays unanswered.
    // The tap comes after the curtain has lifted, so zero calls shows that the card itself ignores
    // it.
    journey.play("server freeze \n open ChargeMoneyScene \n until scene ChargeMoneyScene \n wait 11 \n tap monthCard");
    EXPECT_EQ(host.calls, 0);
    EXPECT_EQ(rig.app().scene().find("payWait"), nullptr);
}

/// The progress of the missions that count recharged diamonds.
int rechargeProgress(const MyApp& app) {
    int speed = 0;
    for (const Mission& mission : app.user().task_info) {
        // Missions without a row in the table are skipped; the rest add up, so one credit shows as
        // a single difference.
        const db::Mission* row = app.db().tasks2.find(mission.id);
        if (row && row->type == static_cast<int>(TaskCode::recharged)) speed += mission.speed;
    }
    return speed;
}

TEST(StoreCredit, CountsForTheMissionsOnlyWhileAStoreScreenRuns) {
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
    journey.play("admin skip-tutorial \n login 孙伯符 \n until scene MainScene \n wait 1");
    const int before = rechargeProgress(app);
    // The client's own count, as the credit arrives: the server's mission list follows it.
    std::optional<int> atCredit;
    app.listen<msg::ChargeMoney>(app.scene(), [&](const msg::ChargeMoney&) { atCredit = rechargeProgress(app); });

    rig.admin("charge 6");
    journey.play("wait 1 \n expect no node rewards");
    EXPECT_EQ(atCredit, before) << "a credit on the city screen counts nothing";

    journey.play("open ChargeMoneyScene \n until scene ChargeMoneyScene \n wait 1");
    // Read afresh, because the server's mission list may have moved the progress since `before`.
    // The charge of 6 buys 60 diamonds, hence the 60 expected on top.
    const int inStore = rechargeProgress(app);
    // Heard after the store's own listener, which counts.
    app.listen<msg::ChargeMoney>(app.scene(), [&](const msg::ChargeMoney&) { atCredit = rechargeProgress(app); });
    rig.admin("charge 6");
    journey.play("until node rewards");
    EXPECT_EQ(atCredit, inStore + 60);
}

// Each item is price, then diamonds: {648, 6480} gives "6480diamond", named by the diamonds and
// not the price. iOS puts the prefix in front, and its card identifiers carry no amount.
TEST(Order, ProductIdentifiersAndNamesOfEachKindOnEachPlatform) {
    const Buyer buyer{.userID = "abc12345", .accountId = "abc1", .name = "玄德", .lv = 7};
    const struct {
        Purchasable item;
        PurchaseKind kind;
        const char* android;
        const char* ios;
        const char* name;
    } cases[] = {
        {{6, 60}, PurchaseKind::pack, "60diamond", "p.60diamond", "60钻石"},
        {{648, 6480}, PurchaseKind::pack, "6480diamond", "p.6480diamond", "6480钻石"},
        {{25, 100}, PurchaseKind::monthCard, "100mothcard", "p.monthCard", "月卡"},
        {{7, 10}, PurchaseKind::weekCard, "10weekcard", "p.weekCard", "周卡"},
    };
    for (const auto& c : cases) {
        const Order android = makeOrder(c.item, c.kind, buyer, Platform::android, "p.", 1000);
        EXPECT_EQ(android.productId, c.android);
        EXPECT_EQ(android.productName, c.name);
        EXPECT_EQ(makeOrder(c.item, c.kind, buyer, Platform::ios, "p.", 1000).productId, c.ios);
    }
    const auto json = nlohmann::json::parse(
        androidOrderJson(makeOrder({6, 60}, PurchaseKind::pack, buyer, Platform::android, "p.", 1000)));
    EXPECT_EQ(json["mid"], "abc1");
    EXPECT_EQ(json["orderId"], 1000);
    EXPECT_EQ(json["roleId"], "abc12345");
    EXPECT_EQ(json["lv"], 7);
    EXPECT_EQ(json["count"], 1);
}

// Android may write the code as a number or as text. Missing codes and unreadable text count as
// unpaid and must not throw.
TEST(Order, OnlyACodeOfOneIsAPayment) {
    const auto android = [](const std::string& text) { return paymentWentThrough({.text = text}, Platform::android); };
    EXPECT_TRUE(android(R"({"code":1})"));
    EXPECT_TRUE(android(R"({"code":"1"})"));
    EXPECT_FALSE(android(R"({"code":0})"));
    EXPECT_FALSE(android(R"({"code":-1})"));
    EXPECT_FALSE(android("{}"));
    EXPECT_FALSE(android("not json"));
    EXPECT_TRUE(paymentWentThrough({.record = {{"code", "1"}}}, Platform::ios));
    EXPECT_FALSE(paymentWentThrough({.record = {{"code", "2"}}}, Platform::ios));
    EXPECT_FALSE(paymentWentThrough({}, Platform::ios));
}

// The second argument is the number of digits from which an amount is shortened: 44000 has five,
// so with 6 it stays whole, while 138000 becomes "138k". There is no step to millions, so 1250000
// gives "1250k".
TEST(PackTile, LongAmountsAreWrittenInThousands) {
    EXPECT_EQ(inThousands(648, 4), "648");
    EXPECT_EQ(inThousands(1000, 4), "1k");
    EXPECT_EQ(inThousands(5000, 4), "5k");
    EXPECT_EQ(inThousands(44000, 6), "44000");
    EXPECT_EQ(inThousands(138000, 6), "138k");
    EXPECT_EQ(inThousands(1250000, 6), "1250k");
}

}  // namespace
}  // namespace ms
