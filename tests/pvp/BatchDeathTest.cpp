#include "app/battle/ship/ActionQueue.h"
#include "app/pvp/BatchApplier.h"
#include "battle/MonsterFixture.h"
#include "pvp/LiveRig.h"

namespace ms::battle {
namespace {

/// The opponent's report of a unit's death, replayed on a field with one numbered monster.
class BatchDeathTest : public MonsterTest {
protected:
    BatchDeathTest() {
        user_.isPvp = true;
        user_.otherUser = OtherUser{};
        map_.setActions(&actions_);
        monsterRow("m", 100);
    }

    Monster& numbered(int no) {
        Monster& monster = spawn("m", {500, 300});
        monster.setNo(no);
        return monster;
    }

    void apply(const msg::DeathRecord& record) {
        BatchApplier(user_, db_, fight_, map_).apply(msg::PvpSynchronizationData{.neuMonster = {record}});
    }

    ActionQueue actions_;
    FakeFight fight_;
};

TEST_F(BatchDeathTest, AReportedDeathKillsTheSameUnitHereForTheSwappedCampAndIsNotReportedBack) {
    struct Case {
        int monsterType;
        int camp;
        std::optional<Death> death;
        std::optional<Camp> killer;
    };
    const Case cases[] = {
        {2, 3, Death::killed, Camp::opponent},  // killed by the sender's own side, which is the opponent here
        {2, 4, Death::killed, Camp::own},       // killed by this side, as the sender saw it
        {2, 0, Death::removed, std::nullopt},   // gone without a killer
        {1, 3, std::nullopt, std::nullopt},     // a summoned unit of that number, which this monster is not
    };
    int no = 1;
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.camp);
        Monster& monster = numbered(no);
        Monster& other = numbered(no + 100);
        apply({1, no, expected.monsterType, expected.camp});
        EXPECT_EQ(monster.aggressor(), expected.killer);
        const std::optional<Death> mark = deathWithin(monster, 2);
        if (expected.death) {
            EXPECT_EQ(mark, expected.death);
        } else {
            EXPECT_FALSE(mark);
        }
        EXPECT_FALSE(other.death);
        EXPECT_TRUE(actions_.neuMonster.empty()) << "the sender has told of it already";
        ++no;
    }
}

}  // namespace
}  // namespace ms::battle
