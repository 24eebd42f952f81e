/*
 * Pins figures, texts and proportions of the game content, so that a retuning of the tables cannot
 * shift them unnoticed. The tests read the database that testDatabase() hands out and leave it
 * unchanged, so they can run in any order. Rows are found by key with at() or by number with
 * atId(), and nth() picks list entries counting from 1. The shop test turns each slot into one
 * line of text through slotGoods() and compares it with an expected line, partly built by
 * gearOfStar().
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "app/db/BulletRows.h"
#include "app/db/ElementRows.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShipRows.h"
#include "app/db/ShopRows.h"
#include "app/db/SkillRows.h"
#include "app/db/TextRows.h"
#include "engine/base/OneBased.h"
#include "support/Content.h"

namespace ms {
namespace {

using testing::ElementsAre;

// The generators interpolate between fixed points; these are the points that must survive any retuning.
TEST(Catalog, KeepsItsFixedValues) {
    const Database& database = testDatabase();
    const db::Gun& liubei = database.guns.atId(20010001);
    EXPECT_EQ(liubei.code, "liubei_101_1");
    // Entries 1 and 100 of each curve are its fixed ends. Gathering them in one array lets a
    // single failure show all four figures in the order attack, attack, defense, defense.
    EXPECT_THAT(
        (std::array{nth(liubei.atk, 1), nth(liubei.atk, 100), nth(liubei.defense, 1), nth(liubei.defense, 100)}),
        ElementsAre(64, 1180, 300, 7976));
    EXPECT_EQ(database.gunSkill.at(301001).chanceBullet.back().probability, 0.06);
    EXPECT_EQ(database.gunsTry.at(32).gunskillId, 304601);

    const db::MotherShip& ship = database.motherShip.at("mother_01");
    EXPECT_EQ(nth(ship.shipHp, 101), 47822);
    // The pairs sit on both sides of each step: the gate goes from 13 at level 10 to 20 at level
    // 11, and from 70 at level 70 to 80 at level 71. A lookup that is off by one entry therefore
    // fails here.
    for (const auto& [level, gate] : {std::pair{10, 13}, {11, 20}, {70, 70}, {71, 80}, {101, 80}}) {
        EXPECT_EQ(nth(ship.shipHpLv, level).gate, gate) << level;
    }
    const db::PlayData& levels = *database.playData;
    EXPECT_THAT((std::array{nth(levels.tankLimit, 2), nth(levels.tankLimit, 61), nth(levels.tankLimit, 101)}),
                ElementsAre(62, 120, 160));
    EXPECT_EQ(nth(levels.player, 101), 287929);

    EXPECT_THAT(database.equip.atId(70000001).atk, ElementsAre(34, 34, 41, 44, 48, 51, 54, 58, 61, 65, 68));
    // The id and the code are separate constants in the program, so this keeps both pointing at
    // one and the same row.
    EXPECT_EQ(database.material.atId(db::kShardId).code, db::kShardCode);
    EXPECT_EQ(database.material.atId(db::kArenaTokenId).code, db::kArenaTokenCode);
    EXPECT_EQ(nth(database.dayCheck, 15).dayReward, Reward::material("jl_huanggai", 1));
    EXPECT_EQ(database.carnival.at("zhan1").name, "过关斩将1");
    // The last argument is a projection: rows are counted by their type, whatever else they hold.
    EXPECT_EQ(std::ranges::count(database.giftRecharge, db::EventType::vipGift, &db::GiftRecharge::type), 5);
}

// Rows that the screens quote to the player, so a retuning must leave them as they stand.
TEST(Catalog, KeepsTheRowsThatItsScreensQuote) {
    const Database& database = testDatabase();
    EXPECT_EQ(database.equipChest.at(2002).explain, "召唤低级将魂\n必定获得1个精良装备\n有几率得到将令");
    EXPECT_EQ(database.equipChest.at(3001).explain, "召唤高级将魂\n有几率得到将令");
    EXPECT_EQ(database.noticeScreen.at(1).noticeFormat, "<font>%s</font>刚刚招募了<font>%s</font>!");
    EXPECT_THAT(database.gunSkill.at(301101).star, ElementsAre(1, 1, 1, 2, 2, 2, 4, 4, 4, 7, 7, 7, 11, 11, 11));

    // The guard tree is a chain: each of its first seven talents asks two points of the one before.
    for (int id = 1002; id <= 1007; ++id) {
        // Talent 1002 must ask for (1001, 2), 1003 for (1002, 2), and so on up to 1007.
        const auto& need = database.talent.atId(id).preTalent;
        // This has to stop the test, because the next line reads through need.
        ASSERT_TRUE(need) << id;
        EXPECT_EQ(std::pair(need->id, need->level), std::pair(id - 1, 2)) << id;
    }
    // The chain needs a root that can be learned without any other talent.
    EXPECT_FALSE(database.talent.atId(1001).preTalent);

    // One surname fills three of the 19 places, and so is drawn three times as often.
    const auto& surnames = database.lastName;
    // The three checks work together: 19 places with 17 different names leave two repeats, and a
    // name that occurs three times uses up both. So the other 16 names must each occur exactly
    // once.
    EXPECT_EQ(surnames.size(), 19);
    EXPECT_EQ(std::ranges::max(surnames | std::views::transform([&](const std::string& name) {
                                   return std::ranges::count(surnames, name);
                               })),
              3);
    EXPECT_EQ(std::set(surnames.begin(), surnames.end()).size(), 17);
}

// Walks the bullets and the generals and collects what they use in sets, so repeats do not count.
// A kind of bullet or an element that drops out of use makes a set smaller and fails the test.
TEST(Catalog, GeneralsUseEveryKindOfBulletAndEveryElement) {
    const Database& database = testDatabase();
    std::set<db::BulletKind> kinds;
    for (const db::BulletRow& bullet : database.bullets) {
        if (!bullet.isMonsterBullet()) kinds.insert(bullet.type);
    }
    // Calling monsters is for monsters.
    kinds.insert(db::BulletKind::zhaohuan_m);
    // Thirteen kinds have to come from the bullets that are not a monster's; the one inserted by
    // hand makes the fourteenth.
    EXPECT_EQ(kinds.size(), 14);

    std::set<std::string> elements;
    for (const db::Gun& gun : database.guns) {
        // The bullet is the one the general fires at its highest level. It must carry a buff
        // exactly when the general has an element, so neither may be changed without the other.
        const auto& buffs = database.bullets.at(gun.bulletAt(gun.max_lv)).buff;
        EXPECT_EQ(buffs.empty(), gun.property.empty()) << gun.code;
        elements.insert(gun.property);
    }
    // A std::set iterates in sorted order, which is why the expected names stand alphabetically.
    EXPECT_THAT(elements, ElementsAre("", "fire", "ice", "thunder", "wind"));
}

// Compares each grade with the next one. The attack gained by advancing must cover the old grade's
// bonus plus the attack of the equipment listed for that step.
TEST(Catalog, AdvancingAClassNeverLosesWhatTheEquipmentGave) {
    const Database& database = testDatabase();
    for (const db::Gun& gun : database.guns) {
        // Stops one short of the last grade, since the body reads grade + 1. With four colors it
        // compares 1 with 2, 2 with 3 and 3 with 4.
        for (int grade = 1; grade < std::ssize(gun.color); ++grade) {
            double worn = 0;
            for (const auto& item : nth(gun.advanced, grade)) worn += nth(database.equip.at(item.code).atk, 1);
            // If grade 1 gave 100 and its equipment 34, grade 2 would have to give at least 134;
            // an equal value passes.
            EXPECT_GE(nth(gun.addNature, grade + 1).atk, nth(gun.addNature, grade).atk + worn) << gun.code;
        }
    }
}

// Joins every family name with the star, as in "dao_w_3 gong_w_3 …". The result is compared as
// whole text, so the families must stand in the order of the shop's entries.
std::string gearOfStar(int star) {
    static constexpr std::array kFamilies{"dao_w",      "gong_w",     "tong_w",    "shan_w",    "xiu_w",     "fu_w",
                                          "zhang_w",    "zhujiang_a", "jiqiang_a", "paoshou_a", "zhukong_a", "xiufu_a",
                                          "zhujiang_h", "jiqiang_h",  "paoshou_h", "zhukong_h", "xiufu_h"};
    std::string codes;
    for (const char* family : kFamilies) codes += fmt::format("{}{}_{}", codes.empty() ? "" : " ", family, star);
    return codes;
}

/// "count× code code … @price": what each entry's drop row gives, in entry order.
std::string slotGoods(const Database& database, const std::vector<db::ShelfOffer>& slot) {
    std::string codes;
    // The first entry sets the count and the price that the others are held to, so the slot must
    // not be empty.
    const int count = database.dropData.at(slot.front().code).drop.front().reward.count;
    for (const db::ShelfOffer& offer : slot) {
        const std::vector<db::DropOutcome>& outcomes = database.dropData.at(offer.code).drop;
        // With exactly one outcome, front() and back() below are the same element, so the
        // threshold and the reward belong together.
        EXPECT_EQ(outcomes.size(), 1u) << offer.code;
        // A roll takes an outcome when it lies below the threshold, so a threshold of the full
        // kDropRoll leaves no roll without goods.
        EXPECT_EQ(outcomes.back().threshold, db::kDropRoll) << offer.code << " gives its goods for sure";
        EXPECT_EQ(offer.price, slot.front().price) << offer.code << " shares its slot's price";
        EXPECT_EQ(outcomes.front().reward.count, count) << offer.code << " gives as many as its slot's others";
        codes += (codes.empty() ? "" : " ") + outcomes.front().reward.code;
    }
    // Three pieces of one item at no price read "3× jh_3x_02 @0".
    return fmt::format("{}× {} @{}", count, codes, slot.front().price);
}

// The shelves' entries name drop rows; through them the slots offer these goods, all equally likely.
TEST(Catalog, ExchangeSlotsOfferTheirGoodsEvenly) {
    const std::string tokens1 =
        "jl_guanyu jl_zhangfei jl_zhaoyun jl_fazheng jl_huanggai jl_zhoutai jl_ganning jl_lvmeng jl_lusu jl_xuzhu "
        "jl_zhanghe jl_huaxiong";
    const std::string tokens2 =
        "jl_huangzhong jl_xushu jl_pangtong jl_taishici jl_luxun jl_zhangliao jl_xiahoudun jl_caopi jl_xunyu jl_jiaxu "
        "jl_dongzhuo";
    const std::string tokens3 =
        "jl_liubei jl_zhugeliang jl_sunquan jl_zhouyu jl_caocao jl_simayi jl_diaochan jl_sunce jl_lvbu jl_guojia";
    const Database& database = testDatabase();
    // Each shop is paired with its slots in page order. The order of goods inside a line matters
    // as well, because the lines are compared as text.
    const std::vector<std::pair<const db::StockedShop*, std::vector<std::string>>> pages = {
        {database.diamondShop.get(),
         {"3× jh_3x_02 @0", "5× yt_3x_02 @0", "1× " + gearOfStar(3) + " @0", "3× cl_xuantie cl_mingzhu cl_tiancansi @0",
          "5× " + tokens2 + " @0", "5× " + tokens3 + " @0"}},
        {database.goldShop.get(),
         {"5× jh_1x_02 @0", "4× cl_tiekuai cl_tongding cl_yingmu cl_cansi cl_wantie cl_jingshi cl_xiongpi @0",
          "5× qh_1x_02 @0", "5× yt_1x_02 @0", "1× " + gearOfStar(2) + " @0", "2× " + tokens1 + " @0"}},
        {database.pvpShop.get(),
         {"3× jh_2x_02 @100", "4× cl_bintie cl_manao cl_xipi @300", "5× " + tokens1 + " @500",
          "5× " + tokens2 + " @750", "5× " + tokens3 + " @1500", "1× " + gearOfStar(5) + " @3000"}},
    };
    for (const auto& [page, slots] : pages) {
        // The loop below indexes the page by the expected slots, so a different number has to end
        // the test here.
        ASSERT_EQ(page->exchange.size(), slots.size());
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            const std::vector<db::ShelfOffer>& offers = page->exchange[slot];
            EXPECT_EQ(slotGoods(database, offers), slots[slot]) << "slot " << slot + 1;
            // Each good's even part of the roll, usually not a whole number.
            const double share = static_cast<double>(db::kDropRoll) / static_cast<double>(offers.size());
            // Weights are running upper bounds, not single chances, so an offer's own part is its
            // weight minus the one before. Three goods on a roll of 100 could have the bounds 33,
            // 67 and 100, which gives parts of 33, 34 and 33; the tolerance of 1 allows for that
            // rounding.
            for (int below = 0; const db::ShelfOffer& offer : offers) {
                EXPECT_NEAR(offer.weight - below, share, 1) << offer.code;
                below = offer.weight;
            }
        }
    }
}

// A threshold is exclusive: with a bound of 1111, roll 1110 still takes jl_pangtong and 1111 goes
// to the next outcome. Roll 9999 takes the last outcome, and 10000 is past them all and yields a
// null pointer.
TEST(Rows, ADropTakesTheRollsBelowItsThreshold) {
    const auto& tokens = testDatabase().dropData.at("shuguo_jh").shown();
    EXPECT_EQ(db::outcomeOf(tokens, 1110)->code, "jl_pangtong");
    EXPECT_NE(db::outcomeOf(tokens, 1111)->code, "jl_pangtong");
    EXPECT_EQ(db::outcomeOf(tokens, 9999)->code, "jl_fazheng");
    EXPECT_EQ(db::outcomeOf(tokens, 10000), nullptr);
}

TEST(Rows, GatherTheirRewards) {
    const Database& database = testDatabase();
    // A row's separate reward fields come out as one list, whose order is checked too: experience
    // stands before goods here, and gold and diamonds before materials in the next check.
    EXPECT_THAT(database.tasks2.at(10011).rewards(),
                ElementsAre(Reward{RewardKind::playerExp, "", 120}, Reward::material("jh_1x_02", 3)));
    EXPECT_THAT(database.check.at(db::CheckBox::keyOf(1, 3)).rewards(),
                ElementsAre(Reward::gold(5000), Reward::diamond(10), Reward::material("jl_liubei", 2),
                            Reward::material("wj_01", 80)));
    // Here `diamonds` is what the player paid for, not a gift.
    const db::GiftRecharge tier{.type = db::EventType::firstOfTier, .diamonds = 300, .recharge = 50};
    // Only the 50 from recharge may appear; the 300 diamonds must not be given a second time.
    EXPECT_THAT(tier.rewards(), ElementsAre(Reward::diamond(50)));
    EXPECT_EQ(database.rewardOf("dao_w_1", 2), Reward::equipment("dao_w_1", 2));
    // An unknown code gives an empty result instead of an error, so callers have to test for it.
    EXPECT_EQ(database.rewardOf("nothing", 2), std::nullopt);
}

// Silence is a value of its own: a known sound without a file gives an empty path, while an
// unknown name throws. A misspelt name therefore cannot pass for a silent sound.
TEST(Rows, SoundsArePathsOrSilence) {
    const db::MusicData& music = *testDatabase().musicData;
    EXPECT_EQ(music.path("main", "mainBg"), "music/music/main.mp3");
    EXPECT_EQ(music.path("stage", "monster"), "");
    EXPECT_THROW(music.path("stage", "misspelt"), Error);
}

}  // namespace
}  // namespace ms
