/*
 * Holds what the player is offered to two rules: it gives something, and what it needs elsewhere
 * is there. checkOffers runs the shops, missions, sign-in, carnival and player tables in turn, and
 * none of them depends on an earlier one. Reward lists go through checkRewards to checkAmount,
 * which the item checks define. Shelf prices, card days and buying limits are not in the shop
 * tables themselves but in database.serverTerms, so several checks compare the two sides.
 */
#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ServerRows.h"
#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "check-content/Checks.h"

namespace ms::check {
namespace {

constexpr std::size_t kDaysOfALeapYear = 366;
constexpr int kMonths = 12;
constexpr int kBoxesAMonth = 5;

// An empty list passes; only the rewards that are listed must give something.
void checkRewards(const RowCheck& row, const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) checkAmount(row, "reward", reward);
}

/// The server fills a shelf with what the entry's drop row gives, so a row that may give nothing leaves it empty.
void checkShelfGoods(const Database& database, const RowCheck& row, const db::ShelfOffer& offer) {
    // A drop row that does not exist is reported here, and the return keeps at() from being asked
    // for it.
    if (!row.names("exchange", offer.code, database.dropData)) return;
    const std::vector<db::DropOutcome>& outcomes = database.dropData.at(offer.code).drop;
    // Thresholds are running totals, so the last one tells how much of the roll is covered. If it
    // lies below kDropRoll, a roll above it gives nothing. The emptiness test must come before
    // back().
    row.expect(!outcomes.empty() && outcomes.back().threshold == db::kDropRoll, "exchange", "{} may give nothing",
               offer.code);
}

/// A slot whose entries give no price is priced by the server's terms, so that nothing is sold for nothing.
void checkShelves(const Database& database, Report& report, const std::string& file, const db::StockedShop& shop) {
    const auto& prices = database.serverTerms->shelfPrices;
    // The file name is also the key into shelfPrices, so changing the label that checkShops passes
    // would lose the shop's prices.
    const auto priced = prices.find(file);
    for (int slot = 1; const auto& offers : shop.exchange) {
        const RowCheck row = report.row(file, slot);
        // Weights are running totals as well: unless the last reaches kDropRoll, some rolls choose
        // no entry.
        row.expect(!offers.empty() && offers.back().weight == db::kDropRoll, "exchange", "may stay empty");
        for (const db::ShelfOffer& offer : offers) {
            checkShelfGoods(database, row, offer);
            // The entry's own price comes first, then the server's price for the slot. Slots count
            // from 1 and the list from 0, so slot 2 reads index 1. With only 2 prices listed, slot
            // 3 fails the size test, which has to stand before the indexing.
            const bool hasPrice = offer.price > 0 || (priced != prices.end() && slot <= std::ssize(priced->second) &&
                                                      priced->second[static_cast<std::size_t>(slot - 1)] > 0);
            row.expect(hasPrice, "exchange", "has no price, nor one in serverTerms.shelfPrices");
        }
        ++slot;
    }
}

/// What the server's terms must hold for the cards and the limited buys that the tables list.
void checkServerTerms(const Database& database, Report& report) {
    const db::ServerTerms& terms = *database.serverTerms;
    for (const auto& card : database.diamondCard) {
        // The card's type, as a number, is both the key and the row's label. A card listed with 0
        // days is reported just like one that is not listed.
        const auto days = terms.cardDays.find(static_cast<int>(card.type));
        report.row("diamondCard", static_cast<int>(card.type))
            .expect(days != terms.cardDays.end() && days->second > 0, "type", "has no days in serverTerms.cardDays");
    }
    for (const auto& event : database.giftRecharge) {
        // Other kinds of event need no limit.
        if (event.type != db::EventType::limitedBuy) continue;
        // Limits are keyed by the event's id, while the report names the row by its code; the two
        // are not interchangeable.
        const auto limit = terms.dayLimits.find(event.id);
        report.row("giftRecharge", event.code)
            .expect(limit != terms.dayLimits.end() && limit->second > 0, "id", "has no limit in serverTerms.dayLimits");
    }
    // Both sides of the pair, the mission and the one it follows, must be in the mission table.
    for (const auto& [mission, before] : terms.storyAfter) {
        const RowCheck row = report.row("serverTerms", mission);
        row.names("storyAfter", mission, database.tasks2);
        row.names("storyAfter", before, database.tasks2);
    }
}

void checkShops(const Database& database, Report& report) {
    checkShelves(database, report, "diamondShop", *database.diamondShop);
    checkShelves(database, report, "PVPshop", *database.pvpShop);
    checkShelves(database, report, "goldShop", *database.goldShop);
    checkServerTerms(database, report);
    // A finished purchase finds its pack by the price.
    for (const auto& pack : database.shop->diamond) report.row("Shop", pack.value).uniqueId("pack", pack.cost, "cost");
    for (const auto& gift : database.rechargeGift) {
        const RowCheck row = report.row("rechargeFirst", gift.code);
        // Two gifts may not claim the same place.
        row.uniqueId("gift slot", gift.place, "place");
        checkAmount(row, "reward", gift.reward);
    }
    for (const auto& event : database.giftRecharge) {
        const RowCheck row = report.row("giftRecharge", event.code);
        row.uniqueId("event", event.id);
        checkRewards(row, event.rewards());
    }
    for (const auto& level : database.vip) {
        // Each purchase of the day needs its own price: with 6 prices, a dayEnergy of 6 passes and
        // 7 is reported.
        report.row("vip", level.code)
            .expect(level.dayEnergy <= std::ssize(database.moneyData->energy), "dayEnergy", "outruns the price list");
    }
}

void checkMission(const RowCheck& row, const db::Mission& mission) {
    row.uniqueId("mission", mission.id);
    checkRewards(row, mission.rewards());
}

void checkSignIn(const Database& database, Report& report) {
    // The table must also cover the leap day, so 365 rows are not enough.
    report.row("dayCheck", "all").length("days", database.dayCheck, kDaysOfALeapYear);
    for (const auto& day : database.dayCheck) {
        const RowCheck row = report.row("dayCheck", day.dayCheckID);
        row.uniqueId("day", day.dayCheckID, "dayCheckID");
        checkAmount(row, "dayReward", day.dayReward);
        // The badge is looked for only when the value is set; 3 asks for data/sign/vip3.png.
        if (day.rewardDoubleVip)
            row.resource("rewardDoubleVip", "data/sign/vip", std::to_string(*day.rewardDoubleVip), ".png");
        if (day.rewardDouble) row.resource("rewardDouble", "data/sign/vip", std::to_string(*day.rewardDouble), ".png");
    }
    // Walks the calendar rather than the table, since a missing box could not be noticed by going
    // through the rows that exist. This makes 12 x 5 = 60 keys.
    for (int month = 1; month <= kMonths; ++month) {
        for (int box = 1; box <= kBoxesAMonth; ++box) {
            const int key = db::CheckBox::keyOf(month, box);
            const RowCheck row = report.row("check", key);
            // names() reports a missing key and returns false, so at() is called only for a box
            // that exists.
            if (row.names("id", key, database.check)) checkRewards(row, database.check.at(key).rewards());
        }
    }
}

void checkCarnival(const Database& database, Report& report) {
    for (const auto& task : database.carnival) {
        const RowCheck row = report.row("carnival", task.code);
        checkRewards(row, task.reward);
        row.expect(task.carnivalNum.size() == 1 || task.carnivalNum.size() == 2, "carnivalNum", "needs 1 or 2 entries");
    }
    for (const auto& day : database.carnivalMain) {
        const RowCheck row = report.row("carnivalMain", day.day);
        for (const auto& group : day.carnivalGroup) {
            row.notEmpty("carnivalGroup", group);
        }
    }
}

void checkPlayerTables(const Database& database, Report& report) {
    const db::PlayData& levels = *database.playData;
    const RowCheck lists = report.row("player", "all");
    // One tankLimit for each row of the level table.
    lists.length("tankLimit", levels.tankLimit, levels.player.size());
    // Equal totals are allowed; the experience checks step over such levels to the next one that
    // needs more.
    lists.expect(std::ranges::is_sorted(levels.player), "player", "falls");
    // The briefing reads the sweep's row by its place, so the rows stand in the order of their codes.
    for (int place = 1; const auto& feature : database.openFunctionCond) {
        const RowCheck row = report.row("function", feature.code);
        row.uniqueId("function", feature.type, "type");
        // The place rises whether or not the row passes, so one wrong code does not upset the rows
        // after it: codes 1, 5, 3 give a single fault, at the second row.
        row.expect(feature.code == place++, "code", "must be the row's place");
    }
}

}  // namespace

void checkOffers(const Database& database, Report& report) {
    checkShops(database, report);
    for (const auto& mission : database.tasks2) checkMission(report.row("Mission", mission.id), mission);
    checkSignIn(database, report);
    checkCarnival(database, report);
    checkPlayerTables(database, report);
}

}  // namespace ms::check
