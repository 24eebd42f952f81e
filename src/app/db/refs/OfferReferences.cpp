/*
 * Checks what the player is offered: shop shelves, recharge gifts, bundles, missions, daily
 * check-ins and carnival tasks, plus the stages that open functions. `checkOfferReferences` runs
 * the shops first, then missions, check-ins, the carnival and the function conditions, and
 * findings are recorded in that order. Rewards go through `namesReward`, while some other fields
 * count as references only for certain types of row.
 */
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/db/refs/Referrer.h"

namespace ms::db {
namespace {

// Mission types whose `tableCode` is a stage.
constexpr int kWonStage = 51;
constexpr int kWonEliteStage = 52;

void checkRewards(const Database& database, const Referrer& row, std::string_view field,
                  const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) row.namesReward(field, reward, database);
}

void checkShelves(References& references, std::string_view table, const StockedShop* shop) {
    if (!shop) return;
    // A shelf is labelled by its position, counting from 1: a bad offer in the third list is
    // reported for row 3. An empty shelf still takes a number, so the labels match the order in
    // the data.
    for (int slot = 1; const auto& offers : shop->exchange) {
        const Referrer row = references.row(table, slot++);
        // The code of an offer must be that of a drop group, not of an item.
        for (const ShelfOffer& offer : offers) row.names("exchange", offer.code, references.database.dropData);
    }
}

void checkShops(References& references) {
    const Database& database = references.database;
    checkShelves(references, "diamondShop", database.diamondShop.get());
    checkShelves(references, "PVPshop", database.pvpShop.get());
    checkShelves(references, "goldShop", database.goldShop.get());
    for (const RechargeGift& gift : database.rechargeGift) {
        references.row("rechargeFirst", gift.code).namesReward("reward", gift.reward, database);
    }
    for (const GiftRecharge& event : database.giftRecharge) {
        const Referrer row = references.row("giftRecharge", event.code);
        checkRewards(database, row, "reward", event.rewards());
        // `guns` is taken as a gun id only for a hero event; for other types its value is not
        // looked at.
        if (event.type == EventType::heroEvent) row.namesId("guns", event.guns, database.guns);
    }
    for (int position = 1; const GiftBundle& bundle : database.gift) {
        const Referrer row = references.row("giftExchange", position++);
        // Bundles give materials and equipment by numeric id, so the lookups go through `namesId`
        // and not through the codes.
        for (const MaterialStack& stack : bundle.mate) row.namesId("mate", stack.id, database.material);
        for (const int id : bundle.equip) row.namesId("equip", id, database.equip);
    }
}

void checkMission(const Database& database, const Referrer& row, const Mission& mission) {
    checkRewards(database, row, "reward", mission.rewards());
    row.mayName("dropEquipCode", mission.dropEquipCode, database.dropData);
    row.mayName("dropGoodsCode", mission.dropGoodsCode, database.dropData);
    // For other types `tableCode` is left unchecked, since it need not be a stage. It is matched
    // against the code of a stage, whereas a carnival task gives a stage id.
    if (mission.type == kWonStage || mission.type == kWonEliteStage) {
        row.names("tableCode", mission.tableCode, database.taskInfo);
    }
}

void checkCarnival(References& references) {
    const Database& database = references.database;
    for (const CarnivalTask& task : database.carnival) {
        const Referrer row = references.row("carnival", task.code);
        checkRewards(database, row, "reward", task.reward);
        // Only these two types have a stage as their target. The number comes from `target()`, but
        // a finding is reported under `carnivalNum`.
        if (task.type == CarnivalType::stage || task.type == CarnivalType::eliteStage) {
            row.namesId("carnivalNum", task.target(), database.taskInfo);
        }
    }
    for (const CarnivalDay& day : database.carnivalMain) {
        const Referrer row = references.row("carnivalMain", day.day);
        for (const auto& group : day.carnivalGroup) {
            // The check runs one way: a day must list existing tasks, but a task that no day lists
            // is not reported.
            for (const auto& code : group) row.names("carnivalGroup", code, database.carnival);
        }
    }
}

}  // namespace

void checkOfferReferences(References& references) {
    const Database& database = references.database;
    checkShops(references);
    for (const Mission& mission : database.tasks2)
        checkMission(database, references.row("Mission", mission.id), mission);
    for (const DayCheck& day : database.dayCheck) {
        references.row("dayCheck", day.dayCheckID).namesReward("dayReward", day.dayReward, database);
    }
    for (const CheckBox& box : database.check) {
        checkRewards(database, references.row("check", box.id), "reward", box.rewards());
    }
    checkCarnival(references);
    for (const OpenFunctionCond& feature : database.openFunctionCond) {
        references.row("function", feature.code).namesId("task", feature.task, database.taskInfo);
    }
}

}  // namespace ms::db
