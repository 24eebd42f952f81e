/*
 * Holds equipment, materials, recipes, drop rows and the two forge shops to their pictures, their
 * list lengths and one another. checkItems walks the tables; checkItem is the part that equipment
 * and materials share, and checkOutcomes serves both lists of a drop row. checkAmount lies outside
 * the unnamed namespace because the checks of offers use it too.
 */
#include <algorithm>

#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "check-content/Checks.h"

namespace ms::check {
namespace {

void checkItem(const RowCheck& row, const db::Item& item, std::string_view iconFolder) {
    // Equipment and materials are entered under the same kind, "item", so an id may not occur in
    // both tables.
    row.uniqueId("item", item.id);
    row.resource("res", iconFolder, item.res, ".png");
    row.resource("color", "data/common/equipBg", std::to_string(item.color), ".png");
}

void checkEquip(const Database& database, const RowCheck& row, const db::Equip& equip) {
    checkItem(row, equip, "data/icon/equip/");
    row.resource("color", "data/common/RisePrice", std::to_string(equip.color), ".png");
    // exp has one entry for each step between levels, the stat lists one for each level: 10 steps
    // need 11 values, and 10 entries in materialReturn.
    const std::size_t levels = equip.exp.size();
    row.length("atk", equip.atk, levels + 1);
    row.length("speed", equip.speed, levels + 1);
    row.length("repair", equip.repair, levels + 1);
    row.length("gold", equip.gold, levels + 1);
    row.length("gunPower", equip.gunPower, levels + 1);
    row.length("shellPower", equip.shellPower, levels + 1);
    row.length("HP", equip.HP, levels + 1);
    row.length("materialReturn", equip.materialReturn, levels);
    row.notEmpty("price", equip.price);

    // Both a line that leaves the item out and one that holds it twice are reported.
    row.expect(std::ranges::count(equip.equipLine, equip.code) == 1, "equipLine", "must hold the item itself");
    for (const db::MaterialReturn& refund : equip.materialReturn) {
        // An unknown code gives null, so it is reported in the same words as a material without
        // strengThenCost.
        const db::Material* material = database.material.find(refund.code);
        row.expect(material && material->strengThenCost, "materialReturn", "{} cannot intensify", refund.code);
    }
}

// Thresholds are running totals, not separate chances: 200, 500, 500 fails at the third, and a
// first one of 0 fails as well. An empty list, or one that stops short of kDropRoll, passes here,
// since a drop may give nothing; shelves ask for more.
void checkOutcomes(const RowCheck& row, std::string_view field, const std::vector<db::DropOutcome>& outcomes) {
    int previous = 0;
    for (const db::DropOutcome& outcome : outcomes) {
        checkAmount(row, field, outcome.reward);
        row.expect(outcome.threshold > previous && outcome.threshold <= db::kDropRoll, field,
                   "thresholds must rise to at most {}", db::kDropRoll);
        // Taken over even after a fault, so each outcome is compared with its neighbour: 300, 200,
        // 250 gives one fault, not two.
        previous = outcome.threshold;
    }
}

void checkForge(Report& report, std::string_view file, const db::ForgeShop& shop) {
    for (const db::ForgeBox& box : shop.forge) {
        const RowCheck row = report.row(file, box.type);
        row.notEmpty("cost", box.cost);
        for (const db::ForgeDraw& draw : box.drop) row.notEmpty("drop", draw.groups);
    }
}

}  // namespace

void checkAmount(const RowCheck& row, std::string_view field, const Reward& reward) {
    // A negative count is reported like a zero.
    row.expect(reward.count > 0, field, "gives nothing");
}

void checkItems(const Database& database, Report& report) {
    for (const auto& equip : database.equip) checkEquip(database, report.row("Equip", equip.code), equip);
    for (const auto& material : database.material) {
        checkItem(report.row("Material", material.code), material, "data/icon/material/");
    }
    // The recipe stands in two tables, and the copies must be equal. A recipe for an unknown item
    // gets the same message.
    for (const auto& recipe : database.equipSynthesis) {
        const db::Equip* equip = database.equip.find(recipe.code);
        report.row("equipSynthesis", recipe.code)
            .expect(equip && equip->synthesis == recipe.synthesis, "synthesis", "is not the recipe in Equip");
    }
    for (const auto& group : database.dropData) {
        const RowCheck row = report.row("drop", group.code);
        row.uniqueId("drop", group.id);
        checkOutcomes(row, "drop", group.drop);
        checkOutcomes(row, "dropShow", group.dropShow);
    }
    for (const auto& draw : database.equipChest) {
        const RowCheck row = report.row("EquipChest", draw.id);
        for (const auto& groups : draw.dropGroup) row.notEmpty("dropGroup", groups);
    }
    // Both shops are dereferenced without a test, so they must be loaded before the checks run.
    checkForge(report, "EquipShop", *database.equipShop);
    checkForge(report, "SwapShop", *database.swapShop);
}

}  // namespace ms::check
