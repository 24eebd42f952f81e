/*
 * Works out which items can be had by replaying stages, then reports, once per item code, what
 * guns and equip need beyond that. checkSupply builds one Supply, whose constructor seeds a set of
 * codes from stage drops and grows it by crafting. The checks afterwards only read the finished
 * set.
 */
#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "check-content/Checks.h"

namespace ms::check {
namespace {

/// The items that playing stages again and again yields, and all that can be made of them. Gifts and shops do not
/// count: growth must not hang on something that comes once, or only for money.
class Supply {
public:
    explicit Supply(const Database& database) {
        for (const auto& stage : database.taskInfo) addFreeChest(database, stage);
        for (const auto& stage : database.activity) addFreeChest(database, stage);
        // One pass is not enough: equip made late in a pass can be an ingredient of equip listed
        // earlier. The set only grows, from finite tables, so the loop ends.
        while (makeMore(database)) {
        }
    }

    bool has(const std::string& code) const { return codes_.contains(code); }

private:
    void addFreeChest(const Database& database, const db::StageBase& stage) {
        if (stage.drop.empty()) return;
        for (const auto& code : stage.drop.front()) {
            const db::DropGroup* group = database.dropData.find(code);
            if (!group) continue;
            for (const db::DropOutcome& outcome : group->drop) codes_.insert(outcome.reward.code);
        }
    }

    // all_of is true for an empty list, so without the first test equip that has no recipe would
    // count as made.
    bool canPay(const std::vector<db::Ingredient>& recipe) const {
        return !recipe.empty() && std::ranges::all_of(recipe, [this](const auto& part) { return has(part.code); });
    }

    bool makeMore(const Database& database) {
        const std::size_t before = codes_.size();
        for (const db::Equip& equip : database.equip) {
            if (canPay(equip.synthesis)) codes_.insert(equip.code);
            if (has(equip.code) && canPay(equip.cost)) codes_.insert(equip.next);
        }
        return codes_.size() > before;
    }

    std::set<std::string> codes_;
};

}  // namespace

void checkSupply(const Database& database, Report& report) {
    const Supply supply(database);
    std::set<std::string> reported;
    // insert runs only for a code that is missing, and its second is true only the first time. An
    // item that three guns lack is reported once, on the first of them.
    const auto needs = [&](const RowCheck& row, std::string_view field, const std::string& code) {
        if (!supply.has(code) && reported.insert(code).second) row.fail(field, "no stage gives " + code);
    };
    for (const db::Gun& gun : database.guns) {
        const RowCheck row = report.row("Guns", gun.code);
        // Supply holds codes while pieces names its material by id, hence the lookup.
        const db::Material* tokens = gun.pieces ? database.material.findById(gun.pieces->materialId) : nullptr;
        if (tokens) needs(row, "pieces", tokens->code);
        for (const auto& step : gun.material) needs(row, "material", step.code);
        for (const auto& set : gun.advanced) {
            for (const auto& item : set) needs(row, "advanced", item.code);
        }
    }
    for (const db::Equip& equip : database.equip) {
        const RowCheck row = report.row("Equip", equip.code);
        for (const auto& part : equip.synthesis) needs(row, "synthesis", part.code);
        for (const auto& part : equip.cost) needs(row, "cost", part.code);
    }
}

}  // namespace ms::check
