/*
 * Checks how talents, items, levels, stars and seats add up to a general's attributes, the team's
 * power and an opponent's strength. Each test arranges the fixture's database and user, then
 * compares the rules' result with a sum worked out by hand. Later steps of a test build on the
 * earlier ones, because they change the same user. The opponent tests turn the user into a
 * snapshot, the snapshot into a loadout with opponentOf, and then set it against a player through
 * facedBy.
 */
#include "app/rules/HeroAttributes.h"
#include "app/rules/Loadouts.h"
#include "app/rules/Snapshots.h"
#include "app/rules/TalentCommFun.h"
#include "app/rules/TeamPower.h"
#include "rules/RulesTest.h"

namespace ms {
namespace {

using namespace PublicMethod;

// fighter() is built anew at each call, so attribute() sees whatever the test changed in the user
// just before it.
class Strength : public RulesTest {
protected:
    Fighter fighter() { return fighterOf(user, starter()); }
    double attribute(Attribute kind) { return gunAttribute(database, user.talent, fighter(), kind); }

    /// Level 2, class 2 and 2 stars, in mail (70 hit points) and boots (5 repair).
    void growStarter() {
        starter().lv = starter().gradeIndex = starter().star = 2;
        user.equip[1] = {give("mail1"), give("boot1")};
    }
};

TEST_F(Strength, TalentValueFollowsTheFirstLearntEntry) {
    database.talent.put("t", {.id = 7, .talent = 1, .acton = {1, 3, 5}});
    // A level picks its place in acton: level 2 gives 3, and level 9 stops at the last value, 5.
    // Of two entries for the talent the first counts, so {7, 1} before {7, 3} gives 1. Level 0 and
    // an id other than the row's give 0.
    const std::pair<Talents, double> cases[] = {{{}, 0},       {{{7, 2}}, 3}, {{{7, 1}, {7, 3}}, 1},
                                                {{{7, 0}}, 0}, {{{7, 9}}, 5}, {{{8, 1}}, 0}};
    for (const auto& [learnt, value] : cases)
        EXPECT_EQ(TalentCommFun::getTalentVale(database, learnt, Talent::machineGunAttack), value);
}

TEST_F(Strength, TalentsRaiseShortenAndDiscount) {
    learn(Talent::repairRate, 0.25);
    learn(Talent::repairAmount, 0.05);
    // A rate divides the time instead of cutting the share off it: 3 / 1.25 = 2.4, where 3 * 0.75
    // would be 2.25.
    EXPECT_DOUBLE_EQ(TalentCommFun::withRate(database, user.talent, Talent::repairRate, 3), 2.4);
    EXPECT_DOUBLE_EQ(TalentCommFun::withRate(database, user.talent, Talent::generalRate, 3), 3);
    EXPECT_DOUBLE_EQ(TalentCommFun::withShare(database, user.talent, Talent::repairAmount, 40), 42);
    learn(Talent::upgradeCost, 0.05);
    EXPECT_EQ(TalentCommFun::withDiscount(database, user.talent, Talent::upgradeCost, 1000), 950);
    // Rounding to the nearest would give 316, so this price shows that a discounted cost is
    // rounded up.
    EXPECT_EQ(TalentCommFun::withDiscount(database, user.talent, Talent::upgradeCost, 333), 317);  // 316.35
    EXPECT_EQ(TalentCommFun::withDiscount(database, user.talent, Talent::remouldCost, 333), 333);
}

TEST_F(Strength, EquipmentShareCompoundsAndNeedsASeat) {
    learn(Talent::equipType1, 0.1);
    // The share is taken from the running total, not from each item: two separate shares would
    // give only 33. The 999 between the swords adds nothing.
    user.equip[1] = {give("sword1"), 999, give("sword2")};
    EXPECT_EQ(attribute(Attribute::attack), 35);  // 10 + 1, then 31 + 3.1 rounded up

    // Out of the lineup the general keeps the plain 10 + 20 of his swords, without the talent's
    // share.
    user.teams = {};
    EXPECT_EQ(attribute(Attribute::attack), 30);
    user.gunEquip[0].equipLv = 3;
    user.gunEquip[0].intensifyLv = 2;
    EXPECT_EQ(attribute(Attribute::attack), 34);
}

TEST_F(Strength, AttributesLayerLevelClassItemsTalentsAndStars) {
    growStarter();
    learn(Talent::generalArmour, 0.1);
    learn(Talent::generalRepair, 0.2);
    learn(Talent::generalAttack, 7);
    learn(Talent::generalGunPower, 0.5);
    // The factor of 3 covers the mail's 70 as well, while the boots' 5 is added plain.
    EXPECT_DOUBLE_EQ(attribute(Attribute::armour), (693 + 70) * 3);
    EXPECT_DOUBLE_EQ(attribute(Attribute::repair), 18 + 5);
    // Defence weighs armour by 15 and repair by 10: 2289 is the (693 + 70) * 3 above, and 23 is
    // the 18 + 5.
    EXPECT_EQ(getHeroDefense(database, user.talent, fighter()), 2289 * 15 + 23 * 10);
    EXPECT_DOUBLE_EQ(getAllGunAck(database, makeLoadout(user), TeamPower::gun), (30 + 2) * 4);
    EXPECT_DOUBLE_EQ(getAllGunAck(database, makeLoadout(user), TeamPower::shell), (40 + 4) * 5);

    // Of these talents only the attack enters the combat properties.
    const CombatProperties properties = getGunProperty(database, user.talent, fighter());
    EXPECT_DOUBLE_EQ(properties.attack, 427);
    EXPECT_DOUBLE_EQ(properties.armour, 140);
    EXPECT_DOUBLE_EQ(properties.repair, 80);
    EXPECT_DOUBLE_EQ(properties.sum(), 427 + 140 + 80 + 88 + 220);
    EXPECT_EQ(getHeroAtk(database, user.talent, {.id = "nobody"}), 0);
}

TEST_F(Strength, SeatBonusIsForTheFavouredSeatOnly) {
    learn(Talent::seatBonus, 0.5);
    // The talent raises the bonus itself by its share, 0.1 * 1.5 = 0.15, and does so only while
    // the general is seated.
    EXPECT_DOUBLE_EQ(gunAdvantage(database, user.talent, fighter(), Seat::mainGeneral), 0.15);
    EXPECT_EQ(gunAdvantage(database, user.talent, fighter(), Seat::control), 0);
    user.teams = {};
    EXPECT_DOUBLE_EQ(gunAdvantage(database, user.talent, fighter(), Seat::mainGeneral), 0.1);
}

TEST_F(Strength, OnlyTheFirstLevelledBuffSkillOfAGeneralCounts) {
    database.gunSkill.put(1, {.addBuff = db::TeamBuffs{.allSpeed = {0.1, 0.2}}});
    database.gunSkill.put(2, {.addBuff = db::TeamBuffs{.allArmor = {0.3}}});
    // For the starter the first entry gives no team buff, so skill 1 at level 2 counts (0.2) and
    // his skill 2 is ignored. The second general has skill 1 at level 0, which is passed over, so
    // his skill 2 counts. Were both armour buffs taken, the sum would be 0.6.
    starter().skills = {{301201, 1}, {1, 2}, {2, 1}};
    recruitSecond().skills = {{1, 0}, {2, 1}};
    user.teams[Seat::repair] = 2;
    EXPECT_DOUBLE_EQ(gunSkillAttr(database, makeLoadout(user), TeamBuff::speed), 0.2);
    EXPECT_DOUBLE_EQ(gunSkillAttr(database, makeLoadout(user), TeamBuff::armour), 0.3);
}

TEST_F(Strength, PowerAndDefenceCountOnlyOpenStations) {
    // 100 + 10 + 20 + (1500 / 15 + 20) * 1.1 + 4
    EXPECT_EQ(checkPower(user, database), 266);
    EXPECT_EQ(getAllHeroDefen(user, database), 1980 * 15 + 6 * 10);

    user.position[user.currBase] = kAllUnitsOpen;
    user.teams[Seat::machineGun] = recruitSecond().index;
    learn(Talent::machineGunAttack, 10);
    // 100 * 1.05 + (50 + 20) * 1.1 + (60 + 40) + (100 + 40) * 1.1 + (20 + 8)
    EXPECT_EQ(checkPower(user, database), 464);
    EXPECT_EQ(getAllHeroDefen(user, database), 2310 * 15 + 42 * 10);

    user.teams = {};
    // With nobody seated the attack term vanishes, and so do the generals' parts and the factors
    // of 1.1. What stays is the first number of each bracket above.
    EXPECT_EQ(checkPower(user, database), 50 + 60 + 100 + 20);
    EXPECT_EQ(getBaseProp(user, database, PartKind::machineGun, 99), 10);
}

TEST_F(Strength, WithTheControlSeatLockedTheAttackIsTheMean) {
    user.teams[Seat::repair] = recruitSecond().index;
    user.heros.at(2).lv = 2;
    // (100 + 200) / 2 + (10 + 20) + (20 + 40) + (1500 / 15 + 20 + 40) * 1.1 + (4 + 8)
    EXPECT_EQ(checkPower(user, database), 150 + 30 + 60 + 176 + 12);
    // checkPower also leaves its result in the user's record.
    EXPECT_EQ(user.power, 428);
}

TEST_F(Strength, TheLineupsItemsShareTheirGold) {
    user.equip[1] = {give("ring1")};
    user.equip[recruitSecond().index] = {give("ring1")};
    // The second general wears his ring already, but it counts only once he has a seat.
    EXPECT_DOUBLE_EQ(getSumGold(database, makeLoadout(user)), 0.25);
    user.teams[Seat::missile] = 2;
    EXPECT_DOUBLE_EQ(getSumGold(database, makeLoadout(user)), 0.5);
}

TEST_F(Strength, AnOpponentIsAsStrongAsThePlayerHeWasTakenFrom) {
    growStarter();
    user.gunEquip[0].intensifyLv = 1;
    user.teams[Seat::control] = recruitSecond().index;
    learn(Talent::seatBonus, 0.5);
    starter().activeSkillID = 0;
    // Taking the snapshot and reading it back must lose nothing that the strength depends on.
    EXPECT_EQ(opponentOf(database, snapshotOf(user, database)).loadout, makeLoadout(user));

    // The opponent's seat bonus is raised by the player's own talent, and only for a general of the player's lineup.
    msg::PlayerSnapshot snapshot = snapshotOf(user, database);
    snapshot.talent.clear();
    const Loadout untalented = opponentOf(database, snapshot).loadout;
    // Two stars give a bonus of 0.2 here, and the talent makes it 0.2 * 1.5 = 0.3. The snapshot
    // carries no talents, so the second 0.3 can only come from the facing player.
    EXPECT_DOUBLE_EQ(seatBonus(database, makeLoadout(user), Seat::mainGeneral), 0.3);
    EXPECT_DOUBLE_EQ(seatBonus(database, facedBy(user, database, untalented), Seat::mainGeneral), 0.3);
    const Loadout talented = opponentOf(database, snapshotOf(user, database)).loadout;
    // The changes are made on copies, so that user stays the player whom the snapshots were taken
    // from.
    User unseated = user;
    unseated.teams[Seat::mainGeneral] = 0;
    // This opponent has learnt the talent himself, yet the bonus stays at 0.2: his own talent does
    // not count when he is faced.
    EXPECT_DOUBLE_EQ(seatBonus(database, facedBy(unseated, database, talented), Seat::mainGeneral), 0.2);
    User unlearnt = user;
    unlearnt.talent.clear();
    EXPECT_DOUBLE_EQ(seatBonus(database, facedBy(unlearnt, database, talented), Seat::mainGeneral), 0.2);
    // So are the shares on his items.
    learn(Talent::equipType1, 0.1);
    user.equip[1] = {give("sword1"), give("sword2")};
    msg::PlayerSnapshot geared = snapshotOf(user, database);
    geared.talent.clear();
    const Loadout bare = opponentOf(database, geared).loadout;
    const double ownAttack = teamAttribute(database, makeLoadout(user), Attribute::attack);
    EXPECT_EQ(teamAttribute(database, facedBy(user, database, bare), Attribute::attack), ownAttack);
    EXPECT_LT(teamAttribute(database, bare, Attribute::attack), ownAttack);

    // An empty seat keeps its place; a general with no row gives no seat, and the later seats move up.
    const std::string second = untalented.teams[Seat::control]->id;
    // Without the first entry each later one moves up by one place, so the general from the
    // control seat lands in the missile seat and the seats before him are empty.
    snapshot.sData[0].heroId = 9999;
    const Loadout side = opponentOf(database, snapshot).loadout;
    EXPECT_EQ(side.teams[Seat::missile]->id, second);
    EXPECT_FALSE(side.teams[Seat::mainGeneral] || side.teams[Seat::machineGun] || side.teams[Seat::control]);
}

TEST_F(Strength, TheOpponentsControlStationTakesTheFacingPlayersTalent) {
    learn(Talent::controlBonus, 0.5);
    msg::PlayerSnapshot snapshot = snapshotOf(user, database);
    const auto control = [&](const Loadout& side) { return getBaseProp(database, side, PartKind::control); };
    const double shared = control(opponentOf(database, snapshot).loadout);
    // With a value of 0 the comparisons below would hold whatever the talent did.
    ASSERT_GT(shared, 0);
    User unlearnt = user;
    unlearnt.talent.clear();
    // Facing replaces the opponent's own talent: a player without it takes the factor of 1.5 away,
    // and one who has it gives it even to an opponent without talents.
    EXPECT_DOUBLE_EQ(control(facedBy(unlearnt, database, opponentOf(database, snapshot).loadout)), shared / 1.5);
    snapshot.talent.clear();
    EXPECT_DOUBLE_EQ(control(facedBy(user, database, opponentOf(database, snapshot).loadout)), shared);
}

}  // namespace
}  // namespace ms
