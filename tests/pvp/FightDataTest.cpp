/*
 * Follows a lineup from User to the fight data that is sent and back to the Opponent built from
 * it. fightInfoOf writes generals by numeric id and ship parts by station, and opponentOf looks
 * them up in the database again to fill a Loadout. The rows come from the test content, so
 * expected values are read from there instead of being written out.
 */
#include "app/pvp/FightData.h"

#include <gmock/gmock.h>

#include "app/battle/ship/Remoulds.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/ShipRows.h"
#include "app/rules/Loadouts.h"
#include "app/rules/Snapshots.h"
#include "support/Content.h"

namespace ms {
namespace {

using testing::ElementsAre;

/// A lineup of two generals on the first two seats, the first wearing one intensified item, the second with no wear
/// entry at all, and a machine-gun station that owns one of its three variants.
class FightDataTest : public testing::Test {
protected:
    FightDataTest() {
        auto gun = db_.guns.begin();
        first_ = &*gun++;
        second_ = &*gun;
        equip_ = &*db_.equip.begin();

        // Teams refer to a hero by its key in heros, and the hero to its row by code; the message
        // carries the row's numeric id instead.
        user_.heros[1] = Hero{.index = 1, .id = first_->code, .lv = 7};
        user_.heros[2] = Hero{.index = 2, .id = second_->code, .lv = 3};
        user_.teams[Seat::mainGeneral] = 1;
        user_.teams[Seat::machineGun] = 2;
        // Level 3 plus intensification 2 gives the position 5 that the tests expect in WornItem.
        user_.gunEquip.push_back({.index = 7, .equipId = equip_->id, .equipLv = 3, .intensifyLv = 2});
        // An index without an item adds nothing.
        user_.equip[1] = {7, 99, 0, 0, 0};
        user_.bases[user_.currBase][PartKind::machineGun].remould = {{5, true}, {}, {}};
    }

    // Stations count from 1 and the list from 0. The result refers into info, so with a temporary
    // info it may be used just within the same expression.
    const msg::MotherUnit& unit(const msg::PvpFightInfo& info, Station station) const {
        return info.motherData.sData.at(static_cast<std::size_t>(station) - 1);
    }

    const Database& db_ = testDatabase();
    User user_;
    const db::Gun* first_ = nullptr;
    const db::Gun* second_ = nullptr;
    const db::Equip* equip_ = nullptr;
};

TEST_F(FightDataTest, FiveSeatsTravelAndOnlyAGeneralWithAWearEntrySendsItsEquipment) {
    const msg::PvpFightInfo info = pvp::fightInfoOf(user_, db_);

    ASSERT_EQ(info.sData.size(), 5u);
    EXPECT_EQ(info.sData[0].heroId, first_->id);
    EXPECT_EQ(info.sData[1].heroId, second_->id);
    // Empty seats are sent as zeros instead of being left out, since a general's place in the list
    // decides the seat.
    for (std::size_t empty = 2; empty < 5; ++empty) {
        EXPECT_EQ(info.sData[empty].heroId, 0);
        EXPECT_EQ(info.sData[empty].lv, 0);
        EXPECT_EQ(info.sData[empty].gradeIndex, 0);
    }
    ASSERT_EQ(info.sEquip.size(), 1u) << "the second general has no wear entry";
    EXPECT_EQ(info.sEquip[0].heroId, first_->id);
    // The opponent reads the item's stat lists at this position, as this side does.
    EXPECT_THAT(info.sEquip[0].sData, ElementsAre(WornItem{equip_->id, 5}));
}

TEST_F(FightDataTest, EveryVariantSlotTravelsAndTheOpponentGetsTheSameShipBack) {
    const msg::PvpFightInfo info = pvp::fightInfoOf(user_, db_);
    // Slots without a variant are sent as 0, which keeps the list at its full length; a station
    // without variants sends an empty list.
    EXPECT_THAT(unit(info, Station::machineGun).parts, ElementsAre(5, 0, 0));
    EXPECT_EQ(unit(info, Station::machineGun).partId, 5);
    EXPECT_TRUE(unit(info, Station::mainGeneral).parts.empty());
    // Of two variants marked, the last one is the one in use.
    user_.bases[user_.currBase][PartKind::missile].remould = {{4, true}, {6, true}, {0, false}};
    EXPECT_EQ(unit(pvp::fightInfoOf(user_, db_), Station::missile).partId, 6);
    EXPECT_TRUE(unit(info, Station::sparta).parts.empty());

    // Uses info from before the missile change, so just the machine gun has a variant here.
    const Opponent opponent = pvp::opponentOf(db_, info);
    const Loadout& side = opponent.loadout;
    EXPECT_EQ(side.base[PartKind::machineGun].remould, user_.base()[PartKind::machineGun].remould);
    EXPECT_EQ(side.base[PartKind::machineGun].activeVariant(), 5);
    ASSERT_TRUE(side.teams[Seat::mainGeneral] && side.teams[Seat::machineGun]);
    EXPECT_EQ(side.teams[Seat::machineGun]->id, second_->code);
    // A missing wear entry has to come back as no equipment, not as the first general's item.
    EXPECT_TRUE(side.teams[Seat::machineGun]->equip.empty());
    EXPECT_THAT(side.teams[Seat::mainGeneral]->equip, ElementsAre(WornItem{equip_->id, 5}));
    EXPECT_FALSE(side.teams[Seat::missile]);
}

// A list that came in with two variants marked: the fight data, the arena snapshot and the ship's art all take the
// last, and the remould page ticks the first entry of each id by its own mark.
TEST_F(FightDataTest, EveryReaderTakesTheLastMarkedVariant) {
    const db::ShipRemould* row = PublicMethod::findRemould(db_, user_.currBase, Station::missile);
    ASSERT_TRUE(row);
    // Takes real ids from the first two slots of the table, because the art check below needs rows
    // in motherRes for both.
    const int first = row->res[0].front();
    const int last = row->res[1].front();
    MotherPart& missile = user_.bases[user_.currBase][PartKind::missile];
    missile.remould = {{first, true}, {last, true}, {}};

    EXPECT_EQ(missile.activeVariant(), last);
    EXPECT_EQ(unit(pvp::fightInfoOf(user_, db_), Station::missile).partId, last);
    const msg::PlayerSnapshot snapshot = PublicMethod::snapshotOf(user_, db_);
    EXPECT_EQ(snapshot.motherData.sData.at(static_cast<std::size_t>(Station::missile) - 1).partId, last);

    const db::MotherShip& ship = db_.motherShip.at(user_.currBase);
    // Copies the art out, since the result it is read from is a temporary.
    const std::optional<db::LayeredArt> battery = battle::remouldedArt(db_, ship, PublicMethod::makeLoadout(user_)).p;
    const std::optional<db::LayeredArt>& lastArt = db_.motherRes.at(last).p;
    ASSERT_TRUE(battery && lastArt && db_.motherRes.at(first).p);
    // Makes sure that the two variants look different; with equal art the next check would prove
    // nothing.
    EXPECT_NE(db_.motherRes.at(first).p->back, lastArt->back);
    EXPECT_EQ(battery->back, lastArt->back);

    EXPECT_TRUE(missile.inUse(first) && missile.inUse(last));
    // The id now stands in two entries, unmarked first and marked last. inUse goes by the first
    // one and says no, although a later entry is marked.
    missile.remould = {{first, false}, {last, true}, {first, true}};
    EXPECT_FALSE(missile.inUse(first));
}

TEST_F(FightDataTest, AShortVariantListIsFilledUpToTheTableAndALongOneIsKept) {
    msg::PvpFightInfo info = pvp::fightInfoOf(user_, db_);
    const db::ShipRemould* row = PublicMethod::findRemould(db_, info.motherData.motherCode, Station::machineGun);
    ASSERT_TRUE(row);
    // One variant is padded with empty entries up to the table's slot count, and four are kept
    // even if the table has fewer slots. The expected size is therefore the larger of the two.
    for (const std::vector<int>& sent : {std::vector{5}, std::vector{5, 6, 8, 9}}) {
        msg::MotherUnit& gun = info.motherData.sData.at(static_cast<std::size_t>(Station::machineGun) - 1);
        gun.parts = sent;
        const std::vector<Remould> got = pvp::opponentOf(db_, info).loadout.base[PartKind::machineGun].remould;
        ASSERT_EQ(got.size(), std::max(sent.size(), row->res.size()));
        EXPECT_EQ(got[0], (Remould{5, true}));
        for (std::size_t i = sent.size(); i < got.size(); ++i) EXPECT_EQ(got[i], Remould{});
    }
}

TEST_F(FightDataTest, AGeneralThisSideDoesNotKnowTakesNoSeatAndTheRestMoveUp) {
    msg::PvpFightInfo info = pvp::fightInfoOf(user_, db_);
    constexpr int kNoSuchGeneral = 999'999;
    // Guards the test itself: if the content ever gained this id, the general would no longer be
    // unknown.
    ASSERT_FALSE(db_.guns.findById(kNoSuchGeneral));
    // Dropping the unknown second entry moves the rest up by one, but the empty entry keeps its
    // place. The seats then read first, empty, second, first, and nothing for the last: main
    // general, machine gun, missile, control, repair.
    info.sData = {
        {.heroId = first_->id}, {.heroId = kNoSuchGeneral}, {}, {.heroId = second_->id}, {.heroId = first_->id}};

    // A general that comes twice takes both seats.
    const Loadout side = pvp::opponentOf(db_, info).loadout;
    ASSERT_TRUE(side.teams[Seat::mainGeneral] && side.teams[Seat::missile] && side.teams[Seat::control]);
    EXPECT_EQ(side.teams[Seat::mainGeneral]->id, first_->code);
    EXPECT_EQ(side.teams[Seat::missile]->id, second_->code);
    EXPECT_EQ(side.teams[Seat::control]->id, first_->code);
    EXPECT_FALSE(side.teams[Seat::machineGun] || side.teams[Seat::repair]);
}

}  // namespace
}  // namespace ms
