#pragma once

#include "app/db/Database.h"
#include "check-content/Report.h"

// What the loader does not refuse: resources, lengths, and promises to the player. It refuses broken references.

namespace ms::check {

/// Runs every check below.
std::vector<Fault> checkContent(const Database& database, const Resources& resources);

void checkGenerals(const Database& database, Report& report);
void checkBullets(const Database& database, Report& report);
void checkShips(const Database& database, Report& report);
void checkItems(const Database& database, Report& report);
/// Shops, events, missions, sign-in and the carnival.
void checkOffers(const Database& database, Report& report);
/// Every item that growth consumes can be got somewhere.
void checkSupply(const Database& database, Report& report);
/// The tutorial, the story, tips and sounds.
void checkTexts(const Database& database, Report& report);
void checkMonsters(const Database& database, Report& report);
/// Campaign, elite and activity stages with their scripts, and the monster book.
void checkStages(const Database& database, Report& report);
/// The experience of campaign wins, against the level table.
void checkExperience(const Database& database, Report& report);
/// The endless mode, break-ins, the rush, the arena and the expedition.
void checkModes(const Database& database, Report& report);

/// A reward gives something.
void checkAmount(const RowCheck& row, std::string_view field, const Reward& reward);

}  // namespace ms::check
