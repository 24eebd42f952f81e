/*
 * Sells, intensifies, advances and synthesises equipment by sending messages as the logged-in
 * player, then compares the failure code of the answer and the user record with exact figures.
 * Admin commands set the stage first, granting items or fixing the gold, so that a balance can be
 * checked to the last coin. Refused requests run against the same record as the accepted ones, so
 * a refusal that took something would upset the later counts.
 */
#include "app/db/ItemRows.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/Generals.h"
#include "app/rules/Bag.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr int kZhangfei = 1;
constexpr int kWhetstone = 50300001;  // 50 exp and 100 gold a unit

class ForgeServer : public ServerTest {
protected:
    int held(const char* material) { return PublicMethod::getMaterialNum(user(), db, material); }
    // Reads the index from the back of gunEquip, where a newly granted item lands. The code has to
    // name a piece of equipment: materials are kept in their own stacks, so granting one would
    // give back the index of some older item.
    int grantItem(const std::string& code) {
        admin("grant " + code);
        return user().gunEquip.back().index;
    }
    // Sends a whole row of slots in which 0 means empty. A failed ASSERT here leaves only this
    // helper, and the calling test runs on.
    void wear(int slot, int itemIndex) {
        WornItems slots{};
        slots[slot] = itemIndex;
        ASSERT_TRUE(send(msg::EquipSave{{{kZhangfei, slots}}}).ok());
    }
    // Looks the item up again at each call, so it shows the record after the latest request. The
    // index must belong to an item still held, as findItem gives null for one that is gone.
    const EquipItem& item(int index) { return *user().findItem(index); }
};

TEST_F(ForgeServer, SalesPayTheUnitPriceAndRefuseWornItemsOrMissingCounts) {
    const int worn = grantItem("dao_w_1");
    const int spare = grantItem("dao_w_1");
    wear(0, worn);
    // Starting from zero makes the balance below equal to the income from sales.
    admin("set gold 0");
    // The spare could be sold alone, but the worn sword beside it refuses the whole list. Both are
    // still there at the size check.
    EXPECT_EQ(send(msg::SellEquip{{spare, worn}}).failure(), FailType::EQUIP_IS_NOT_UNLOAD);
    EXPECT_EQ(send(msg::SellEquip{{spare, spare}}).failure(), FailType::SELL_ITEM_NUMS_LESS);
    EXPECT_EQ(send(msg::SellEquip{{}}).failure(), FailType::SELL_ITEM_BAG_IS_NULL);
    EXPECT_EQ(user().gunEquip.size(), 2u);
    ASSERT_TRUE(send(msg::SellEquip{{spare}}).ok());
    EXPECT_EQ(user().money, 22);
    EXPECT_EQ(user().findItem(spare), nullptr);

    admin("grant cl_tiekuai 25");
    const int tiekuai = db.material.at("cl_tiekuai").id;
    // Two entries for one stack ask for more than there is.
    EXPECT_EQ(send(msg::SellItem{{{tiekuai, 25}, {tiekuai, 25}}}).failure(), FailType::SELL_ITEM_NUMS_LESS);
    EXPECT_EQ(send(msg::SellItem{{{12345, 1}}}).failure(), FailType::ITEM_NOT_EXIST);
    EXPECT_EQ(held("cl_tiekuai"), 25);
    ASSERT_TRUE(send(msg::SellItem{{{tiekuai, 25}}}).ok());
    EXPECT_EQ(held("cl_tiekuai"), 0);
    EXPECT_EQ(user().money, 22 + 250);
}

// An index taken from the number of stacks would fail here: with two stacks and the first sold,
// the third would receive the index that the second still has.
TEST_F(ForgeServer, StackIndexesStayUniqueAfterAStackIsSold) {
    admin("grant cl_tiekuai 5");
    admin("grant cl_tongding 5");
    ASSERT_TRUE(send(msg::SellItem{{{db.material.at("cl_tiekuai").id, 5}}}).ok());
    admin("grant cl_yingmu 5");
    std::set<int> indexes;
    for (const MaterialStack& stack : user().material) EXPECT_TRUE(indexes.insert(stack.index).second);
}

TEST_F(ForgeServer, IntensifyingTakesTheFedUnitsAndTheirGoldAndRaisesPower) {
    const int sword = grantItem("dao_w_1");
    // The sword goes on before the power is read, so the rise checked later comes from
    // intensifying and not from wearing it.
    wear(0, sword);
    admin("grant qh_1x_02 10");
    admin("set gold 1000");
    const int power = user().power;
    // An entry is "id:count". Five units give 5 * 50 = 250 experience and cost 5 * 100 = 500 gold.
    const std::string feed = std::to_string(kWhetstone) + ":5";
    ASSERT_TRUE(send(msg::RecvGetIntensifyLv{sword, {feed}}).ok());
    EXPECT_EQ(item(sword).intensifyExp, 250);
    EXPECT_EQ(item(sword).intensifyLv, 2);
    EXPECT_EQ(held("qh_1x_02"), 5);
    EXPECT_EQ(user().money, 500);
    EXPECT_GT(user().power, power);

    // Five units are left, so 6 is one too many, and a count of 0 gets the same answer. The last
    // material is known to the database but cannot be fed.
    const struct {
        std::string entry;
        FailType failure;
    } refused[] = {
        {std::to_string(kWhetstone) + ":6", FailType::ITEM_LESS},
        {std::to_string(kWhetstone) + ":-1", FailType::SYSTEM_ERROR},
        {"50300001", FailType::SYSTEM_ERROR},
        {"abc:1", FailType::SYSTEM_ERROR},
        {std::to_string(db.material.at("jl_zhangfei").id) + ":1", FailType::ITEM_NOT_EXIST},
        {std::to_string(kWhetstone) + ":0", FailType::ITEM_LESS},
    };
    for (const auto& [entry, failure] : refused) {
        EXPECT_EQ(send(msg::RecvGetIntensifyLv{sword, {entry}}).failure(), failure) << entry;
    }
    // One gold short of the 500 that the five units cost, so only the gold can refuse.
    admin("set gold 499");
    EXPECT_EQ(send(msg::RecvGetIntensifyLv{sword, {feed}}).failure(), FailType::GOLD_OR_DIAMOND_LESS);
    EXPECT_EQ(held("qh_1x_02"), 5);
    EXPECT_EQ(item(sword).intensifyExp, 250);
}

TEST_F(ForgeServer, AdvancingNeedsTheClassAndEveryIngredientAndKeepsTheIndex) {
    const int sword = grantItem("dao_w_1");
    wear(0, sword);
    admin("grant cl_jtk 2");
    admin("grant cl_qy 1");
    admin("set gold 10000");
    // Ingredients and gold are already in place, which leaves the general's class as the reason
    // for the refusal.
    EXPECT_EQ(send(msg::EquipUpgrade{sword}).failure(), FailType::CHECK_ITEM_NOT_PASS);
    edit([](User& user) { user.findHero(kZhangfei)->gradeIndex = 3; });
    // The advance costs 880, so this is one gold short.
    admin("set gold 879");
    EXPECT_EQ(send(msg::EquipUpgrade{sword}).failure(), FailType::GOLD_OR_DIAMOND_LESS);
    EXPECT_EQ(held("cl_jtk"), 2);
    admin("set gold 880");
    const Answer advanced = send(msg::EquipUpgrade{sword});
    ASSERT_TRUE(advanced.ok());
    EXPECT_EQ(item(sword).equipCode, "dao_w_2");
    EXPECT_EQ(advanced.get<msg::EquipUpgradeResult>().sEquipData.id, db.equip.at("dao_w_2").id);
    // The advanced sword keeps its index, so the slot that refers to it stays valid.
    EXPECT_EQ(user().wornBy(kZhangfei)[0], sword);
    EXPECT_EQ(held("cl_jtk"), 0);
    EXPECT_EQ(user().money, 0);
    // Gold is at 0 as well, yet the answer names the item check, not the gold.
    EXPECT_EQ(send(msg::EquipUpgrade{sword}).failure(), FailType::CHECK_ITEM_NOT_PASS);
}

TEST_F(ForgeServer, SynthesisComparesEachCountAndPushesTheItemAheadOfItsAcknowledgement) {
    admin("grant cl_tiekuai 2");
    admin("grant cl_tongding 1");
    admin("set gold 220");
    // One piece of iron is not the three that the sword needs.
    EXPECT_EQ(send(msg::ReqEquipSynthesis{1, "dao_w_1"}).failure(), FailType::ITEM_LESS);
    admin("grant cl_tiekuai 1");
    EXPECT_EQ(send(msg::ReqEquipSynthesis{1, "no_such"}).failure(), FailType::EQUIP_CODE_NOT_EXIST);
    const Answer made = send(msg::ReqEquipSynthesis{1, "dao_w_1"});
    ASSERT_TRUE(made.ok());
    const std::vector<MsgID> ids = made.ids();
    const auto pushed = std::ranges::find(ids, MsgID::EQUIP_INFO);
    ASSERT_NE(pushed, ids.end());
    // The client must hold the new item before it is told that the request succeeded.
    EXPECT_LT(pushed - ids.begin(), std::ranges::find(ids, MsgID::OPERATE_RESULT) - ids.begin());
    EXPECT_EQ(user().gunEquip.back().equipCode, "dao_w_1");
    EXPECT_EQ(held("cl_tiekuai"), 0);
    EXPECT_EQ(user().money, 0);
    EXPECT_EQ(send(msg::ReqEquipSynthesis{1, "dao_w_1"}).failure(), FailType::ITEM_LESS);

    // The item is still there after a restart, so it was stored and not just held in memory.
    const Answer again = restart();
    EXPECT_EQ(user().gunEquip.size(), 1u);
}

}  // namespace
}  // namespace ms::server
