/*
 * Plays campaign battles against the server and checks what it books for them: energy, gold,
 * experience, stars, chests and props, as well as the opening of stations. A battle is entered,
 * which takes its energy, and then reported once; an accepted report closes it, while a refused
 * one books nothing and leaves it open. The server holds a report against the time since the entry
 * and against what the stage's waves can yield by then. The tests take the same limits from the
 * FightLimits functions, so they follow the tables and not fixed numbers.
 */
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/ShipRows.h"
#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/net/messages/Diamonds.h"
#include "app/net/messages/Results.h"
#include "app/rules/Bag.h"
#include "app/rules/Earnings.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "app/rules/Vip.h"
#include "engine/base/OneBased.h"
#include "server/FightLimits.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

using testing::ElementsAre;

/// Long enough for any stage, so that nothing is refused for its haste.
constexpr double kBattleSeconds = 90;

class Battles : public ServerTest {
protected:
    // Opens the first stage by creating its entry in the record. The energy lets a test enter it,
    // and with no diamonds at the start, what a chest or a purchase does to them can be read
    // directly.
    Battles() {
        edit([&](User& user) {
            user.initialTask = true;
            user.task[stage.id].id = stage.id;
            user.energy.count = 100;
            user.diamond = 0;
        });
    }

    // Takes an id instead of the fixture's stage, so that a test can also try one that is closed.
    Answer enter(int id) { return send(msg::EnterStage{StageEntry::campaign, id}); }

    Answer report(int stars, int money = 100, std::vector<int> passTimeBox = {}) {
        return reportOf(stage, stars, money, std::move(passTimeBox));
    }

    /// After the battle's time.
    Answer reportOf(const db::Stage& fought, int stars, int money, std::vector<int> passTimeBox = {}) {
        // Two stars give {1, 1, 0}. The count must lie between 0 and 3, or fill_n would write past
        // the three flags; a loss sends an empty list instead of three zeros.
        std::vector<int> flags(3, 0);
        std::fill_n(flags.begin(), stars, 1);
        // Every call moves the clock, so a second report of the same battle comes 180 seconds
        // after its entry.
        skip(kBattleSeconds);
        return send(msg::FightFinish{.dwMission = fought.id,
                                     .dwScore = stars,
                                     .dwGetMoney = money,
                                     .passTimeBox = std::move(passTimeBox),
                                     .stars = stars > 0 ? flags : std::vector<int>{}});
    }

    Answer win(int stars) {
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value, which a function
        // that returns an Answer cannot do.
        EXPECT_TRUE(enter(stage.id).ok());
        return report(stars);
    }

    // Bound before the constructor's body runs, although it is declared below it, so the body may
    // already use stage.id. The first campaign row must exist, since the pointer is dereferenced
    // unchecked.
    const db::Stage& stage = *db.taskInfo.findById(kFirstCampaignStage);
};

TEST_F(Battles, EnteringPaysTheEnergyAndAReportPaysOnce) {
    const Answer entry = enter(stage.id);
    ASSERT_TRUE(entry.ok());
    // The energy before the cost comes first; the record then takes the cost.
    EXPECT_EQ(entry.get<msg::GasInfo>().wGasAmount, 100);
    EXPECT_EQ(entry.ids().front(), MsgID::GAS_INFO);
    EXPECT_EQ(user().energy.count, 100 - stage.consume);

    const int gold = user().money;
    EXPECT_TRUE(report(3, 100).ok());
    // The reported gold already contains the base star gold, so only what starGold() adds to it
    // comes on top. With a base of 50 and a total of 60, a report of 100 pays 110.
    EXPECT_EQ(user().money,
              gold + 100 + PublicMethod::starGold(user(), db, stage, 3).total - PublicMethod::baseStarGold(stage, 3));
    EXPECT_EQ(user().exp, stage.victoryPlayerExp);
    EXPECT_FALSE(report(3, 100).ok());
    EXPECT_EQ(user().exp, stage.victoryPlayerExp);
}

// The lineup's power on the record follows the levels that a win gives, so the boards that read it are not stale.
TEST_F(Battles, TheLevelsAWinGivesRaiseTheRecordedPower) {
    edit([&](User& user) {
        user.lv = 30;
        Hero& main = *user.findHero(user.teams[Seat::mainGeneral]);
        const db::Gun& row = db.guns.at(main.id);
        // One point short of the entry for the next level, so that the experience of a single win
        // is enough to pass it. If that entry were 200, the hero would start at 199.
        main.exp = nth(row.lvexp, main.lv + 1) - 1;
        // Brings the recorded power up to date with the edited record first, so that the rise
        // measured below comes from the win alone.
        PublicMethod::updateStrength(user, db);
    });
    const Hero& main = *user().findHero(user().teams[Seat::mainGeneral]);
    // Level and power are copied out before the win, because the reference would show the hero as
    // he is afterwards.
    const int level = main.lv;
    const double power = user().power;
    ASSERT_TRUE(win(3).ok());
    // Without a new level the comparison of the powers would prove nothing, so the test stops
    // here.
    ASSERT_GT(user().findHero(user().teams[Seat::mainGeneral])->lv, level);
    EXPECT_GT(user().power, power);
}

TEST_F(Battles, AStageMustBeOpenAndPaidFor) {
    // Nothing was entered yet, so there is no battle to report.
    EXPECT_FALSE(report(3).ok());
    const db::Stage& later = *db.taskInfo.findById(kFirstCampaignStage + 5);
    EXPECT_FALSE(enter(later.id).ok());
    edit([](User& user) { user.energy.count = 1; });
    const Answer refused = enter(stage.id);
    EXPECT_EQ(refused.failure(), FailType::GAS_IS_ZERO);
    EXPECT_THAT(refused.ids(), ElementsAre(MsgID::GAS_INFO, MsgID::OPERATE_RESULT)) << "the screen offers a refill";
    // The refused entry took nothing: the one point of energy is still there.
    EXPECT_EQ(refused.get<msg::GasInfo>().wGasAmount, 1);
}

TEST_F(Battles, TheBestStarsAreKeptAndEveryAttemptCounts) {
    ASSERT_TRUE(win(2).ok());
    EXPECT_EQ(user().task.at(stage.id).starNum(), 2);
    EXPECT_TRUE(user().task.contains(*PublicMethod::getNextTaskID(db, stage.id))) << "the next stage opens";
    ASSERT_TRUE(win(1).ok());
    EXPECT_EQ(user().task.at(stage.id).starNum(), 2);
    // Despite its name, the count also grows with ordinary wins, even with one that brings fewer
    // stars than the record holds.
    EXPECT_EQ(user().task.at(stage.id).sweepCounts, 2);
}

TEST_F(Battles, ALossPaysItsExperienceButNoStarsOrChests) {
    ASSERT_TRUE(enter(stage.id).ok());
    ASSERT_TRUE(report(0, 0).ok());
    EXPECT_FALSE(user().task.at(stage.id).cleared());
    EXPECT_EQ(user().exp, stage.losePlayerExp);
    EXPECT_FALSE(send(msg::OpenBoxInfo{0}).ok());
}

TEST_F(Battles, TheStarsMustAgreeWithTheScore) {
    ASSERT_TRUE(enter(stage.id).ok());
    // Sent directly, because report() always builds flags that match the score. Here one flag
    // stands against a score of 3; in the next message the sum is right, but there are four flags.
    EXPECT_FALSE(send(msg::FightFinish{.dwMission = stage.id, .dwScore = 3, .stars = {1, 0, 0}}).ok());
    EXPECT_FALSE(send(msg::FightFinish{.dwMission = stage.id, .dwScore = 1, .stars = {1, 0, 0, 0}}).ok());
}

TEST_F(Battles, GoldBeyondWhatTheStageHoldsIsRefusedAndPaysNothing) {
    // The commands open the way to a later stage, whose coins make up enough of the gold to be
    // tested.
    admin("clear 10");
    admin("level 30");
    const db::Stage& rich = db.taskInfo.at("task08");
    ASSERT_TRUE(enter(rich.id).ok());
    // The most a three-star report may claim after 90 seconds without a double drop.
    const double most = mostReportedGold(db, user(), rich, false, 3, kBattleSeconds, false);
    ASSERT_GT(most, PublicMethod::baseStarGold(rich, 3) * 2) << "the stage's coins count";
    // A copy, so it keeps the old values while the record changes.
    const User before = user();
    // The last claim is the smallest whole number above the limit: with a limit of 1234.6 that is
    // 1235, while 1234 is accepted below. The largest int would overflow if it were simply added
    // to the player's gold. The reports come at 90, 180 and 270 seconds, so the limit must not
    // grow after the first 90.
    for (const int claimed : {700'000'000, std::numeric_limits<int>::max(), static_cast<int>(most) + 1}) {
        const Answer refused = reportOf(rich, 3, claimed);
        EXPECT_EQ(refused.failure(), FailType::SYSTEM_ERROR) << claimed;
        EXPECT_EQ(user().money, before.money);
        EXPECT_EQ(user().exp, before.exp);
        EXPECT_EQ(user().task.at(rich.id).sweepCounts, before.task.at(rich.id).sweepCounts);
    }
    EXPECT_TRUE(reportOf(rich, 3, static_cast<int>(most)).ok()) << "the refusals kept the battle open";
    // The star gold beyond its base may come on top, so the claim is only a lower bound.
    EXPECT_GT(user().money, before.money + static_cast<int>(most) - 1);
}

// Only the developer's stand-in record doubles what its result box reports, and it fights no battle on the server.
TEST_F(Battles, AReportCannotDoubleItsOwnGold) {
    admin("clear 10");
    admin("level 30");
    const db::Stage& rich = db.taskInfo.at("task08");
    // The limit is a fraction, so it is rounded up to whole coins before battleMoney() turns them
    // into the gold that a result box shows.
    const int coins = static_cast<int>(std::ceil(mostOfStage(db, user(), rich, kBattleSeconds, false).coins));
    const int honest = PublicMethod::battleMoney(user(), db, coins, false).total + PublicMethod::baseStarGold(rich, 3);
    ASSERT_TRUE(enter(rich.id).ok());
    // Twice the full haul is the claim of a player who doubled it himself without a double drop.
    EXPECT_EQ(reportOf(rich, 3, 2 * honest).failure(), FailType::SYSTEM_ERROR);
    EXPECT_TRUE(reportOf(rich, 3, honest).ok());
}

TEST_F(Battles, TheFirstBattleCannotRaiseTheGoldPastItsOwnCoins) {
    const int gold = user().money;
    // Sends no entry and lets no time pass, as the first battle is reported without either.
    const auto first = [&](int money) {
        return send(
            msg::FightFinish{.dwMission = kFirstBattleStage, .dwScore = 3, .dwGetMoney = money, .stars = {1, 1, 1}});
    };
    EXPECT_EQ(first(std::numeric_limits<int>::max()).failure(), FailType::SYSTEM_ERROR);
    EXPECT_EQ(user().money, gold);
    EXPECT_TRUE(first(0).ok()) << "the refused report did not use up the first battle";
}

TEST_F(Battles, ADoubleDropBoughtForTheBattleDoublesItsCoins) {
    admin("clear 10");
    admin("level 30");
    const db::Stage& rich = db.taskInfo.at("task08");
    const double single = mostReportedGold(db, user(), rich, false, 3, kBattleSeconds, false);
    const double doubled = mostReportedGold(db, user(), rich, false, 3, kBattleSeconds, true);
    // The gap must be wider than one coin, so that one claim lies above the single limit and
    // within the doubled one: for a single limit of 1000.4 the claim is 1001.
    ASSERT_GT(doubled, single + 1);
    const int claimed = static_cast<int>(single) + 1;

    ASSERT_TRUE(enter(rich.id).ok());
    EXPECT_FALSE(reportOf(rich, 3, claimed).ok());
    // The purchase is made while the battle is open and works for it at once: the claim just
    // refused is now accepted.
    edit([](User& user) { user.diamond = 100; });
    ASSERT_TRUE(send(msg::UseDiamond{.dwRMB = 3, .wType = DiamondUse::doubleDrop}).ok());
    EXPECT_TRUE(reportOf(rich, 3, claimed).ok());

    // It holds for that battle only.
    ASSERT_TRUE(enter(rich.id).ok());
    EXPECT_FALSE(reportOf(rich, 3, claimed).ok());
    // A double drop from the player's stock has the same effect as one bought with diamonds.
    edit([](User& user) { user.doubleNum = 1; });
    ASSERT_TRUE(send(msg::ReqUseProp{msg::PropKind::doubleDrop}).ok());
    EXPECT_TRUE(reportOf(rich, 3, claimed).ok());

    // One purchase doubles one fight, though an endless run was open beside the stage.
    ASSERT_TRUE(enter(rich.id).ok());
    // Both battles are now open at once, so the purchase could be counted for either; the stage's
    // report uses it up.
    send(msg::ReqEnterEndless{});
    ASSERT_TRUE(send(msg::UseDiamond{.dwRMB = 3, .wType = DiamondUse::doubleDrop}).ok());
    EXPECT_TRUE(reportOf(rich, 3, claimed).ok());
    // The report above moved the clock by kBattleSeconds since the endless run began, so its
    // limits are taken at that time. The first call finds how many waves can be reached, and the
    // next two what they yield without and with a double drop.
    const int waves = mostOfEndless(db, user(), kBattleSeconds, 0, false).waves;
    const EndlessLimit alone = mostOfEndless(db, user(), kBattleSeconds, waves, false);
    const EndlessLimit twice = mostOfEndless(db, user(), kBattleSeconds, waves, true);
    ASSERT_GT(twice.haul.coins, alone.haul.coins + 1);
    // One coin above the undoubled limit but within the doubled one, so an acceptance would mean
    // that the purchase had counted twice.
    EXPECT_FALSE(send(msg::EndlessFinish{.waveNum = waves, .money = static_cast<int>(alone.haul.coins) + 1}).ok());
}

TEST_F(Battles, AReportMustNameTheStageEntered) {
    admin("clear 10");
    admin("level 30");
    const db::Stage& other = db.taskInfo.at("task05");
    ASSERT_TRUE(enter(other.id).ok());
    // Names the fixture's first stage while another is being fought; the refusal leaves that other
    // battle open.
    EXPECT_FALSE(report(3, 0).ok());
    EXPECT_TRUE(reportOf(other, 3, 0).ok());
}

TEST_F(Battles, TimedChestsPayOnceForAllBattles) {
    if (stage.limitDrop.empty()) GTEST_SKIP() << "the first stage has no timed chest";
    ASSERT_TRUE(enter(stage.id).ok());
    // The report counts the timed chests from 1, so {1} claims limitDrop[0]. In the second battle
    // the same claim is accepted but adds no diamonds.
    ASSERT_TRUE(report(3, 0, {1}).ok());
    EXPECT_EQ(user().diamond, stage.limitDrop[0].diamonds);
    ASSERT_TRUE(enter(stage.id).ok());
    ASSERT_TRUE(report(3, 0, {1}).ok());
    EXPECT_EQ(user().diamond, stage.limitDrop[0].diamonds);
}

/// A report at the moment it is sent, which claims no gold.
msg::FightFinish reportNow(const db::Stage& stage, int stars, std::vector<int> passTimeBox = {}) {
    // Only builds the message and leaves the clock alone, so a test chooses the moment with skip()
    // and can change a field before sending.
    std::vector<int> flags(3, 0);
    std::fill_n(flags.begin(), stars, 1);
    return {.dwMission = stage.id,
            .dwScore = stars,
            .passTimeBox = std::move(passTimeBox),
            .stars = stars > 0 ? flags : std::vector<int>{}};
}

// Every monster falling the moment it comes, the waves still take their time to come on.
TEST_F(Battles, AWinSoonerThanTheWavesCanComeOnBooksNothing) {
    const double quickest = stageClock(db, stage).quickestWin;
    // Keeps the second skip below positive and well apart from the first report.
    ASSERT_GT(quickest, 10) << stage.code;
    const auto nextStage = PublicMethod::getNextTaskID(db, stage.id);
    ASSERT_TRUE(enter(stage.id).ok());
    const User before = user();
    // The times add up to the limit: with a quickest win of 30 seconds, reports at 0 and 25 are
    // refused, and the one after the last skip, at 30, is accepted.
    for (const double at : {0.0, quickest - 5}) {
        skip(at);  // from the entry, since the first waits nothing
        const Answer refused = send(reportNow(stage, 3));
        EXPECT_EQ(refused.failure(), FailType::SYSTEM_ERROR) << at;
        EXPECT_EQ(user().money, before.money);
        EXPECT_EQ(user().exp, before.exp);
        EXPECT_FALSE(user().task.at(stage.id).cleared());
        EXPECT_FALSE(user().task.contains(*nextStage));
        EXPECT_FALSE(send(msg::OpenBoxInfo{0}).ok()) << "no chest was filled";
    }
    skip(5);
    EXPECT_TRUE(send(reportNow(stage, 3)).ok()) << "the battle stayed open for the report in time";
    EXPECT_TRUE(user().task.at(stage.id).cleared());

    // A loss may come at any moment, and a sweep of a three-starred stage is booked at its entry.
    ASSERT_TRUE(enter(stage.id).ok());
    EXPECT_TRUE(send(reportNow(stage, 0)).ok());
    ASSERT_TRUE(enter(stage.id).ok());
    EXPECT_TRUE(send(reportNow(stage, 3)).ok());
    // The win and the sweep count; the loss between them does not.
    EXPECT_EQ(user().task.at(stage.id).sweepCounts, 2);
}

TEST_F(Battles, ATimedChestClaimedBeforeItsWaveCanComeIsRefused) {
    ASSERT_FALSE(stage.limitDrop.empty());
    const db::TimedChest& chest = stage.limitDrop.front();
    // The chest of a wave can be earned at the earliest when the wave after it comes on, hence the
    // + 1.
    const double reached = stageClock(db, stage).reaching(chest.wave + 1);
    ASSERT_GT(reached, 5);
    // The earliest moment must lie within the chest's own time, or the accepted claim below would
    // come too late.
    ASSERT_LT(reached, chest.seconds);
    ASSERT_TRUE(enter(stage.id).ok());
    skip(reached - 5);
    // Reported as a loss, which may come at any moment, so that only the chest's time can cause
    // the refusal.
    EXPECT_EQ(send(reportNow(stage, 0, {1})).failure(), FailType::SYSTEM_ERROR);
    EXPECT_EQ(user().diamond, 0);
    EXPECT_EQ(user().task.at(stage.id).passTimeBox, std::vector<int>{}) << "nothing was booked";
    skip(5);
    EXPECT_TRUE(send(reportNow(stage, 0, {1})).ok());
    EXPECT_EQ(user().diamond, chest.diamonds);
}

/// The gold that the monsters of a wave's own groups drop as they die.
double deathGold(const Database& database, const db::Wave& wave) {
    // A monster's gold is either one amount or a list of coins. get_if gives null for the form
    // that is not held, and a monster with neither adds nothing.
    double gold = 0;
    for (const db::MonsterGroup& group : wave.monsterGroup) {
        const db::GoldDrop& drop = database.monsters.at(group.monster).gold;
        double each = 0;
        if (const double* amount = std::get_if<double>(&drop)) each = *amount;
        if (const auto* coins = std::get_if<std::vector<db::CoinDrop>>(&drop))
            for (const db::CoinDrop& coin : *coins) each += coin.value;
        // A group without repeats still comes once, hence the max. Coins of 2 and 3, a count of 0
        // and four positions give 5 * 1 * 4 = 20.
        gold += each * std::max(group.rep.count, 1) * static_cast<double>(group.pos.size());
    }
    return gold;
}

// The coins of a wave that cannot have come on yet are not there to be picked up.
TEST_F(Battles, AnEarlyReportCannotClaimTheCoinsOfTheLastWave) {
    admin("clear 10");
    admin("level 30");
    const db::Stage& rich = db.taskInfo.at("task08");
    const auto& script = db.script(rich.worldcode);
    // Waves are counted from 1, so the script's size is the number of the last one. It must be out
    // of reach one second after the entry.
    ASSERT_GT(stageClock(db, rich).reaching(static_cast<int>(script.size())), 10);
    const int lastWave = static_cast<int>(deathGold(db, script.back()));
    ASSERT_GT(lastWave, 0);
    msg::FightFinish loss = reportNow(rich, 0);
    // Reports carry the gold after the player's bonuses, so the raw coins are converted first. A
    // loss has no star gold to add.
    loss.dwGetMoney = PublicMethod::battleMoney(user(), db, lastWave, false).total;
    ASSERT_TRUE(enter(rich.id).ok());
    skip(1);
    EXPECT_EQ(send(loss).failure(), FailType::SYSTEM_ERROR);
    // The same message passes once the last wave can have come, which shows that its time and not
    // its amount was refused.
    skip(kBattleSeconds);
    EXPECT_TRUE(send(loss).ok());
}

TEST_F(Battles, TheFirstBattleNeedsNoEntryAndIsReportedOnce) {
    const auto first = [&] {
        return send(msg::FightFinish{.dwMission = kFirstBattleStage, .dwScore = 3, .stars = {1, 1, 1}});
    };
    EXPECT_TRUE(first().ok());
    // The first battle leaves no entry among the stages, so its one report must be remembered in
    // some other way.
    EXPECT_FALSE(user().task.contains(kFirstBattleStage));
    EXPECT_FALSE(first().ok());
}

TEST_F(Battles, TheFirstChestIsFreeAndTheNextCostTheirPrice) {
    ASSERT_TRUE(win(3).ok());
    // The player may choose any chest as the free one: what counts is that it is the first opened,
    // not its index.
    const Answer free = send(msg::OpenBoxInfo{2});
    ASSERT_TRUE(free.ok());
    EXPECT_THAT(free.ids(), testing::Contains(MsgID::BOX_INFO));
    EXPECT_EQ(free.ids().back(), MsgID::OPERATE_RESULT) << "the contents come before the acknowledgement";
    EXPECT_EQ(free.get<msg::BoxInfo>().sData.index, 2);
    EXPECT_EQ(free.get<msg::OperateResult>().dwParam, 2);
    EXPECT_FALSE(send(msg::OpenBoxInfo{2}).ok()) << "a chest opens once";
    EXPECT_FALSE(send(msg::OpenBoxInfo{3}).ok());

    const Answer refused = send(msg::OpenBoxInfo{0});
    EXPECT_EQ(refused.failure(), FailType::DIAMOND_LESS);
    EXPECT_EQ(refused.get<msg::OperateResult>().dwParam, 0) << "the refusal names its chest";
    // Exactly the price, so the purchase must bring the diamonds down to 0.
    edit([&](User& user) { user.diamond = stage.doubleDrop.at(0); });
    EXPECT_TRUE(send(msg::OpenBoxInfo{0}).ok());
    EXPECT_EQ(user().diamond, 0);
}

TEST_F(Battles, AChestThatTheVipLevelMakesFreeCostsNothing) {
    // Searches for the first level with a free chest, so the test holds when the table moves that
    // privilege to another level.
    const auto vip = std::ranges::find_if(
        db.vip, [&](const db::Vip& row) { return PublicMethod::judgeVipCond(db, row.vipLv).chestFreeNum > 0; });
    ASSERT_NE(vip, db.vip.end());
    admin(fmt::format("vip {}", vip->vipLv));
    ASSERT_TRUE(win(2).ok());
    ASSERT_TRUE(send(msg::OpenBoxInfo{0}).ok());
    // The first chest is free for everyone, so only this second one shows the VIP level's effect.
    EXPECT_TRUE(send(msg::OpenBoxInfo{1}).ok());
}

TEST_F(Battles, TheChestsPayWhatTheyShow) {
    ASSERT_TRUE(win(1).ok());
    const User before = user();
    const auto shown = send(msg::OpenBoxInfo{0}).get<msg::BoxInfo>().sData.item;
    ASSERT_FALSE(shown.empty());
    const GoodsCount& first = shown.front();
    // Id 2 is gold, which is kept in the purse and not in the bag. The checks ask for at least the
    // shown amount, since another item of the same chest may add to it.
    if (first.id == 2) {
        EXPECT_GE(user().money, before.money + first.goodNum);
    }
    if (const auto* row = db.material.findById(first.id)) {
        EXPECT_GE(PublicMethod::getMaterialNum(user(), row->id),
                  PublicMethod::getMaterialNum(before, row->id) + first.goodNum);
    }
}

TEST_F(Battles, ARefusedDiamondUseStillNamesWhatItWasFor) {
    const Answer answer = send(msg::UseDiamond{.wType = DiamondUse::revive});
    EXPECT_EQ(answer.failure(), FailType::DIAMOND_LESS);
    EXPECT_EQ(answer.get<msg::OperateResult>().dwParam, static_cast<int>(DiamondUse::revive));
}

TEST_F(Battles, PropsAreUsedUpOneByOne) {
    edit([](User& user) { user.resurgence = 1; });
    const auto use = [&] { return send(msg::ReqUseProp{msg::PropKind::revive}); };
    EXPECT_EQ(use().get<msg::OperateResult>().dwParam, static_cast<int>(msg::PropKind::revive));
    EXPECT_EQ(user().resurgence, 0);
    const Answer refused = use();
    EXPECT_EQ(refused.failure(), FailType::ITEM_LESS);
    EXPECT_EQ(refused.get<msg::OperateResult>().dwParam, static_cast<int>(msg::PropKind::revive));

    edit([](User& user) { user.collide = 1; });
    // An accepted charge brings no message at all, so its effect can only be read from the record;
    // with none left, the refusal is answered.
    EXPECT_TRUE(send(msg::UseCollideCounts{}).messages.empty()) << "a ram charge is not answered";
    EXPECT_EQ(user().collide, 0);
    EXPECT_FALSE(send(msg::UseCollideCounts{}).ok());
}

TEST_F(Battles, ARepeatedSweepClearsAsOftenAsTheEnergyPaysAndTellsWhatItBrought) {
    edit([&](User& user) {
        user.task[stage.id].star = {true, true, true};
        // Pays for three clears with a rest too small for a fourth: at a cost of 6 it is 21, of
        // which the entry takes 6 and two more clears take 12, leaving 3.
        user.energy.count = stage.consume * 3 + stage.consume / 2;
    });
    const int gold = user().money;
    ASSERT_TRUE(enter(stage.id).ok());
    msg::FightFinish sweep{
        .dwMission = stage.id, .dwScore = 3, .sweepType = msg::FightFinish::Sweep::repeated, .stars = {1, 1, 1}};
    // Needs no waiting time, because the stage already has its three stars.
    const Answer answer = send(sweep);
    ASSERT_TRUE(answer.ok());
    EXPECT_TRUE(answer.has<msg::SweepChapterResult>());
    EXPECT_EQ(user().task.at(stage.id).sweepCounts, 3) << "the entry and two more";
    EXPECT_GE(user().money, gold + 3 * PublicMethod::baseStarGold(stage, 3));
    EXPECT_FALSE(send(msg::OpenBoxInfo{0}).ok()) << "no chests after a repeated sweep";

    edit([&](User& user) { user.task[stage.id].star = {true, false, false}; });
    ASSERT_TRUE(enter(stage.id).ok());
    EXPECT_FALSE(send(sweep).ok()) << "only a three-starred stage is swept";
}

TEST_F(Battles, WithoutGoldAStationOpensOnlyWhenItsFirstLevelIsFree) {
    admin("clear 40");
    for (const PartKind part : kPartKinds) {
        // The hull is the one kind left out of the station checks.
        if (part == PartKind::hull) continue;
        const Station station = stationOf(part);
        edit([&](User& user) {
            // Locks the station again, since the command before the loop may have opened it.
            user.position[user.currBase][station] = false;
            user.money = 0;
        });
        const db::PartLevel* first = PublicMethod::getNextLvCond(user(), db, part, 1);
        ASSERT_NE(first, nullptr);
        // The answer is ignored, because success depends on the part; the lock is compared with
        // the price instead.
        send(msg::ReqPosInfo{user().currBase, static_cast<int>(station)});
        EXPECT_EQ(user().locks()[station], first->threshold == 0) << static_cast<int>(part);
    }
    EXPECT_FALSE(send(msg::ReqPosInfo{"mother_99", 2}).ok());
}

TEST_F(Battles, AStationOpensOnceForTheGoldOfItsFirstLevel) {
    admin("clear 40");
    edit([](User& user) { user.money = 100000; });
    for (const PartKind part : kPartKinds) {
        if (part == PartKind::hull) continue;
        const Station station = stationOf(part);
        edit([&](User& user) { user.position[user.currBase][station] = false; });
        const db::PartLevel& first = *PublicMethod::getNextLvCond(user(), db, part, 1);
        // Read anew for every part, because the 100000 are given only once and shrink with each
        // station opened.
        const int gold = user().money;
        send(msg::ReqPosInfo{user().currBase, static_cast<int>(station)});
        EXPECT_TRUE(user().locks()[station]) << static_cast<int>(part);
        EXPECT_EQ(user().money, gold - first.threshold);
        // The gold is there, so this refusal comes from the station being open already.
        EXPECT_FALSE(send(msg::ReqPosInfo{user().currBase, static_cast<int>(station)}).ok()) << "once";
    }
}

}  // namespace
}  // namespace ms::server
