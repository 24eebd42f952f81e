/*
 * Damages a fresh copy of the real content in one place at a time and expects the matching check
 * to report exactly that place. Each case pairs a check with a change and with the full text of
 * the fault, and `faultsAfter` copies the database, applies the change, runs the check and returns
 * the lines. The helpers at the top wrap a change to one kind of data, so that a case states only
 * what it breaks. As every case starts from a new copy, their order does not matter.
 */
#include "app/db/BulletRows.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/Kinds.h"
#include "app/db/MissionRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/ServerRows.h"
#include "app/db/ShipRows.h"
#include "app/db/ShopRows.h"
#include "app/db/TextRows.h"
#include "content/Breaking.h"

namespace ms {
namespace {

// The terms are held through a shared pointer to const, so a copied database still shares them
// with the original. They are therefore copied, changed and put back under a new pointer, and the
// test database keeps its own.
std::function<void(Database&)> withTerms(std::function<void(db::ServerTerms&)> change) {
    return [=](Database& database) {
        db::ServerTerms terms = *database.serverTerms;
        change(terms);
        database.serverTerms = std::make_shared<const db::ServerTerms>(std::move(terms));
    };
}

/// Changes the first entry of the arena page's first slot.
std::function<void(Database&)> inShelf(std::function<void(db::ShelfOffer&)> change) {
    // The shop is shared in the same way and replaced as a whole. The first slot must have at
    // least one entry.
    return [=](Database& database) {
        db::StockedShop shop = *database.pvpShop;
        change(shop.exchange.front().front());
        database.pvpShop = std::make_shared<const db::StockedShop>(std::move(shop));
    };
}

TEST(CatalogChecks, NameTheFileRowAndFieldOfEachFault) {
    // `damage` gets the copied database, and `fault` is the whole line expected: the table, the
    // row and field, then what is wrong.
    struct Case {
        Check check;
        std::function<void(Database&)> damage;
        const char* fault;
    };
    // Takes a change to a single gun and returns the damage to a whole database. The change is
    // captured by value, because it runs only later, inside the loop.
    const auto inGun = [](auto change) { return [=](Database& db) { changeRow(db.guns, "guanyu_101_1", change); }; };
    const auto inBullet = [](auto change) {
        return [=](Database& db) { changeRow(db.bullets, "guanyu_b_1", change); };
    };
    const Case cases[] = {
        {check::checkGenerals, inGun([](db::Gun& gun) { gun.attackSound = "lost.wav"; }),
         "Guns: guanyu_101_1.attackSound: no resource music/sound/fight/lost.wav"},
        {check::checkGenerals, inGun([](db::Gun& gun) { gun.faction = static_cast<SeatKind>(9); }),
         "Guns: guanyu_101_1.faction: no resource data/enlist/heroInfo9.png"},
        {check::checkGenerals, inGun([](db::Gun& gun) {
             // The two numbers go into the picture's name, so {6, 1} asks for frame6_1.png.
             gun.color[2] = {6, 1};
         }),
         "Guns: guanyu_101_1.color: no resource data/common/frame6_1.png"},
        {check::checkGenerals, inGun([](db::Gun& gun) { gun.id = 20010001; }),
         "Guns: guanyu_101_1.id: 20010001 already belongs to liubei_101_1"},
        {check::checkGenerals, inGun([](db::Gun& gun) { gun.atk.pop_back(); }),
         "Guns: guanyu_101_1.atk: has 99 entries instead of 100"},
        {check::checkSupply, inGun([](db::Gun& gun) { gun.material[0].code = "ws_01"; }),
         "Guns: guanyu_101_1.material: no stage gives ws_01"},
        {check::checkBullets, inBullet([](db::BulletRow& row) { row.special.splitBullet = row.code; }),
         "Bullets: guanyu_b_1.Special: releases bullets without end"},
        {check::checkBullets, inBullet([](db::BulletRow& row) { row.type = db::BulletKind::huixuan; }),
         "Bullets: guanyu_b_1.Special: lacks settings that the bullet's type needs"},
        {check::checkShips,
         [](Database& db) {
             // The row is removed by building the table anew from all the others.
             db::Table<db::MotherShipSkill> kept;
             // The new table needs the old name, since the expected fault speaks of
             // MotherShipSkill.
             kept.setName(db.motherShipSkill.name());
             for (const auto& row : db.motherShipSkill) {
                 if (row.code != "Endless") kept.put(row.code, row);
             }
             db.motherShipSkill = std::move(kept);
         },
         "MotherShipSkill: Endless.key: MotherShipSkill has no row Endless"},
        {check::checkShips,
         [](Database& db) { changeRow(db.motherShip, "mother_02", [](auto& ship) { ship.equipCon = "gun01"; }); },
         "MotherShip: mother_02.equipCon: gun01 is another kind of station"},
        {check::checkItems, [](Database& db) { changeRow(db.material, "wj_01", [](auto& row) { row.id = 70000001; }); },
         "Material: wj_01.id: 70000001 already belongs to dao_w_1"},
        {check::checkItems, [](Database& db) { changeRow(db.material, "wj_01", [](auto& row) { row.color = 9; }); },
         "Material: wj_01.color: no resource data/common/equipBg9.png"},
        {check::checkItems,
         [](Database& db) { changeRow(db.dropData, "shuguo_jh", [](auto& row) { row.drop[1].threshold = 5; }); },
         "drop: shuguo_jh.drop: thresholds must rise to at most 10000"},
        {check::checkOffers, [](Database& db) { std::swap(db.openFunctionCond[0], db.openFunctionCond[1]); },
         "function: 2.code: must be the row's place"},
        {check::checkOffers, [](Database& db) { db.vip[2].dayEnergy = 7; },
         "vip: vip02.dayEnergy: outruns the price list"},
        {check::checkOffers, [](Database& db) { db.dayCheck[0].rewardDoubleVip = 12; },
         "dayCheck: 90101.rewardDoubleVip: no resource data/sign/vip12.png"},
        // Goods are never sold for nothing, nor a card or a limited buy left without its terms.
        {check::checkOffers, withTerms([](db::ServerTerms& terms) { terms.shelfPrices.erase("goldShop"); }),
         "goldShop: 1.exchange: has no price, nor one in serverTerms.shelfPrices"},
        // A shelf's entry draws its goods from the drop row it names.
        {check::checkOffers, inShelf([](db::ShelfOffer& offer) { offer.code = "lost"; }),
         "PVPshop: 1.exchange: drop has no row lost"},
        {check::checkOffers, inShelf([](db::ShelfOffer& offer) { offer.code = "dl301"; }),
         "PVPshop: 1.exchange: dl301 may give nothing"},
        {check::checkOffers, withTerms([](db::ServerTerms& terms) { terms.cardDays.erase(2); }),
         "diamondCard: 2.type: has no days in serverTerms.cardDays"},
        {check::checkOffers, withTerms([](db::ServerTerms& terms) { terms.dayLimits.erase(13001); }),
         "giftRecharge: limited01.id: has no limit in serverTerms.dayLimits"},
    };
    // One change may bring further faults, so the expected line has only to be among those
    // reported, but it must match in full. A failing case does not stop the ones after it.
    for (const Case& each : cases) EXPECT_THAT(faultsAfter(each.check, each.damage), testing::Contains(each.fault));
}

}  // namespace
}  // namespace ms
