/*
 * Sends the server its part upgrade and remould requests, then reads the user back to see what
 * each one changed. The fixture stocks the user before a test with 40 cleared stages, ten lumps,
 * 100000 gold and 1000 diamonds, and the expected figures are worked out from that stock. Tests
 * that need another starting point change it first through `admin` or `edit`. A refusal is checked
 * by its `FailType` and by the stock staying as it was.
 */
#include "app/db/ItemRows.h"
#include "app/net/messages/Mothership.h"
#include "app/net/messages/PossessionState.h"
#include "app/rules/Bag.h"
#include "app/rules/ShipGrowth.h"
#include "app/rules/TeamPower.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr int kHullStation = static_cast<int>(Station::hull);
// The one station that stays shut past its stage, until its gold is paid.
constexpr int kMissileStation = static_cast<int>(Station::missile);
constexpr const char* kMeteorite = "yt_1x_02";  // 100 exp and 60 gold a unit
constexpr int kSecondHull = 1602;

class ShipyardServer : public ServerTest {
protected:
    ShipyardServer() {
        admin("clear 40");
        admin("grant yt_1x_02 10");
        admin("set gold 100000");
        admin("set diamond 1000");
    }
    // A feed entry is the material's row id and a count joined by a colon. The id is looked up in
    // the content, so it follows a renumbered row.
    std::string feed(int count) { return std::to_string(db.material.at(kMeteorite).id) + ":" + std::to_string(count); }
    Answer upgradeHull(std::vector<std::string> feeds) {
        return send(msg::UpgradeMachine{user().currBase, kHullStation, std::move(feeds)});
    }
    // Looked up again at each call, so an expectation after a request sees the part as that
    // request left it.
    const MotherPart& hull() { return user().base()[PartKind::hull]; }
};

TEST_F(ShipyardServer, FeedingTakesTheStacksAndGoldAndRaisesTheLevelAndPower) {
    // Three lumps give 3 x 100 = 300 exp for 3 x 60 = 180 gold. The threshold after 255 is 306, so
    // 300 stays at level 6. Power is read first because the upgrade raises it.
    const int power = user().power;
    const Answer answer = upgradeHull({feed(3)});
    ASSERT_TRUE(answer.ok());
    EXPECT_EQ(hull().exp, 300);
    EXPECT_EQ(hull().lv, 6);  // thresholds 51, 102, 153, ... reach level 6 at 255
    EXPECT_EQ(PublicMethod::getMaterialNum(user(), db, kMeteorite), 7);
    EXPECT_EQ(user().money, 100000 - 180);
    EXPECT_GT(user().power, power);
    EXPECT_TRUE(answer.has<msg::MotherInfo>());
}

TEST_F(ShipyardServer, ARefusedUpgradeChangesNothing) {
    // With ten lumps in stock, 11 is one too many, and 6 + 6 = 12 fails although either entry
    // alone would fit. A zero count and an id that is no number are errors of form, while 12345 is
    // well formed but names no item. An empty list counts as too few items.
    const struct {
        std::vector<std::string> feeds;
        FailType failure;
    } refused[] = {
        {{feed(11)}, FailType::ITEM_LESS},
        {{feed(6), feed(6)}, FailType::ITEM_LESS},  // two entries cannot spend
                                                    // one stack twice
        {{feed(0)}, FailType::SYSTEM_ERROR},
        {{"abc:1"}, FailType::SYSTEM_ERROR},
        {{}, FailType::ITEM_LESS},
        {{"12345:1"}, FailType::ITEM_NOT_EXIST},
    };
    for (const auto& [feeds, failure] : refused) {
        EXPECT_EQ(upgradeHull(feeds).failure(), failure) << testing::PrintToString(feeds);
    }
    // The gold drops only after the item refusals, and 10 is less than the 60 that one lump costs.
    // The three requests after this one name a locked station, an unknown base and an unknown
    // station, and they report that fault although the gold is short as well.
    admin("set gold 10");
    EXPECT_EQ(upgradeHull({feed(1)}).failure(), FailType::GOLD_OR_DIAMOND_LESS);
    EXPECT_EQ(send(msg::UpgradeMachine{user().currBase, kMissileStation, {feed(1)}}).failure(), FailType::SHIP_IS_LOCK);
    EXPECT_EQ(send(msg::UpgradeMachine{"other", kHullStation, {feed(1)}}).failure(),
              FailType::OPEN_SHIP_MOTHER_CODE_NOT_EXIST);
    EXPECT_EQ(send(msg::UpgradeMachine{user().currBase, 99, {feed(1)}}).failure(), FailType::OPEN_SHIP_ID_NOT_FOUND);
    // Compared once after all the refusals, so a part payment by one of them would show here. The
    // 10 gold is what the command above left.
    EXPECT_EQ(hull().exp, 0);
    EXPECT_EQ(PublicMethod::getMaterialNum(user(), db, kMeteorite), 10);
    EXPECT_EQ(user().money, 10);
}

TEST_F(ShipyardServer, AStageGateHoldsTheLevelButKeepsTheExperience) {
    admin("grant yt_4x_02 20");
    // The fixture's 40 stages would already meet the 20 that level 11 asks for, so the record is
    // emptied before 13 are cleared.
    edit([](User& user) { user.task.clear(); });
    admin("clear 13");
    ASSERT_TRUE(upgradeHull({std::to_string(db.material.at("yt_4x_02").id) + ":1"}).ok());
    // The one unit's 2000 exp is stored whole, not trimmed to the level that the gate allows.
    EXPECT_EQ(hull().exp, 2000);
    EXPECT_EQ(hull().lv, 10);  // level 11 asks for 20 stages
}

// The screen previews with the same rule that the upgrade runs: whatever it promised is what the payment buys, on
// every rung of the armour's ladder, behind a stage gate, and at the top.
TEST_F(ShipyardServer, ThePreviewIsWhatTheUpgradeGives) {
    const auto feedAndCompare = [&](const char* code, int count) {
        const std::vector<PublicMethod::PartFeed> feeds{{db.material.at(code).id, count}};
        // The preview and the gold are read before the request, because the request changes the
        // user that both depend on. A failed ASSERT below leaves only this lambda, and the test
        // goes on with its next step.
        const PublicMethod::FeedOutcome promised = PublicMethod::feedOutcome(user(), db, PartKind::hull, feeds);
        const int money = user().money;
        ASSERT_TRUE(send(msg::UpgradeMachine{user().currBase,
                                             kHullStation,
                                             {std::to_string(feeds[0].materialId) + ":" + std::to_string(count)}})
                        .ok());
        EXPECT_EQ(hull().lv, promised.level) << code << " x" << count;
        EXPECT_EQ(hull().exp, promised.exp) << code << " x" << count;
        EXPECT_EQ(user().money, money - promised.total.gold);
    };
    // Six lumps of 300 with 35 stages cleared: level 31 waits for 40 stages.
    edit([](User& user) { user.task.clear(); });
    admin("clear 35");
    admin("grant yt_2x_02 6");
    feedAndCompare("yt_2x_02", 6);
    EXPECT_EQ(hull().lv, 30);
    EXPECT_EQ(hull().exp, 1800);

    admin("clear 80");
    admin("set gold 10000000");
    admin("grant yt_4x_02 200");
    const int top = PublicMethod::maxPartLevel(user(), db, PartKind::hull);
    // These add up to 54 units, or 108000 exp at 2000 each, and still end below the top. The 200
    // granted also cover the 100 units fed afterwards.
    for (const int count : {1, 1, 2, 3, 5, 8, 13, 21}) feedAndCompare("yt_4x_02", count);
    EXPECT_LT(hull().lv, top);
    // Far more than the top needs: the level stops at the top and the exp at its threshold.
    feedAndCompare("yt_4x_02", 100);
    EXPECT_EQ(hull().lv, top);
    EXPECT_EQ(hull().exp, PublicMethod::getNextLvCond(user(), db, PartKind::hull, top)->threshold);
    // The fixture's ten lumps are still in stock, so the refusal is about the level and not about
    // a shortage.
    EXPECT_EQ(send(msg::UpgradeMachine{user().currBase, kHullStation, {feed(1)}}).failure(), FailType::SHIP_IS_MAX);
}

TEST_F(ShipyardServer, RemouldBuysIntoTheFirstEmptyEntryAndActivationKeepsOneInUse) {
    admin("unlock-all");
    admin("grant wj_01 500");
    const std::string base = user().currBase;
    // The price shows in what is left: 30000 gold, 300 of the 1000 diamonds and 200 of the 500
    // shards.
    const Answer bought = send(msg::MotherRemake{base, kHullStation, kSecondHull});
    ASSERT_TRUE(bought.ok());
    // The result leads, so the client applies it to the list that it holds.
    const std::vector<MsgID> ids = bought.ids();
    const auto result = std::ranges::find(ids, MsgID::MOTHER_REMAKE_RESULT);
    ASSERT_NE(result, ids.end());
    // The search stops at the result, so getting the result back means that no `MOTHER_INFO` came
    // before it.
    EXPECT_EQ(std::find(ids.begin(), result, MsgID::MOTHER_INFO), result);
    EXPECT_EQ(user().money, 100000 - 30000);
    EXPECT_EQ(user().diamond, 700);
    EXPECT_EQ(PublicMethod::getMaterialNum(user(), db, db::kShardCode), 300);
    ASSERT_EQ(hull().remould.size(), 3u);
    EXPECT_EQ(hull().remould[1].hpindex, kSecondHull);
    // A variant already owned is refused instead of filling the last entry too.
    EXPECT_EQ(send(msg::MotherRemake{base, kHullStation, kSecondHull}).failure(), FailType::PART_NOT_REMAKE);

    ASSERT_TRUE(send(msg::ActivateMotherPart{base, kHullStation, kSecondHull}).ok());
    EXPECT_EQ(hull().activeVariant(), kSecondHull);
    // `Isremould` marks the entry in use, so the switch has to clear the old mark as it sets the
    // new one. 1603 was not bought, so it cannot be activated.
    EXPECT_EQ(std::ranges::count(hull().remould, true, &Remould::Isremould), 1);
    EXPECT_EQ(send(msg::ActivateMotherPart{base, kHullStation, 1603}).failure(), FailType::REMAKE_PARTS_NOT_EXIST);
}

TEST_F(ShipyardServer, RemouldRefusesLocksShortagesAndStrangeParts) {
    const std::string base = user().currBase;
    // Each step below takes away one obstacle, so that the next one gives the refusal: first the
    // locked function, then the missing stages, then the missing shards. With shards still absent,
    // the last three requests are refused for the part they name.
    edit([](User& user) { user.task.clear(); });
    EXPECT_EQ(send(msg::MotherRemake{base, kHullStation, kSecondHull}).failure(), FailType::PART_NOT_REMAKE_FUNCTION);
    admin("unlock-all");
    EXPECT_EQ(send(msg::MotherRemake{base, kHullStation, kSecondHull}).failure(), FailType::CHECK_ITEM_NOT_PASS);
    admin("clear 40");
    EXPECT_EQ(send(msg::MotherRemake{base, kHullStation, kSecondHull}).failure(), FailType::ITEM_LESS);
    EXPECT_EQ(send(msg::MotherRemake{base, kHullStation, 1603}).failure(), FailType::CHECK_ITEM_NOT_PASS);  // VIP 3
    EXPECT_EQ(send(msg::MotherRemake{base, kHullStation, 1202}).failure(), FailType::PART_NOT_FOUND_IN_DB);
    EXPECT_EQ(send(msg::MotherRemake{base, kMissileStation, 1302}).failure(), FailType::SHIP_IS_LOCK);
    EXPECT_EQ(user().money, 100000);
    // An index of 0 is an entry that is still empty.
    EXPECT_EQ(hull().remould[1].hpindex, 0);
}

}  // namespace
}  // namespace ms::server
