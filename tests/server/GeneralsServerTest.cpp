/*
 * Recruits generals, raises their level, star, class and skills, and dresses them, checking after
 * each message what was spent and what was gained. Generals are recruited by the id of their
 * database row but are addressed afterwards by their index in the user's heros. Admin commands and
 * direct edits prepare the record, and skip lets time pass for the skill points. Refusals are
 * checked for side effects as well as for their failure code.
 */
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/Generals.h"
#include "app/rules/Bag.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr int kZhangfei = 1;  // the general that every player starts with
const std::array<std::string, 5> kFirstClassSet{"dao_w_1", "zhujiang_a_1", "zhujiang_h_1", "gong_w_1", "jiqiang_h_1"};

class GeneralsServer : public ServerTest {
protected:
    // Fetches the general from the current record at each call, so that two checks around a
    // request see the state before and after it.
    const Hero& zhangfei() { return user().heros.at(kZhangfei); }
    int held(const char* material) { return PublicMethod::getMaterialNum(user(), db, material); }
    int gunId(const char* code) { return db.guns.at(code).id; }

    /// Grants the five items of his first class advance and puts them on, in slot order.
    std::array<int, 5> wearFirstClassSet() {
        std::array<int, 5> indices{};
        for (int slot = 0; slot < 5; ++slot) {
            admin("grant " + kFirstClassSet[slot]);
            // Each grant adds its item at the back, so position n of the result holds the index of
            // the item for slot n. Callers rely on that order.
            indices[slot] = user().gunEquip.back().index;
        }
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(send(msg::EquipSave{{{kZhangfei, indices}}}).ok());
        return indices;
    }
};

TEST_F(GeneralsServer, RecruitingTakesTheTokensAndARefusalChangesNothing) {
    const int liubei = gunId("liubei_101_1");
    // Recruiting him costs 80 tokens, so 79 is one short. Three more make 82, and 2 are left after
    // the recruitment.
    admin("grant jl_liubei 79");
    EXPECT_EQ(send(msg::ReqCallHero{1, liubei}).failure(), FailType::HERO_TOKEN_LESS);
    EXPECT_EQ(user().heros.size(), 1u);
    EXPECT_EQ(held("jl_liubei"), 79);

    admin("grant jl_liubei 3");
    ASSERT_TRUE(send(msg::ReqCallHero{1, liubei}).ok());
    EXPECT_EQ(user().heros.size(), 2u);
    EXPECT_EQ(held("jl_liubei"), 2);
    // Only 2 tokens are left, yet the answer is that he exists already: ownership is checked ahead
    // of the price.
    EXPECT_EQ(send(msg::ReqCallHero{1, liubei}).failure(), FailType::HERO_IS_EXIST);
    // A general whose stage is not cleared waits for it, tokens or not.
    admin("grant jl_huangzhong 30");
    EXPECT_EQ(send(msg::ReqCallHero{1, gunId("huangzhong_101_1")}).failure(), FailType::HERO_TOKEN_LESS);
    EXPECT_EQ(send(msg::ReqCallHero{1, 12345}).failure(), FailType::HERO_ID_NOT_FOUND_IN_DB);
}

TEST_F(GeneralsServer, TheGeneralsThatTheFirstDrawsPromiseComeFreeAfterTheirDraw) {
    // Not drawn yet: they cost tokens like anyone else.
    EXPECT_EQ(send(msg::ReqCallHero{1, gunId("guanyu_101_1")}).failure(), FailType::HERO_TOKEN_LESS);
    constexpr int kGoldSingle = 2001;
    constexpr int kDiamondSingle = 3001;
    // No tokens are granted in this test. The two single draws are what makes the next two
    // recruitments free.
    ASSERT_TRUE(send(msg::DrawEquip{kGoldSingle, 1}).ok());
    ASSERT_TRUE(send(msg::DrawEquip{kDiamondSingle, 1}).ok());
    ASSERT_TRUE(send(msg::ReqCallHero{1, gunId("guanyu_101_1")}).ok());
    ASSERT_TRUE(send(msg::ReqCallHero{1, gunId("zhaoyun_101_1")}).ok());
    EXPECT_EQ(user().heros.size(), 3u);
}

TEST_F(GeneralsServer, SoulsRaiseALevelNoFurtherThanThePlayersOwn) {
    admin("level 3");
    admin("grant jh_2x_02 5");
    const Answer fed = send(msg::HeroUpgrade{kZhangfei, "jh_2x_02", 1});
    ASSERT_TRUE(fed.ok());
    // One soul carries him up to the player's level of 3 and stops there.
    EXPECT_EQ(zhangfei().lv, 3);
    EXPECT_EQ(fed.get<msg::ResHeroUpgrade>().sData.at(0).wLv, 3);
    EXPECT_EQ(held("jh_2x_02"), 4);

    // At the cap the soul is refused and kept, so the count below is still 4.
    EXPECT_EQ(send(msg::HeroUpgrade{kZhangfei, "jh_2x_02", 1}).failure(), FailType::HERO_LV_IS_MAX);
    // Lifts the cap, so that the next refusals come from the request itself: 9 souls where 4 are
    // held, then a material that is no soul.
    admin("level 10");
    EXPECT_EQ(send(msg::HeroUpgrade{kZhangfei, "jh_2x_02", 9}).failure(), FailType::ITEM_LESS);
    EXPECT_EQ(send(msg::HeroUpgrade{kZhangfei, "jl_zhangfei", 1}).failure(), FailType::ITEM_NOT_EXIST);
    EXPECT_EQ(held("jh_2x_02"), 4);
    EXPECT_EQ(zhangfei().lv, 3);
}

TEST_F(GeneralsServer, ABatchTakesOnlyTheSoulsThatItsCapLetsTheGeneralUse) {
    admin("level 3");
    admin("grant jh_1x_02 500");
    const int soulExp = db.material.at("jh_1x_02").exp;
    // The table counts from 0, so entry 2 belongs to level 3, the cap set above.
    const int full = db.guns.at(zhangfei().id).lvexp.at(2);
    // Divides rounding up, since a part of a soul cannot be fed. With 250 experience missing and
    // 100 a soul, (250 + 99) / 100 gives 3.
    const int needed = (full - zhangfei().exp + soulExp - 1) / soulExp;
    // Unless souls are left over, the test could not tell a capped batch from one that takes
    // everything.
    ASSERT_LT(needed, 500);
    const Answer fed = send(msg::HeroUpgrade{kZhangfei, "jh_1x_02", 500});
    ASSERT_TRUE(fed.ok());
    EXPECT_EQ(zhangfei().lv, 3);
    // What the last soul gives beyond the cap is lost, so the experience stands exactly at the
    // full mark.
    EXPECT_EQ(zhangfei().exp, full);
    EXPECT_EQ(fed.get<msg::ResHeroUpgrade>().sData.at(0).exp, full);
    EXPECT_EQ(held("jh_1x_02"), 500 - needed);
    EXPECT_EQ(send(msg::HeroUpgrade{kZhangfei, "jh_1x_02", 1}).failure(), FailType::HERO_LV_IS_MAX);
    EXPECT_EQ(held("jh_1x_02"), 500 - needed);
}

TEST_F(GeneralsServer, AStarCostsTheTokensOfTheStarHeHolds) {
    // The step from star 1 costs 20 tokens and leaves 10, too few for the next star.
    admin("grant jl_zhangfei 30");
    const int power = user().power;
    ASSERT_TRUE(send(msg::HeroUpgradeStar{kZhangfei}).ok());
    EXPECT_EQ(zhangfei().star, 2);
    EXPECT_EQ(held("jl_zhangfei"), 10);
    EXPECT_GT(user().power, power);
    EXPECT_EQ(send(msg::HeroUpgradeStar{kZhangfei}).failure(), FailType::ITEM_LESS);
    EXPECT_EQ(zhangfei().star, 2);
}

TEST_F(GeneralsServer, TheWearTableTakesEachOwnedItemOnceAndOnlyWhereItFits) {
    admin("grant dao_w_1");
    admin("grant gong_w_1");
    // The two grants are the only equipment in the bag and lie in the order in which they were
    // granted.
    const int sword = user().gunEquip.at(0).index;
    const int bow = user().gunEquip.at(1).index;
    const int power = user().power;

    struct Case {
        const char* what;
        std::vector<msg::HeroWear> table;
    };
    // The accepted table further down shows that the sword fits slot 0 and the bow slot 3, so each
    // of these differs from a valid table in its own way.
    const Case refused[] = {
        {"an item twice", {{kZhangfei, {sword, 0, 0, 0, 0}}, {kZhangfei, {0, 0, 0, 0, 0}}}},
        {"one item in two slots", {{kZhangfei, {sword, 0, 0, sword, 0}}}},
        {"an item where it does not fit", {{kZhangfei, {bow, 0, 0, 0, 0}}}},
        {"an item that is not owned", {{kZhangfei, {0, 0, 0, 999, 0}}}},
        {"a general who is not owned", {{7, {sword, 0, 0, 0, 0}}}},
    };
    for (const Case& each : refused) {
        EXPECT_FALSE(send(msg::EquipSave{each.table}).ok()) << each.what;
        // A refused table must be dropped whole: after every case the general still wears nothing.
        EXPECT_EQ(user().wornBy(kZhangfei), (WornItems{})) << each.what;
    }

    ASSERT_TRUE(send(msg::EquipSave{{{kZhangfei, {sword, 0, 0, bow, 0}}}}).ok());
    EXPECT_EQ(user().wornBy(kZhangfei), (WornItems{sword, 0, 0, bow, 0}));
    EXPECT_GT(user().power, power);
}

TEST_F(GeneralsServer, AClassAdvanceConsumesTheSetAndRefundsTheirStrengtheningTogether) {
    admin("set gold 10000");
    const std::array<int, 5> set = wearFirstClassSet();
    // Writes the strengthening straight into the record, 100 experience on one item and 300 on the
    // other, so the refund has a known base of 400.
    edit([&](User& player) {
        player.findItem(set[0])->intensifyLv = 1;
        player.findItem(set[0])->intensifyExp = 100;
        player.findItem(set[1])->intensifyLv = 1;
        player.findItem(set[1])->intensifyExp = 300;
    });
    const int refundsBefore = held("qh_1x_02");

    // The right five items with the first two swapped. The list has to follow the slots, and the
    // refusal must leave items and gold in place for the next request.
    EXPECT_EQ(send(msg::HeroUpgradeGrade{kZhangfei, {set[1], set[0], set[2], set[3], set[4]}}).failure(),
              FailType::CHECK_ITEM_NOT_PASS);
    ASSERT_TRUE(send(msg::HeroUpgradeGrade{kZhangfei, set}).ok());
    EXPECT_EQ(zhangfei().gradeIndex, 2);
    EXPECT_EQ(user().money, 10000 - 500);
    EXPECT_TRUE(user().gunEquip.empty());
    EXPECT_EQ(user().wornBy(kZhangfei), (WornItems{}));
    // Of the 400 experience 80 percent comes back, 320 in all. With 50 a unit each entry is cut to
    // 6, and two entries make 12. Refunding each item on its own would give 1 + 4 = 5.
    const int unit = db.material.at("qh_1x_02").strengThenCost->exp;
    // Each intensified item's entry is worked out from the experience of both.
    EXPECT_EQ(held("qh_1x_02") - refundsBefore, 2 * int(400 * 0.8 / unit));
    EXPECT_EQ(send(msg::HeroUpgradeGrade{kZhangfei, {}}).failure(), FailType::CHECK_ITEM_NOT_PASS);
}

TEST_F(GeneralsServer, SkillsCostPointsAndGoldAndThePointsComeBackWithTime) {
    admin("set gold 100000");
    const SkillLevel first = zhangfei().skills.at(0);
    ASSERT_EQ(first.skillLv, 1);
    const int points = user().skillPointNum;
    ASSERT_TRUE(send(msg::GunSkillUp{kZhangfei, first.skillID}).ok());
    EXPECT_EQ(zhangfei().skills.at(0).skillLv, 2);
    EXPECT_EQ(user().skillPointNum, points - 1);
    EXPECT_EQ(user().money, 100000 - 800);

    // The second skill exists but is still locked, whereas id 1 matches no skill, and each has its
    // own failure code.
    EXPECT_EQ(send(msg::GunSkillUp{kZhangfei, zhangfei().skills.at(1).skillID}).failure(), FailType::SKILL_NOT_UNLOCK);
    EXPECT_EQ(send(msg::GunSkillUp{kZhangfei, 1}).failure(), FailType::SKILL_ID_NOT_FOUND_IN_DB);

    // A point returns every 600 seconds. Two of them after the one spent make the total one higher
    // than at the start, and the extra second puts the clock past the boundary.
    skip(600 * 2 + 1);
    EXPECT_EQ(user().skillPointNum, points + 1);
}

// A pool that fills while the player is away must be settled by that catch-up, or the next one, even on a refused
// request, would start its countdown again.
TEST_F(GeneralsServer, APoolThatFillsWhileAwayIsSettledByThatCatchUp) {
    // The pool is one short of 20 with 30 seconds to go. The first absence fills it just on time,
    // and the second runs on for several more periods that must add nothing.
    for (const double away : {30.0, 600.0 * 3 + 7}) {
        edit([](User& user) {
            user.skillPointNum = 19;
            user.nextTime = 30;
        });
        skip(away);
        ASSERT_EQ(user().skillPointNum, 20);
        EXPECT_GT(user().nextTime, 0);
        // A copy of the whole record, so that a countdown restarted by the refused request shows
        // up even though the number of points is unchanged.
        const User settled = user();
        EXPECT_FALSE(send(Message(MsgID::RECV_SET_PROGRESS_STATUS, "")).ok());
        EXPECT_TRUE(user() == settled) << "after " << away << " s away";
    }
}

TEST_F(GeneralsServer, RefillingThePointsCostsDiamondsForEachMissingPoint) {
    admin("set diamond 10");
    // Counted before the purchase, as each missing point costs 15 diamonds. The test needs at
    // least one to be missing: then 10 diamonds are too few, while a full pool refuses the
    // purchase, as the last check shows.
    const int missing = 20 - user().skillPointNum;
    EXPECT_EQ(send(msg::ActiveSkill{}).failure(), FailType::DIAMOND_LESS);
    admin("set diamond 1000");
    ASSERT_TRUE(send(msg::ActiveSkill{}).ok());
    EXPECT_EQ(user().skillPointNum, 20);
    EXPECT_EQ(user().diamond, 1000 - missing * 15);
    EXPECT_FALSE(send(msg::ActiveSkill{}).ok());
}

}  // namespace
}  // namespace ms::server
