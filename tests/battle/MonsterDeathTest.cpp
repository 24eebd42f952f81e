/*
 * Kills or removes monsters on a test battlefield and checks what each death pays, counts, plays
 * and reports. Most tests write rows, spawn, set the death mark by hand or deal lethal damage,
 * then run a single frame, in which the battlefield settles whatever is marked. Results are read
 * from the map's tally and outcome, the counting host, the coins among the map's children and, for
 * a live match, the action queue. A row has to be complete before its monster is spawned, because
 * the monster points at it.
 */
#include "MonsterFixture.h"
#include "app/battle/monster/Coin.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/db/StageRows.h"

namespace ms::battle {
namespace {

class DeathTest : public MonsterTest {
protected:
    // Looks at the map's direct children and tells coins by dynamic_cast, which gives null for any
    // other node.
    int coinCount() const {
        int count = 0;
        for (Node* child : map_.children()) count += dynamic_cast<Coin*>(child) != nullptr;
        return count;
    }

    // The returned reference lets a test finish the row in place. It holds only until another row
    // is written, so use it before the next monsterRow or rewarding call.
    db::Monster& rewarding(const std::string& code) {
        db::Monster& row = monsterRow(code, 100);
        row.gold = 10.0;
        row.score = 5;
        row.energy = 3;
        row.isLife = true;
        return row;
    }

    // Registers a script of that many blank waves and makes stage_ the stage being played.
    void playCampaignStage(int waves) {
        stage_.worldcode = "script";
        db_.scripts.put("script", std::vector<db::Wave>(static_cast<std::size_t>(waves)));
        map_.play(stage_);
    }

    // A member and not a local of playCampaignStage, since the map keeps its address after play
    // returns.
    db::Stage stage_;
};

TEST_F(DeathTest, TheDeathCodeDecidesWhatIsPaidAndPlayed) {
    struct Case {
        Death code;
        int coins;
        double score;
        int killed;
        double blastOnShip;
    };
    // A removed monster neither pays nor blasts, one spent on the ship blasts without paying, and
    // both kinds of kill do both.
    const Case cases[] = {
        {Death::removed, 0, 0, 0, 0},
        {Death::spentOnShip, 0, 0, 0, 20},
        {Death::killed, 1, 5, 1, 20},
        {Death::killedAutomatically, 1, 5, 1, 20},
    };
    rewarding("m").deadEffects = db::Explosion{100, 20, 0};
    for (const Case& expected : cases) {
        // Clears the score and kills of the case before, so that each expectation is an absolute
        // number; with no streak the row's 5 points are paid undoubled.
        map_.restoreTally({});
        host_.energy = 0;
        TestShip& ship = addShip({400, 300});
        Monster& monster = spawn("m", {450, 300});
        // Coins of earlier cases may still lie on the field, so only the difference counts.
        const int coinsBefore = coinCount();
        monster.death = expected.code;
        frames(1);
        SCOPED_TRACE(static_cast<int>(expected.code));
        EXPECT_EQ(coinCount() - coinsBefore, expected.coins);
        EXPECT_DOUBLE_EQ(map_.tally().score, expected.score);
        // The coin count doubles as a paid flag: 1 x 3 energy for a kill, 0 x 3 otherwise.
        EXPECT_DOUBLE_EQ(host_.energy, expected.coins * 3.0);
        EXPECT_EQ(map_.tally().killed, expected.killed);
        EXPECT_DOUBLE_EQ(ship.hpTaken, expected.blastOnShip);
        // Takes this hull off the field so that the next case's blast meets only its own ship.
        ship.death = Death::removed;
        frames(1);
    }
}

TEST_F(DeathTest, OnlyATypedMonsterStaysOnTheFieldForItsBlast) {
    const_cast<db::MonsterRes&>(*db_.monsterRes.find("round")).blastEffect = {"boom1.xml"};
    // Any type stays, one that means nothing else too.
    const std::vector<std::pair<std::optional<db::MonsterType>, bool>> cases{
        {std::nullopt, false}, {db::MonsterType::swipeStopper, true}, {static_cast<db::MonsterType>(3), true}};
    // Every row before any spawn: a monster keeps its row's address.
    for (std::size_t index = 0; index < cases.size(); ++index)
        monsterRow(fmt::format("m{}", index)).type = cases[index].first;
    // Addresses to compare, never to follow: the untyped monster is destroyed within the two
    // frames below.
    std::vector<const Node*> nodes;
    for (std::size_t index = 0; index < cases.size(); ++index) {
        Monster& monster = spawn(fmt::format("m{}", index), {400.0 + 100 * static_cast<double>(index), 300});
        monster.death = Death::killed;
        nodes.push_back(&monster);
    }
    frames(2);
    const auto& left = map_.children();
    for (std::size_t index = 0; index < cases.size(); ++index)
        EXPECT_EQ(std::ranges::count(left, nodes[index]), cases[index].second ? 1 : 0) << index;
}

TEST_F(DeathTest, TheScoreDoublesWithEachStepOfTheStreak) {
    rewarding("m");
    map_.restoreTally({.batterNum = 2});
    spawn("m", {450, 300}).death = Death::killed;
    frames(1);
    // A streak of 2 doubles the row's 5 points twice: 5 x 2 x 2 = 20.
    EXPECT_DOUBLE_EQ(map_.tally().score, 20);
    EXPECT_EQ(host_.scoreUpdates, 1);
}

TEST_F(DeathTest, AKillInTheArenaOrTheExpeditionCountsNothing) {
    rewarding("m");
    db::Monster& escort = monsterRow("escort");
    escort.campType = db::CampType::protected_;
    escort.isLife = true;
    // Runs the same two deaths under one flag at a time; each flag is cleared again before the
    // next.
    for (bool* duel : {&user_.isPvp, &user_.isExpedition}) {
        *duel = true;
        // The blow equals the row's 100 hit points, so this death comes through damage, the
        // escort's through a mark.
        spawn("m", {450, 300}).onDamage(hit(100), 4);
        spawn("escort", {450, 400}).death = Death::killed;
        frames(1);
        EXPECT_DOUBLE_EQ(map_.tally().score, 0);
        EXPECT_DOUBLE_EQ(host_.energy, 0);
        EXPECT_TRUE(map_.kindsCounted.empty());
        EXPECT_EQ(map_.tally().killed, 0);
        EXPECT_EQ(map_.tally().playKilled, 0);
        *duel = false;
    }
}

TEST_F(DeathTest, ABossEndsACampaignStageAndSweepsTheRestUnpaid) {
    playCampaignStage(4);
    db::Monster& boss = rewarding("boss");
    // Has to come before the grunt's row is written, which may move this one.
    boss.type = db::MonsterType::boss;
    rewarding("grunt");
    Monster& killed = spawn("boss", {800, 300});
    Monster& grunt = spawn("grunt", {500, 300});
    killed.death = Death::killed;
    frames(1);
    EXPECT_TRUE(map_.outcome().boosDie);
    // One past the script's four waves, so no wave is left to start.
    EXPECT_EQ(map_.waves().timeIndex, 5);
    EXPECT_EQ(grunt.death, Death::removed);
    // Without blast effects the story runs at once; the boss drops twenty coins, one of them with gold.
    EXPECT_EQ(host_.dramas, 1);
    EXPECT_EQ(coinCount(), 20);
    frames(1);
    EXPECT_EQ(coinCount(), 20) << "the swept grunt pays nothing";
    // Two seconds bring the coins in. The sum is the row's 10 gold once, not 20 x 10.
    frames(60);
    EXPECT_DOUBLE_EQ(map_.tally().money, 10);
}

TEST_F(DeathTest, TheBossBarPopsInAtItsOwnPlaceWhereverTheWaveBarStands) {
    // A wave bar elsewhere on the display does not move the boss bar.
    Node& hud = scene_.add<Node>();
    host_.display.taskBarBg = hud.add<Node>().sized(496, 30).at(725, 690).atZ(3);
    rewarding("boss").type = db::MonsterType::boss;
    spawn("boss", {800, 300});
    const Node* bar = scene_.find("boss6033");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parent(), &scene_);
    EXPECT_EQ(bar->position(), (Vec2{630, 46}));
    EXPECT_EQ(bar->z(), 1);
    // 14 frames are 0.47 s, just short of the wait; the 30 after them leave time for the whole
    // pop.
    frames(14);
    EXPECT_EQ(bar->scale().x, 0) << "it waits half a second";
    frames(30);
    EXPECT_EQ(bar->scale(), (Vec2{1, 1}));
}

TEST_F(DeathTest, ABreakInBossPaysButEndsNothing) {
    playCampaignStage(4);
    rewarding("boss").type = db::MonsterType::boss;
    Monster& boss = spawn("boss", {800, 300});
    // This flag alone parts the case from the boss that ends its stage: the twenty coins still
    // fall, but no story runs.
    boss.isBarkInto = true;
    boss.death = Death::killed;
    frames(1);
    EXPECT_FALSE(map_.outcome().boosDie);
    EXPECT_EQ(host_.dramas, 0);
    EXPECT_EQ(coinCount(), 20);
}

TEST_F(DeathTest, ABossThatWalksAwayEndsNothing) {
    playCampaignStage(4);
    rewarding("boss").type = db::MonsterType::boss;
    spawn("boss", {800, 300}).death = Death::removed;
    frames(1);
    EXPECT_FALSE(map_.outcome().boosDie);
    // The wave index stays where it began, whereas a killed boss moves it past the last wave.
    EXPECT_EQ(map_.waves().timeIndex, 0);
}

TEST_F(DeathTest, ALostCompanionComesBackAfterItsDelayWhileTheParentLives) {
    monsterRow("child", 10);
    // Written after the child's row, so no later write can move it while the companion is filled
    // in.
    db::Monster& parent = monsterRow("parent", 1000);
    db::Companion companion;
    companion.moduleCode = "child";
    companion.timingConditions = 2;
    parent.groupModule = {companion};
    spawn("parent", {500, 300});
    ASSERT_EQ(monstersIn(Layer::monster).size(), 2u);
    // The companion stands ahead of its parent in the layer, so the front one is the child; the
    // parent must live for it to return.
    monstersIn(Layer::monster).front()->death = Death::killed;
    frames(1);
    EXPECT_EQ(monstersIn(Layer::monster).size(), 1u);
    // The delay of 2 is in seconds: 60 frames at 1/30 s.
    frames(60);
    EXPECT_EQ(monstersIn(Layer::monster).size(), 2u);
}

TEST_F(DeathTest, AFriendThatLeavesAliveIsCountedAsSaved) {
    db::Monster& row = monsterRow("friend", 10);
    row.isLife = true;
    row.campType = db::CampType::ally;
    // For an ally that still lives, removal is a rescue and not a loss.
    spawn("friend", {500, 300}).death = Death::removed;
    frames(1);
    EXPECT_EQ(map_.tally().friendlySurvivalNum, 1);
    EXPECT_EQ(map_.tally().playKilled, 0);
}

TEST_F(DeathTest, ALiveMatchHearsOfEachDeathThatThePeerDidNotReport) {
    ActionQueue actions;
    map_.setActions(&actions);
    user_.isPvp = true;
    user_.otherUser = OtherUser{};
    monsterRow("m", 100);
    Monster& shot = spawn("m", {500, 300});
    shot.setNo(7);
    DamageInfo fromOwnSide = hit(100);
    fromOwnSide.camp = Camp::own;
    // 100 damage on 100 hit points kills, and the blow's camp is what the queued report carries.
    shot.onDamage(fromOwnSide);
    Monster& fled = spawn("m", {600, 300});
    fled.death = Death::removed;
    Monster& reported = spawn("m", {700, 300});
    // isSend marks a death the peer already told of, so it must not be sent back.
    reported.isSend = true;
    reported.death = Death::killed;
    frames(1);
    // Only the shot monster is reported: the fled one was merely removed and the third came from
    // the peer.
    ASSERT_EQ(actions.neuMonster.size(), 1u);
    EXPECT_EQ(actions.neuMonster[0].order, 1);
    EXPECT_EQ(actions.neuMonster[0].no, 7);
    EXPECT_EQ(actions.neuMonster[0].monsterType, 2);
    EXPECT_EQ(actions.neuMonster[0].camp, Camp::own);
}

}  // namespace
}  // namespace ms::battle
