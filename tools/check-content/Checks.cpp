/*
 * Runs the content checks one after another over a single Report, which is built on the resources
 * and gathers the faults that checkContent hands back at the end.
 */
#include "check-content/Checks.h"

namespace ms::check {

std::vector<Fault> checkContent(const Database& database, const Resources& resources) {
    Report report(resources);
    checkGenerals(database, report);
    checkBullets(database, report);
    checkShips(database, report);
    checkItems(database, report);
    checkOffers(database, report);
    checkSupply(database, report);
    checkTexts(database, report);
    checkMonsters(database, report);
    checkStages(database, report);
    checkExperience(database, report);
    checkModes(database, report);
    return report.faults();
}

}  // namespace ms::check
