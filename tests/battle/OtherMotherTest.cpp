/*
 * Exercises the opposing ship: its damage, art, stations, laser and weak points, and the local
 * logic that aims for it. The tests change table rows, build one or both ships through the
 * fixture, step the battle where time matters, and read the results from the ships, the recording
 * host and field, or an ActionQueue handed to the field. Tests that need a duel call arena()
 * before they build a ship, and the field then reads the settings through a pointer to event_.
 */
#include <set>

#include "ShipFixture.h"
#include "app/battle/monster/Monster.h"
#include "app/battle/stage/AiOpponent.h"
#include "app/db/MonsterRows.h"

namespace ms::battle {
namespace {

class OtherMotherTest : public ShipTest {
protected:
    // A weaknessTime of 0 leaves the event's own value at its default and sets the field's
    // foibleInterval to 0. A positive value goes to both, so event and field agree on the
    // interval.
    void arena(double weaknessTime = 0) {
        event_.propTask = "Pvp01";
        event_.weaknessRatio = 0.5;
        event_.weaknessGroup = {7};
        if (weaknessTime > 0) event_.weaknessTime = weaknessTime;
        // The field holds the address, not a copy, so a test can still change event_ after this
        // call, as the missing-group test does.
        map_.side().arenaEvent = &event_;
        map_.side().foibleInterval = weaknessTime;
        // The key has to equal propTask above, which names the skill row for the duel.
        db_.motherShipSkill.put("Pvp01", db::MotherShipSkill{.code = "Pvp01",
                                                             .skillHurt = {1.5, 0.5, 10},
                                                             .skillDefense = {10, 2000, 10},
                                                             .collide = {0.1, 0.5, 60}});
        db_.weaknessGroup.put(7, db::WeaknessGroup{7, {db::WeakPoint{"weak", {200, 300}}}});
    }

    db::ArenaEvent event_;
};

TEST_F(OtherMotherTest, ItsLossEndsNoBattleAndItsHullReportsToTheOpponentsBars) {
    OtherMother& other = opponent(loadout({"plain_101_1"}));
    EXPECT_EQ(other.layer(), Layer::othermother);
    // The hull holds 1100 (1000 of its own and 100 from the general's defense), so 5000 is a
    // killing hit. The return value tells what became of the hit, while other.death tells what
    // became of the ship.
    EXPECT_EQ(other.onDamage(5000, {}, HullDamage::hp), Death::spentOnShip);
    EXPECT_EQ(other.death, Death::removed);
    EXPECT_FALSE(map_.outcome().clear);
    EXPECT_EQ(host_.otherHpUpdates, 1);
    EXPECT_EQ(host_.hpUpdates, 0);
}

TEST_F(OtherMotherTest, RemouldSkinsReplaceTheShipsArtAndATwoPartSkinNeedsBothParts) {
    db_.motherRes.put(1202, db::ShipArt{.gun = "jd3p/3p2/jd3p", .gunPos = {90, 212}});
    db_.motherRes.put(1602, db::ShipArt{.body = "jd/body2/jd"});
    db_.motherRes.put(1102, db::ShipArt{.lt = "jdlt/lt1/jdlt", .ltPos = {115, -80}});
    Loadout side = loadout({"plain_101_1"});
    // The flag picks the skin: 1202 is the one marked true, so its gun art is expected and 1201
    // needs no art row.
    side.base[PartKind::machineGun].remould = {{1201, false}, {1202, true}};
    side.base[PartKind::hull].remould = {{1602, true}};
    EXPECT_EQ(opponent(side).art().gun, "jd3p/3p2/jd3p");
    // Skin 1602 is marked and has art, yet the ship keeps its own body, because no shipRemould row
    // pairs the skin with its second part yet.
    EXPECT_EQ(opponent(side).art().body, "jd/body1/jd");
    db::ShipRemould hull;
    hull.part = Station::hull;
    // Each inner list is one complete skin. The marked 1602 selects the middle list, which brings
    // 1102 and its lt art along.
    hull.res = {std::vector<int>{1601, 1101}, {1602, 1102}, {1603, 1103}};
    db_.shipRemould.push_back(hull);
    // A new ship is built after the row was added, and its art is the one checked. The earlier
    // ships stay in the field, but map_.otherMother now points to this one.
    OtherMother& remoulded = opponent(side);
    EXPECT_EQ(remoulded.art().body, "jd/body2/jd");
    EXPECT_EQ(remoulded.art().lt, "jdlt/lt1/jdlt");
}

TEST_F(OtherMotherTest, AMonsterTouchingTheOpponentsShipHurtsThatShipOnly) {
    db::Monster row;
    row.code = "brute";
    row.hp = 100;
    row.damage = 50;
    db_.monsters.put("brute", row);
    Mother& own = ship(loadout({"plain_101_1"}));
    OtherMother& other = opponent(loadout({"plain_101_1"}));
    // Placed on the centre of the opponent's ship, the monster touches it in the first frame: 1100
    // - 50 = 1050.
    map_.addObj(Monster::newMonster("brute", other.shapeCenter(), map_));
    step();
    EXPECT_DOUBLE_EQ(other.hp, 1050);
    EXPECT_DOUBLE_EQ(own.hp, 1100);
}

TEST_F(OtherMotherTest, ItsStationsFireWithTheOpponentsLineupForTheOpponentsCamp) {
    addGeneral("gunner_101_1", "");
    db::Gun gunner = *db_.guns.find("gunner_101_1");
    gunner.gunPower = {20};
    // The fixture's generals have star 1, which uses the front entry, so the gunner contributes 20
    // x 1.
    gunner.starRadio.front().gunPower = 1;
    gunner.platform = {db::SeatBonus{SeatKind::machineGun, 0.5}};
    db_.guns.put("gunner_101_1", gunner);
    OtherMother& other = opponent(withStations(loadout({"plain_101_1", "gunner_101_1"})));
    // With the battery silent, the first bullet found below has to come from the machine gun.
    other.setBatteryActive(false);
    // The bonus is the snapshot's seat-2 general's, whoever stands there now.
    other.changeGun(Seat::machineGun);
    const Vec2 muzzle = other.part(StationKind::machineGun)->muzzle();
    // The opponent's ship is mirrored and faces left, so a target in front of its muzzle has a
    // smaller x.
    dummy(Layer::monster, {muzzle.x - 300, 300});
    step();
    ASSERT_FALSE(bullets().empty());
    // The station's 30 and the lineup's 20, raised by the seat's half.
    EXPECT_DOUBLE_EQ(bullets()[0]->damage, 75);
    EXPECT_EQ(bullets()[0]->camp, Camp::opponent);
}

TEST_F(OtherMotherTest, ADuelLaserIsAShareOfThePlayersPowerAndStrikesTheOtherSidesWeakPoints) {
    user_.isPvp = true;
    user_.power = 1000;
    arena();
    OtherMother& other = opponent(loadout({"plain_101_1"}));
    Dummy& monster = dummy(Layer::monster, {600, 500});
    // Type 9 on the summonbullet layer, together with the player's camp, is what makes this dummy
    // count as the player's weak point.
    Dummy& weakPoint = dummy(Layer::summonbullet, {300, 500}, 9);
    weakPoint.camp = Camp::own;
    ASSERT_TRUE(other.bigGun(SkillUse::freeOf(0.2)));
    step(50);
    ASSERT_EQ(monster.hits.size(), 1u);
    // A power of 1000 and a share of 0.5 give 500; the ship's own attack values play no part in
    // the number.
    EXPECT_DOUBLE_EQ(monster.hits[0].dmg, 500);
    EXPECT_EQ(monster.hits[0].camp, Camp::opponent);
    EXPECT_EQ(weakPoint.hits.size(), 1u);
}

TEST_F(OtherMotherTest, WeakPointsSpawnOnEachShipsOwnSideAndAreQueued) {
    user_.userHashID = HashId{1, 2, 3};
    arena(2);
    host_.maxHp = 1000;
    host_.otherMaxHp = 800;
    ActionQueue queue;
    map_.setActions(&queue);
    ship(loadout({"plain_101_1"}));
    opponent(loadout({"plain_101_1"}));
    // At 30 frames a second, 61 frames last about 2.03 s: just past the interval of 2 s and well
    // short of a second draw, so each ship draws once.
    step(61);
    ASSERT_EQ(map_.spawns.size(), 2u);
    // The battlefield updates the opponent's layer first.
    const std::size_t mine = map_.camps[0] == Camp::own ? 0 : 1;
    const std::size_t theirs = 1 - mine;
    EXPECT_EQ(map_.camps[theirs], Camp::opponent);
    EXPECT_EQ(map_.spawns[mine].code, "weak");
    EXPECT_EQ(map_.spawns[mine].at, (Vec2{200, 300}));
    // A weak point gets half of its own side's maximum from the host, by the ratio of 0.5: 500 of
    // 1000 here, 400 of 800 for the opponent.
    EXPECT_DOUBLE_EQ(map_.spawns[mine].hp, 500);
    // The opponent's point is mirrored across a width of 1280: 1280 - 200 = 1080, with the height
    // unchanged.
    EXPECT_EQ(map_.spawns[theirs].at, (Vec2{1080, 300}));
    EXPECT_DOUBLE_EQ(map_.spawns[theirs].hp, 400);
    // Both reports go in; only the player's side has an id to name.
    ASSERT_EQ(queue.foible.size(), 2u);
    EXPECT_EQ(queue.foible[mine].sFoible.size(), 1u);
    EXPECT_TRUE(queue.foible[theirs].sFoible.empty());
}

TEST_F(OtherMotherTest, ADrawOfAMissingGroupSpawnsNothingYetIsReported) {
    arena(2);
    // No row has the key 99, so the draw finds no points, but the report must still be queued.
    event_.weaknessGroup = {99};
    ActionQueue queue;
    map_.setActions(&queue);
    ship(loadout({"plain_101_1"}));
    step(61);
    EXPECT_TRUE(map_.spawns.empty());
    ASSERT_EQ(queue.foible.size(), 1u);
    EXPECT_TRUE(queue.foible[0].sFoible.empty());
}

TEST_F(OtherMotherTest, TheSideWhoseOpponentHostsMakesNoWeakPointsAndReportsEmptyDraws) {
    user_.userHashID = HashId{1, 2, 3};
    // Both sides have an id here, unlike in the test of queued weak points, so the empty reports
    // come from isHost and not from a missing id.
    user_.otherUser = OtherUser{.userId = HashId{4, 5, 6}, .isHost = true};
    arena(2);
    ActionQueue queue;
    map_.setActions(&queue);
    ship(loadout({"plain_101_1"}));
    opponent(loadout({"plain_101_1"}));
    step(61);
    EXPECT_TRUE(map_.spawns.empty());
    ASSERT_EQ(queue.foible.size(), 2u);
    EXPECT_TRUE(queue.foible[0].sFoible.empty() && queue.foible[1].sFoible.empty());
}

TEST_F(OtherMotherTest, ALiveMatchReportsBothHullsOnEveryHit) {
    user_.isPvp = true;
    user_.otherUser = OtherUser{};
    arena();
    ActionQueue queue;
    map_.setActions(&queue);
    Mother& own = ship(loadout({"plain_101_1"}));
    opponent(loadout({"plain_101_1", "charged_101_1"}));
    own.onDamage(100, {}, HullDamage::hp);
    ASSERT_EQ(queue.moherHpArr.size(), 1u);
    EXPECT_DOUBLE_EQ(queue.moherHpArr[0].hp, 1000);
    EXPECT_DOUBLE_EQ(queue.moherHpArr[0].maxHp, 1100);
    // The opponent was not hit, yet its hull is in the same report: 1000 plus 100 for each of its
    // two generals.
    EXPECT_DOUBLE_EQ(queue.moherHpArr[0].otherHp, 1200);
}

TEST_F(OtherMotherTest, TheLocalOpponentAimsAtAWeakPointSeenForASecondElseTheLowestMonsterElseThePlayersSide) {
    OtherMother& other = opponent(loadout({"plain_101_1"}));
    AiOpponent logic(map_);
    std::set<double> heights;
    for (int frame = 0; frame < 10; ++frame) {
        logic.frame(kStepSeconds);
        ASSERT_TRUE(other.shoot.has_value());
        EXPECT_DOUBLE_EQ(other.shoot->x, AiOpponent::kFallbackX);
        EXPECT_GE(other.shoot->y, AiOpponent::kFallbackLow);
        EXPECT_LE(other.shoot->y, AiOpponent::kFallbackHigh);
        heights.insert(other.shoot->y);
    }
    EXPECT_GT(heights.size(), 1u) << "a height drawn anew each frame";
    // The field's order puts the lower of two monsters last.
    const Vec2 lower{700, 120};
    dummy(Layer::monster, lower);
    dummy(Layer::monster, {600, 500});
    step();
    const auto aimsFor = [&](int frames, Vec2 at) {
        for (int frame = 0; frame < frames; ++frame) {
            logic.frame(kStepSeconds);
            EXPECT_EQ(other.shoot, at) << frame;
        }
    };
    aimsFor(1, lower);
    // A weak point of the player's ship takes the aim once it has been in view for more than a second.
    Dummy& marker = dummy(Layer::summonbullet, {200, 300}, 9);
    marker.camp = Camp::own;
    aimsFor(29, lower);
    // This is the 30th frame with the marker in view, where the summed time is about one second
    // and rounding could tip it either way. The aim is therefore left unchecked until the next
    // frame.
    logic.frame(kStepSeconds);
    aimsFor(2, marker.position());
    // A frame without one starts the second again.
    marker.death = Death::removed;
    step();
    aimsFor(1, lower);
    Dummy& next = dummy(Layer::summonbullet, {250, 320}, 9);
    next.camp = Camp::own;
    // Time carried over from the first marker would turn the aim to this one at once; 29 frames on
    // the monster show that the count began again at zero.
    aimsFor(29, lower);
}

}  // namespace
}  // namespace ms::battle
