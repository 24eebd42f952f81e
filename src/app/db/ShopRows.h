#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/db/Reward.h"

namespace ms::db {

struct ShopPack {
    /// Yuan for a diamond pack, diamonds for a gold pack.
    int cost = 0;
    int value = 0;
    /// Percent; already part of `value`.
    int bonus = 0;
};

struct Shop {
    std::vector<ShopPack> diamond;
    std::vector<ShopPack> money;
};

enum class CardType { month = 1, week };

struct DiamondCard {
    CardType type = CardType::month;
    /// Yuan.
    int cost = 0;
    /// Diamonds a day.
    int value = 0;
};

struct OpenToBuy {
    bool openState = true;
};

/// Diamond prices.
struct MoneyData {
    /// Of the day's first, second, ... energy purchase.
    std::vector<int> energy;
    int doubleGold = 0;
    int rebirth = 0;
    int skillDefense = 0;
    int skillHurt = 0;
    int skillCollide = 0;
    int modifyName = 300;
};

enum class PropType { doubleDrop = 1, revive, ram };

struct CombatProp {
    int id = 0;
    std::string code;
    PropType type = PropType::doubleDrop;
    std::string name;
    std::string des;
    int limit = 0;
    /// The day's first purchases cost gold, the later ones diamonds.
    std::vector<int> buyGold;
    std::vector<int> buyDiamonds;
};

struct ShelfOffer {
    /// The drop row that gives the goods when the server fills the shelf.
    std::string code;
    /// In the page's currency, given by the arena page's slots; the server's terms price the others.
    int price = 0;
    /// Cumulative within the slot, up to 10000.
    int weight = 0;
};

/// A page of the exchange shop whose shelves the server fills.
struct StockedShop {
    /// Paid refreshes a day.
    int frequencyRefresh = 0;
    /// Their prices; a page has one of the two lists, and its last entry repeats.
    std::vector<int> diamondRefresh;
    std::vector<int> tokenRefresh;
    /// The hours at which the shelves are filled anew.
    std::vector<int> systemRefresh;
    /// What each of the six slots may hold.
    std::vector<std::vector<ShelfOffer>> exchange;
};

/// A slot of the first-recharge gift.
struct RechargeGift {
    std::string code;
    int id = 0;
    /// 1 to 5 is the upper row, 6 to 10 the lower.
    int place = 0;
    Reward reward;
};

/// The pages of the events hub.
enum class EventType {
    rechargeRebate = 1,
    vipGift,
    levelReward,
    mealEnergy,
    loginReward,
    growthFund,
    dailyDiscount,
    heroEvent,
    rechargeDays,
    rank1,
    rank2,
    rank3,
    limitedBuy,
    firstOfTier,
};

/// A level or a number of days, and what it gives.
struct Milestone {
    int goal = 0;
    std::vector<Reward> items;
};

struct HourSpan {
    int first = 0;
    int last = 0;
};

struct FundStep {
    int level = 0;
    int diamonds = 0;
};

struct OfferPrice {
    int full = 0;
    int current = 0;
};

struct RankSpan {
    int first = 0;
    std::optional<int> last;
};

/// One entry of an event page. A row fills the fields of its type; the numbers say which types use a field.
struct GiftRecharge {
    int id = 0;
    std::string code;
    EventType type = EventType::rechargeRebate;
    /// The tier; 3: the level; 4: lunch, dinner or night snack; 5: the days.
    int giftsLv = 0;

    int gold = 0;
    /// A reward, but for 14 the size of the tier.
    int diamonds = 0;
    /// Types 9 to 14 may hold equipment here too.
    std::vector<Reward> materials;
    std::vector<Reward> equips;

    /// 1, 8: recharged diamonds needed; 13: the price.
    int consume = 0;
    int vipLv = 0;                            ///< 2, 6
    std::optional<Milestone> playerLv;        ///< 3
    std::optional<HourSpan> energyTime;       ///< 4
    int energy = 0;                           ///< 4
    std::optional<Milestone> landDays;        ///< 5
    int growthFundPrice = 0;                  ///< 6
    std::vector<FundStep> growthFund;         ///< 6
    int recharge = 0;                         ///< 7: diamonds to recharge that day; 14: the extra diamonds
    std::optional<Milestone> equipsDiscount;  ///< 7
    std::optional<OfferPrice> equipsPrice;    ///< 7, 9
    int guns = 0;                             ///< 8: the general's id
    std::optional<Milestone> cumuDay;         ///< 9
    std::optional<RankSpan> rank;             ///< 10, 11, 12
    int buyType = 0;                          ///< 13: 1 limited per player, else for the whole server
    int rmb = 0;                              ///< 14: the tier's price in yuan

    /// All that claiming or buying the entry gives. A fund's steps and the hero event's general are not in it.
    std::vector<Reward> rewards() const;
    /// 13: whether the limit is each player's own, not the whole server's.
    bool isOwnLimit() const { return buyType == 1; }
};

/// One VIP level; the list starts at level 0.
struct Vip {
    std::string code;
    int vipLv = 0;
    /// The recharged diamonds that reach the level.
    int recharge = 0;
    std::string des;
    int crusadeReset = 1;
    int goldBuy = 0;

    bool openEnergy = false;
    int dayEnergy = 0;
    bool openDekaronReset = false;
    int dayDekaronReset = 0;
    int diamondDekaronReset = 0;
    int warehouseEquip = 0;
    int warehouseMaterial = 0;
    int giveEnergy = 0;
    int friendsNum = 0;
    double goldYield = 0;
    int endlessNum = 0;
    double endlessScore = 0;
    double endlessDebris = 0;
    double endlessGold = 0;
    int pvpNum = 0;
    double perfectGold = 0;
    double battleGold = 0;
    double chestTime = 0;
    int chestDiamonds = 0;
    double motherShipSkillCd = 0;
    int chestFreeNum = 0;
    bool openUpgrade = false;
    std::optional<int> unlockSystem;
};

struct MaterialStack {
    int id = 0;
    int count = 0;
};

/// A bundle that a gift code can stand for.
struct GiftBundle {
    int type = 0;
    int subtype = 0;
    int gold = 0;
    int diam = 0;
    int gas = 0;
    std::vector<MaterialStack> mate;
    /// Equipment ids.
    std::vector<int> equip;
};

}  // namespace ms::db
