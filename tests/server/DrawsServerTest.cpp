/*
 * Checks equipment draws and talents, both of which spend something the server counts: free-draw
 * timers, gold, diamonds or talent points. Refusals are tried just below a price or limit and
 * successes exactly on it, so an error of one shows. Restarts in between prove that timers and
 * learnt points are stored.
 */
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/Talents.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

// The single chests have a free draw on a timer; the chests of ten are always paid.
constexpr int kGoldOne = 2001;
constexpr int kGoldTen = 2002;
constexpr int kDiamondOne = 3001;
constexpr int kDiamondTen = 3002;
constexpr int kDeadlyShot = 1001;  // the first guard talent, with no prerequisite
constexpr int kMadShooter = 1002;  // needs two points of the one before

class DrawsServer : public ServerTest {
protected:
    // The number of pieces in the bag, which bagSize limits.
    std::size_t held() { return user().gunEquip.size(); }
};

TEST_F(DrawsServer, TheSingleChestsStartFreeAndTheirTimersRunOnTheServer) {
    const Answer asked = send(msg::EquipExtractRequest{});
    const auto offers = asked.get<msg::EquipExtract>().freeDraw;
    ASSERT_EQ(offers.size(), 2u);
    // A freeTime of 0 or less means that the free draw is due now.
    for (const auto& offer : offers) EXPECT_LE(offer.freeTime, 0) << offer.index;

    const int gold = user().money;
    // The second value chooses the kind of draw: 1 is free, 0 is paid.
    const Answer free = send(msg::DrawEquip{kGoldOne, 1});
    ASSERT_TRUE(free.ok());
    const auto result = free.get<msg::DrawEquipResult>();
    EXPECT_EQ(result.itemNum, 1);
    EXPECT_EQ(result.item.size(), 1u);
    // The next free draw is 360 seconds away, and the stored timer must say the same as the
    // answer.
    EXPECT_EQ(result.freeTime, 360);
    EXPECT_EQ(user().money, gold);
    EXPECT_EQ(user().remainingTime.at(kGoldOne), 360);
    EXPECT_EQ(user().freeCount, 1);

    // Not due yet: refused, and nothing changes.
    EXPECT_EQ(send(msg::DrawEquip{kGoldOne, 1}).failure(), FailType::FREE_DRAW_EQUIP_TIME_NOT_ACHIVE);
    // A chest with no free draw gives a different reason from one whose timer is still running.
    EXPECT_EQ(send(msg::DrawEquip{kGoldTen, 1}).failure(), FailType::DRAW_EQUIP_GROUPID_NOT_FREE);
    // One second past the 360, so the draw is due again and its timer starts anew.
    skip(361);
    EXPECT_TRUE(send(msg::DrawEquip{kGoldOne, 1}).ok());
    restart();
    EXPECT_EQ(user().remainingTime.at(kGoldOne), 360);
    // The diamond chest was never drawn from, so its timer has not started.
    EXPECT_EQ(user().remainingTime.at(kDiamondOne), 0);
}

TEST_F(DrawsServer, APaidDrawTakesThePriceOrIsRefusedWhole) {
    // One short of the price of 1888. The refusal must leave diamonds, equipment and materials as
    // they were.
    admin("set diamond 1887");
    const auto before = user();
    EXPECT_EQ(send(msg::DrawEquip{kDiamondTen, 0}).failure(), FailType::DIAMOND_LESS);
    EXPECT_EQ(user().diamond, 1887);
    EXPECT_EQ(held(), before.gunEquip.size());
    EXPECT_EQ(user().material, before.material);

    admin("set diamond 1888");
    const Answer ten = send(msg::DrawEquip{kDiamondTen, 0});
    ASSERT_TRUE(ten.ok());
    EXPECT_EQ(ten.get<msg::DrawEquipResult>().itemNum, 10);
    EXPECT_EQ(ten.get<msg::DrawEquipResult>().item.size(), 10u);
    // A paid draw says nothing of the free timer.
    EXPECT_FALSE(ten.get<msg::DrawEquipResult>().freeTime.has_value());
    EXPECT_EQ(user().diamond, 0);

    admin("set gold 1500");
    ASSERT_TRUE(send(msg::DrawEquip{kGoldOne, 0}).ok());
    EXPECT_EQ(user().money, 0);
    EXPECT_EQ(send(msg::DrawEquip{kGoldOne, 0}).failure(), FailType::GOLD_OR_DIAMOND_LESS);
    EXPECT_FALSE(send(msg::DrawEquip{4001, 0}).ok());
}

TEST_F(DrawsServer, TheTenGoldDrawKeepsItsPromiseOfAFineItem) {
    // Enough for ten draws at up to 12000 gold each.
    admin("set gold 120000");
    for (int draw = 0; draw < 10; ++draw) {
        const auto items = send(msg::DrawEquip{kGoldTen, 0}).get<msg::DrawEquipResult>().item;
        // Fine means a piece of equipment with three stars or more. A material does not count,
        // whatever its stars, because its code is not in db.equip.
        const bool fine = std::ranges::any_of(items, [&](const auto& good) {
            const db::Item* row = db.findItemById(good.id);
            return row && db.equip.find(row->code) && row->star >= 3;
        });
        EXPECT_TRUE(fine) << draw;
    }
}

// The starter general who joins after a single draw is the one whose soul it shows.
TEST_F(DrawsServer, ASingleDrawBringsTheSoulOfTheStarterStillToCome) {
    for (const auto& [chest, starter] : {std::pair{kGoldOne, "guanyu_101_1"}, {kDiamondOne, "zhaoyun_101_1"}}) {
        const db::Gun& row = db.guns.at(starter);
        admin("set diamond 1000");
        const auto items = send(msg::DrawEquip{chest, 1}).get<msg::DrawEquipResult>().item;
        ASSERT_EQ(items.size(), 1u) << starter;
        EXPECT_EQ(items[0].id, row.pieces->materialId) << starter;
        // The starter is called only after the draw, so the soul is shown while he is still to
        // come.
        EXPECT_TRUE(send(msg::ReqCallHero{1, row.id}).ok()) << starter;
    }
}

TEST_F(DrawsServer, AFullBagRefusesTheDraw) {
    // The bag's size becomes the number of pieces held, which leaves no free place.
    edit([&](User& user) { user.bagSize = static_cast<int>(user.gunEquip.size()); });
    EXPECT_EQ(send(msg::DrawEquip{kGoldOne, 1}).failure(), FailType::EQUIP_BAG_SIZE);
    // The refused draw has not started the timer, so the free draw is still due.
    EXPECT_LE(send(msg::EquipExtractRequest{}).get<msg::EquipExtract>().freeDraw.at(0).freeTime, 0);
}

TEST_F(DrawsServer, ALearntPointIsToldOnlyByItsResultAndAResetIsPushedFirst) {
    admin("level 10");
    const int points = user().currTalent;
    // Three points are needed below: two for the first talent and one for the second.
    ASSERT_GT(points, 2);

    const Answer learnt = send(msg::AddTalent{kDeadlyShot});
    ASSERT_TRUE(learnt.ok());
    EXPECT_EQ(learnt.get<msg::AddTalentResult>().num, 1);
    EXPECT_FALSE(learnt.has<msg::TalentInfo>());
    // Refused with one point in the talent before it; the next order adds the second point and
    // opens the way.
    EXPECT_EQ(send(msg::AddTalent{kMadShooter}).failure(), FailType::ADD_TALENT_PREV_TSLENT_LV_NOT_PASS);
    ASSERT_TRUE(send(msg::AddTalent{kDeadlyShot}).ok());
    EXPECT_TRUE(send(msg::AddTalent{kMadShooter}).ok());
    EXPECT_EQ(user().currTalent, points - 3);
    EXPECT_EQ(send(msg::AddTalent{9999}).failure(), FailType::TALENT_ID_NOT_FOUND_IN_CONFIG);

    // One short of the price of 30, and both learnt talents must stay.
    admin("set diamond 29");
    EXPECT_EQ(send(msg::ResetTalent{}).failure(), FailType::DIAMOND_LESS);
    EXPECT_EQ(user().talent.size(), 2u);
    admin("set diamond 30");
    const Answer reset = send(msg::ResetTalent{});
    ASSERT_TRUE(reset.ok());
    const auto ids = reset.ids();
    const auto info = std::ranges::find(ids, MsgID::TALENT_INFO);
    // Compares positions in the order of sending. If the talents were not pushed at all, find
    // would give the end and the check would fail.
    EXPECT_LT(info - ids.begin(), std::ranges::find(ids, MsgID::OPERATE_RESULT) - ids.begin());
    EXPECT_TRUE(user().talent.empty());
    EXPECT_EQ(user().currTalent, points);
    EXPECT_EQ(user().diamond, 0);
    EXPECT_FALSE(send(msg::ResetTalent{}).ok());
}

TEST_F(DrawsServer, TheCapIsKept) {
    admin("level 20");
    // Five points fill the talent. Level 20 leaves points to spend, so the sixth is refused for
    // the cap and not for want of points.
    for (int point = 0; point < 5; ++point) ASSERT_TRUE(send(msg::AddTalent{kDeadlyShot}).ok());
    EXPECT_EQ(send(msg::AddTalent{kDeadlyShot}).failure(), FailType::ADD_TALENT_POINTS_IS_MAX);
    restart();
    EXPECT_EQ(user().talent.at(0).num, 5);
}

}  // namespace
}  // namespace ms::server
