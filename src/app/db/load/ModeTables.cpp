/*
 * Reads the tables of the separate game modes, such as endless, arena and crusade. Arena and
 * crusade stages share one helper for their common duel rules, and rewards that depend on the
 * outcome use another that builds the field names. Several rows reshape what they read: numbered
 * bands become a list, and short arrays are spread over named fields.
 */
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/load/Loader.h"
#include "app/db/load/ScriptFields.h"

namespace ms::db {

namespace {

void readDuelRules(Fields& in, DuelRules& row) {
    DB_NEED(time);
    DB_MAY(map, ratio, callAtk, callHp, callrepair);
}

// The digit gives the outcome: for the stem `rewardGold`, the field `rewardGold2` holds the loss.
void readByOutcome(Fields& in, const std::string& stem, ByOutcome& row) {
    in.need(stem + "1", row.win);
    in.need(stem + "2", row.loss);
    in.need(stem + "3", row.draw);
}

}  // namespace

DB_TUPLE(PowerRange) {
    DB_NEED(low, high);
}

DB_ROW(EndlessBand) {
    DB_NEED(hp, speed, waves);
}

DB_ROW(Endless) {
    DB_MAY(name, desc, map, sparta);
    std::map<std::string, EndlessBand> bands;
    in.need("band", bands);
    // Bands are looked up by number because the map sorts its keys as text, with no10 before no2.
    // The numbers must run from 1 without gaps: with just no1 and no3 the size is 2, and no2 is
    // reported missing.
    for (std::size_t number = 1; number <= bands.size(); ++number) {
        const auto found = bands.find(fmt::format("no{}", number));
        if (found == bands.end()) throw BadContent(fmt::format("band no{} is missing", number));
        row.band.push_back(found->second);
    }
}

DB_ROW(JumpWave) {
    DB_NEED(fightBand, jumpBand);
}

DB_ROW(Debris) {
    DB_MAY(debrisRes);
    // Accepted but not kept; without this the field would be refused as unknown.
    in.skip({"debrisCode"});
}

DB_ROW(Sparta) {
    DB_NEED(acceptCond, map, taskTime);
    DB_MAY(getgold);
    in.skip({"mapRes", "taskCode"});
}

DB_TUPLE(RankReward) {
    // A plain reward has three entries. With a fourth, as in [1, 10, 205, 3], the 205 first lands
    // in `amount`, then moves to `itemId` as the 3 takes its place.
    DB_NEED(firstRank, lastRank, amount);
    // An item reward has its id ahead of the amount.
    if (int count = 0; in.may("count", count)) row.itemId = std::exchange(row.amount, count);
}

DB_ROW(Arena) {
    readDuelRules(in, row);
    readByOutcome(in, "rewardGold", row.rewardGold);
    readByOutcome(in, "rewardCoin", row.rewardCoin);
    DB_NEED(name, desc, explain, rewardRanking1, rewardRanking2, rewardRanking3);
    DB_NEED(number, battleCD, cleanCost, battleNumCost, PvpCircle, rewardTime);
}

DB_ROW(ArenaEvent) {
    DB_NEED(eventID, wave, propTask);
    DB_MAY(fighting, weaknessTime, weaknessRatio, weaknessGroup);
    in.skip({"hp", "speed"});
}

DB_TUPLE(WeakPoint) {
    DB_NEED(monster);
    in.need("dx", row.place.x);
    in.need("dy", row.place.y);
}

DB_ROW(WeaknessGroup) {
    DB_NEED(id, group);
}

DB_ROW(CrusadeStage) {
    readDuelRules(in, row);
    DB_NEED(name, passModel);
    DB_MAY(order, type, fightingRange, propTask, reward);
    // Starts as zeros, so a stage without the field gets 0 for both id and count.
    std::array<int, 2> pieceReward{};
    in.may("pieceReward", pieceReward);
    row.pieceId = pieceReward[0];
    row.pieceCount = pieceReward[1];
}

DB_ROW(Crusade) {
    DB_NEED(crusade01);
    DB_MAY(desc, number);
}

void loadModeTables(const Loader& loader, Database& database) {
    loader.load("Endless", database.endless);
    loader.load("MonsterWave", database.monsterWave);
    loader.load("jumpWave", database.jumpWave);
    loader.load("Debris", database.debris);
    loader.load("breakInto", database.breakInto);
    loader.load("Sparta", database.sparta);
    loader.load("arena", database.pvpArena);
    loader.load("arenaEvent", database.arenaEvent);
    loader.load("weaknessGroup", database.weaknessGroup);
    loader.load("crusade", database.crusade);
    loader.load("crusadePos", database.crusadePos);
}

}  // namespace ms::db
