/*
 * Turns the content for shops, recharging and VIP levels into typed rows and loads it into the
 * database. Two forms take more than a list of fields. A shelf offer is told apart by its length,
 * and a recharge gift must name exactly one reward among five possible fields. Elsewhere, an
 * absent optional field simply keeps the row's default.
 */
#include "app/db/Database.h"
#include "app/db/ServerRows.h"
#include "app/db/ShopRows.h"
#include "app/db/load/Loader.h"

namespace ms::db {

DB_ROW(ShopPack) {
    DB_NEED(cost, value);
    DB_MAY(bonus);
}

DB_ROW(Shop) {
    DB_NEED(diamond, money);
}

// The two names are the bounds of the accepted numbers, so an enumerator added outside them is
// refused until this line changes.
DB_ENUM(CardType, month, week)

DB_ROW(DiamondCard) {
    DB_NEED(type, cost, value);
}

DB_ROW(OpenToBuy) {
    DB_NEED(openState);
}

DB_ROW(MoneyData) {
    DB_NEED(energy, doubleGold, rebirth, skillDefense, skillHurt, skillCollide);
    DB_MAY(modifyName);
}

DB_ENUM(PropType, doubleDrop, ram)

DB_ROW(CombatProp) {
    // A table puts its key into a matching `code` or `id` before the row is read. Both are needed
    // here, so the record's own values have the last word.
    DB_NEED(id, code, type, name, des, limit, buyGold, buyDiamonds);
}

/// [drop code, weight], or [drop code, price, weight] where the slot carries its price.
void read(const Value& value, ShelfOffer& offer) {
    const auto& entries = value.expect(Value::Kind::list).items;
    // Two entries pass at once; any other length must be exactly 3 or the offer is refused. This
    // also guarantees that `front` and `back` below have something to return.
    if (entries.size() != 2) expectLength(value, 3);
    read(entries.front(), offer.code);
    // [code, 50, 3] gives a price of 50 and a weight of 3, while [code, 3] gives a weight of 3 and
    // leaves the price as it was. The weight is the last entry in both forms.
    if (entries.size() == 3) read(entries[1], offer.price);
    read(entries.back(), offer.weight);
}

DB_ROW(StockedShop) {
    DB_NEED(frequencyRefresh, systemRefresh, exchange);
    DB_MAY(diamondRefresh, tokenRefresh);
}

/// A slot names its one reward by the field of its kind.
DB_ROW(RechargeGift) {
    DB_NEED(code, id, place);
    // Optionals tell an absent reward from one of zero: a `rewardGold` of 0 counts as given, while
    // null leaves its optional empty and does not count.
    std::optional<ItemCount> equipment;
    std::optional<ItemCount> material;
    std::optional<int> diamonds;
    std::optional<int> gold;
    std::optional<int> energy;
    in.may("rewardEquipCode", equipment);
    in.may("rewardGoodsCode", material);
    in.may("rewardDiamond", diamonds);
    in.may("rewardGold", gold);
    in.may("rewardEnergy", energy);
    const int given =
        equipment.has_value() + material.has_value() + diamonds.has_value() + gold.has_value() + energy.has_value();
    // With exactly one reward given, only one of the assignments below runs, so their order does
    // not matter.
    if (given != 1) throw BadContent(fmt::format("gives {} rewards instead of one", given));
    // The field's name already settles the kind, so this works without a living `EquipmentCodes`,
    // unlike a reward read from [item, count].
    if (equipment) row.reward = Reward::equipment(equipment->code, equipment->count);
    if (material) row.reward = Reward::material(material->code, material->count);
    if (diamonds) row.reward = Reward::diamond(*diamonds);
    if (gold) row.reward = Reward::gold(*gold);
    if (energy) row.reward = Reward::energy(*energy);
}

DB_ENUM(EventType, rechargeRebate, firstOfTier)

DB_TUPLE(Milestone) {
    DB_NEED(goal, items);
}

DB_TUPLE(HourSpan) {
    DB_NEED(first, last);
}

DB_TUPLE(FundStep) {
    DB_NEED(level, diamonds);
}

DB_TUPLE(OfferPrice) {
    DB_NEED(full, current);
}

DB_TUPLE(RankSpan) {
    DB_NEED(first);
    DB_MAY(last);
}

DB_ROW(GiftRecharge) {
    DB_NEED(id, code, type, giftsLv);
    DB_MAY(gold, diamonds, materials, equips, consume, vipLv, playerLv, energyTime, energy, landDays);
    DB_MAY(growthFundPrice, growthFund, recharge, equipsDiscount, equipsPrice, guns, rank, buyType, rmb);
    // The key starts with a capital and the member does not, so the macro, which uses one name for
    // both, cannot read it.
    in.may("CumuDay", row.cumuDay);
}

DB_ROW(Vip) {
    DB_NEED(code, vipLv, recharge, des);
    DB_MAY(crusadeReset, goldBuy, openEnergy, dayEnergy, openDekaronReset, dayDekaronReset, diamondDekaronReset);
    DB_MAY(warehouseEquip, warehouseMaterial, giveEnergy, friendsNum, goldYield);
    DB_MAY(endlessNum, endlessScore, endlessDebris, endlessGold, pvpNum, perfectGold, battleGold);
    DB_MAY(chestTime, chestDiamonds, motherShipSkillCd, chestFreeNum, openUpgrade, unlockSystem);
}

DB_TUPLE(MaterialStack) {
    DB_NEED(id, count);
}

DB_ROW(GiftBundle) {
    DB_NEED(type, subtype);
    DB_MAY(gold, diam, gas, mate, equip);
}

DB_ROW(ServerTerms) {
    DB_NEED(cardDays, shelfPrices, dayLimits, storyAfter);
}

// The quoted name and the member can differ: `rechargeFirst` fills `rechargeGift`, and
// `giftExchange` fills `gift`.
void loadShopTables(const Loader& loader, Database& database) {
    loader.load("Shop", database.shop);
    loader.load("diamondCard", database.diamondCard);
    loader.load("openToBuy", database.openToBuy);
    loader.load("money", database.moneyData);
    loader.load("combatProps", database.combatProps);
    loader.load("diamondShop", database.diamondShop);
    loader.load("PVPshop", database.pvpShop);
    loader.load("goldShop", database.goldShop);
    loader.load("rechargeFirst", database.rechargeGift);
    loader.load("giftRecharge", database.giftRecharge);
    loader.load("vip", database.vip);
    loader.load("giftExchange", database.gift);
    loader.load("serverTerms", database.serverTerms);
}

}  // namespace ms::db
