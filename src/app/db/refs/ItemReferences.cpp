/*
 * Checks what items refer to: ingredients, stages that drop them, upgrades, drop groups, chests
 * and the forge shops. `checkItemReferences` makes a `Referrer` for each row and passes it to the
 * helpers where there is more than one field to check. An equipment row goes through `checkItem`
 * first, so it shares the checks of a material. Ingredients may be equipment or material, while
 * refunds and the `jhCode` of a chest must be material.
 */
#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "app/db/refs/Referrer.h"

namespace ms::db {
namespace {

void checkItem(const Database& database, const Referrer& row, const Item& item) {
    for (const Ingredient& part : item.synthesis) row.namesItem("synthesis", part.code, database);
    for (const int stageId : item.dropId) row.namesId("dropId", stageId, database.taskInfo);
}

void checkEquip(const Database& database, const Referrer& row, const Equip& equip) {
    checkItem(database, row, equip);
    // An empty `next` passes; a code that is given must be in the same equipment table.
    row.mayName("next", equip.next, database.equip);
    for (const Ingredient& part : equip.cost) row.namesItem("cost", part.code, database);
    for (const auto& code : equip.equipLine) row.names("equipLine", code, database.equip);
    for (const MaterialReturn& refund : equip.materialReturn)
        row.names("materialReturn", refund.code, database.material);
}

// The caller passes the field name, so that one helper can report for both `drop` and `dropGroup`.
void checkGroups(const Database& database, const Referrer& row, std::string_view field,
                 const std::vector<std::string>& groups) {
    for (const auto& code : groups) row.names(field, code, database.dropData);
}

// A null shop adds no findings. Rows are labelled by box type, and a missing drop group and a
// missing stage both appear under `drop`; the message tells them apart by the table it names.
void checkForge(References& references, std::string_view table, const ForgeShop* shop) {
    if (!shop) return;
    for (const ForgeBox& box : shop->forge) {
        const Referrer row = references.row(table, box.type);
        for (const ForgeDraw& draw : box.drop) {
            checkGroups(references.database, row, "drop", draw.groups);
            row.namesId("drop", draw.stageId, references.database.taskInfo);
        }
    }
}

}  // namespace

void checkItemReferences(References& references) {
    const Database& database = references.database;
    for (const Equip& equip : database.equip) checkEquip(database, references.row("Equip", equip.code), equip);
    for (const Material& material : database.material) {
        checkItem(database, references.row("Material", material.code), material);
    }
    for (const EquipSynthesis& recipe : database.equipSynthesis) {
        references.row("equipSynthesis", recipe.code).names("code", recipe.code, database.equip);
    }
    for (const DropGroup& group : database.dropData) {
        const Referrer row = references.row("drop", group.code);
        // Only material and equipment rewards are looked up; `namesReward` accepts other kinds as
        // they are.
        for (const DropOutcome& outcome : group.drop) row.namesReward("drop", outcome.reward, database);
        for (const DropOutcome& outcome : group.dropShow) row.namesReward("dropShow", outcome.reward, database);
    }
    for (const EquipChest& draw : database.equipChest) {
        const Referrer row = references.row("EquipChest", draw.id);
        row.names("jhCode", draw.jhCode.code, database.material);
        for (const auto& groups : draw.dropGroup) checkGroups(database, row, "dropGroup", groups);
    }
    checkForge(references, "EquipShop", database.equipShop.get());
    checkForge(references, "SwapShop", database.swapShop.get());
}

}  // namespace ms::db
