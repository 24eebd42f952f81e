/*
 * Feeds batches of the opponent's records to BatchApplier and checks the effect on both ships, the
 * map and the action queue. A record starts with its order number. Positions and sides are given
 * as the sender sees them, so they are swapped or mirrored on the way in.
 */
#include "app/pvp/BatchApplier.h"

#include "app/battle/monster/SkillPickup.h"
#include "app/db/MonsterRows.h"
#include "app/db/ShipRows.h"
#include "battle/ShipFixture.h"
#include "pvp/LiveRig.h"

namespace ms::battle {
namespace {

/// The opponent's actions replayed on a battlefield with both ships.
class BatchApplierTest : public ShipTest {
protected:
    BatchApplierTest() {
        // Spawn records carrying this hash belong to this side; another hash means the opponent.
        user_.userHashID = HashId{1, 2, 3};
        db_.monsters.put("weak", db::Monster{});
    }

    // Builds a new applier for each batch, so order numbers may start at 1 again in the next one.
    void apply(const msg::PvpSynchronizationData& batch) { BatchApplier(user_, db_, fight_, map_).apply(batch); }

    Mother& own_ = ship(loadout({"plain_101_1"}));
    OtherMother& other_ = opponent(loadout({"plain_101_1", "", "charged_101_1"}));
    FakeFight fight_;
};

TEST_F(BatchApplierTest, RecordsApplyInTheOrderOfTheirNumbersWhicheverListHoldsThem) {
    msg::PvpSynchronizationData batch;
    // A hull record holds the sender's hull and maximum, then the receiver's. Number 3 is listed
    // first but applies last, so the opponent ends at 300 and this ship at 700, not at 100 and
    // 900.
    batch.motherHp = {{3, 300, 1000, 700, 1000}, {1, 100, 1000, 900, 1000}};
    batch.attack = {{2, 1, 300, 250}};
    apply(batch);
    EXPECT_DOUBLE_EQ(other_.hp, 300);
    // The field is 1280 wide here, so the sender's 300 becomes 980.
    EXPECT_DOUBLE_EQ(own_.hp, 700);
    // The opponent's screen is the mirror of this one.
    EXPECT_EQ(other_.shoot, (Vec2{980, 250}));
}

TEST_F(BatchApplierTest, AHullAtZeroTakesTheShipOut) {
    apply({.motherHp = {{1, 500, 1000, 0, 1000}}});
    EXPECT_EQ(own_.death, Death::removed);
    EXPECT_FALSE(other_.death);
}

TEST_F(BatchApplierTest, WeakPointsSpawnOnTheShipOfTheirOwner) {
    apply({.sData = {{1,
                      {{{1, 2, 3}, "weak", 200, 300, 50},
                       {{7, 7, 7}, "weak", 200, 310, 60},
                       {{7, 7, 7}, "no such monster", 200, 320, 70}}}}});
    ASSERT_EQ(map_.spawns.size(), 2u);
    // The own spawn keeps its x of 200, while the opponent's is mirrored to 1280 - 200 = 1080. The
    // unknown monster is skipped without stopping the batch.
    EXPECT_EQ(map_.spawns[0].at, (Vec2{200, 300}));
    EXPECT_EQ(map_.camps[0], Camp::own);
    EXPECT_EQ(map_.spawns[1].at, (Vec2{1080, 310}));
    EXPECT_EQ(map_.camps[1], Camp::opponent);
}

TEST_F(BatchApplierTest, RecordsThatTheOpponentCouldNotHaveSentAreSkipped) {
    const Gun* main = other_.mainGun();
    // The hull record is dropped as a whole: its second half, 100 of 1000, is a valid value, yet
    // this ship stays at full hull.
    apply({.gunSkill = {{1, 1, "no such bullet"}},
           .motherHp = {{2, std::nan(""), 1000, 100, 1000}},
           .changeHorses = {{3, 1}, {4, 6}}});
    EXPECT_EQ(map_.pvp().pvpGunSkillCode, "");
    EXPECT_DOUBLE_EQ(own_.hp, own_.maxhp);
    EXPECT_EQ(other_.mainGun(), main);

    apply({.gunSkill = {{1, 1, "skill"}}, .changeHorses = {{2, 3}}});
    EXPECT_EQ(map_.pvp().pvpGunSkillCode, "skill");
    // Number 3 picks the third entry of the opponent's loadout; the second is blank.
    EXPECT_EQ(other_.mainGun()->hero().id, "charged_101_1");
}

TEST_F(BatchApplierTest, TheHostGrantsEachLaserPickupOnce) {
    // The battle scene of the test, with one pickup on its field.
    struct OnePickup final : LiveFight {
        void start() override {}
        void UDTBreakLine(bool) override {}
        void pvpWin() override {}
        void pvpLose() override {}
        bool islocke() const override { return false; }
        bool fightRunning() const override { return true; }
        Map* battleMap() override { return nullptr; }
        SkillPickup* pickup(int no) override { return no == 2001 ? held : nullptr; }
        SkillPickup* held = nullptr;
    } fight;
    const db::GoodSkill row;
    SkillPickup pickup(map_, row, PickupKind::laser, true);
    fight.held = &pickup;
    ActionQueue queue;
    map_.setActions(&queue);

    const msg::PvpSynchronizationData asked{.suspeSkill = {{1, 3, 2001}}};
    BatchApplier(user_, db_, fight, map_).apply(asked);
    // The first request marked the pickup as used, so the repetition adds no second grant. Number
    // 2002 below finds no pickup and is ignored too.
    BatchApplier(user_, db_, fight, map_).apply(asked);
    BatchApplier(user_, db_, fight, map_).apply({.suspeSkill = {{1, 3, 2002}}});
    ASSERT_EQ(queue.suspeSkill.size(), 1u);
    EXPECT_EQ(queue.suspeSkill[0].type, PickupActionType::grantLaser);
    EXPECT_EQ(queue.suspeSkill[0].skillNo, 2001);
    EXPECT_EQ(queue.suspeSkill[0].order, 1);
    EXPECT_TRUE(pickup.used());
}

}  // namespace
}  // namespace ms::battle
