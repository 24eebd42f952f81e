/*
 * Edits the table of worn equipment through the player's record and sends it to the server on
 * save. Candidates lists the items that fit a slot, and both equipBest and putOnMade choose from
 * that list before they call putOn. The copy in `accepted_`, taken at construction, is what edited
 * compares the live table with, while `saved_` makes later saves send a table without new edits
 * too. Slots count from 1 in the calls but from 0 in the lists, hence each `slot - 1`.
 */
#include "app/scenes/shared/WearEditor.h"

#include <algorithm>

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Generals.h"
#include "app/rules/Bag.h"
#include "app/rules/EquipRules.h"
#include "app/user/User.h"

namespace ms {

WearEditor::WearEditor(MyApp& app, Node& owner, Answers answers)
    : app_(app), owner_(owner), answers_(answers), accepted_(app.user().equip) {}

std::vector<const EquipItem*> WearEditor::candidates(const Hero& hero, int slot) const {
    const User& user = app_.user();
    const Database& database = app_.db();
    const std::span<const std::string> required = PublicMethod::requiredEquip(database, hero);
    // A slot beyond the general's required list has no candidates; the check also guards the index
    // two lines down.
    if (slot < 1 || slot > std::ssize(required)) return {};
    const WearableLines lines = PublicMethod::getAllDownEquip(database, hero);
    const auto line = std::ranges::find(lines, required[slot - 1], &WearableLine::required);
    if (line == lines.end()) return {};

    std::vector<const EquipItem*> found;
    for (const EquipItem& item : user.gunEquip) {
        // Items without a database row are dropped here, because the ranking below looks up the
        // row of each one that is left.
        if (database.equip.find(item.equipCode) && line->holds(item.equipCode)) found.push_back(&item);
    }
    const WornItems own = user.wornBy(hero.index);
    const auto rank = [&](const EquipItem* item) {
        const db::Equip& row = database.equip.at(item->equipCode);
        // Tuples compare from the left, so with the descending order an item this general wears,
        // of colour 2, stands before another of colour 5. The stable sort leaves full ties in the
        // order of the bag.
        return std::tuple{std::ranges::count(own, item->index) > 0, row.color, row.star};
    };
    std::ranges::stable_sort(found, std::greater{}, rank);
    return found;
}

void WearEditor::putOn(const Hero& hero, int slot, int itemIndex) {
    app_.record().wear(hero.index, slot, itemIndex);
}

void WearEditor::takeOff(const Hero& hero, int itemIndex) {
    app_.record().takeOff(hero.index, itemIndex);
}

void WearEditor::putOnSynthesised(const Hero& hero, int slot, int itemIndex) {
    const EquipItem* item = app_.user().findItem(itemIndex);
    const db::Gun* row = app_.db().guns.find(hero.id);
    if (!item || !row || slot < 1 || slot > kEquipSlots) return;
    // The code is looked for in every list of the general's row, not just the one for this slot,
    // so the caller must pass the slot that the item belongs to.
    const bool listed = std::ranges::any_of(
        row->equip, [&](const auto& codes) { return std::ranges::find(codes, item->equipCode) != codes.end(); });
    if (listed) putOn(hero, slot, itemIndex);
}

void WearEditor::putOnMade(const Hero& hero, int slot, const std::vector<int>& before) {
    const User& user = app_.user();
    // The range is tested before the index is used, and a slot that already holds something is
    // left alone.
    if (slot < 1 || slot > kEquipSlots || user.wornBy(hero.index)[slot - 1] != 0) return;
    for (const EquipItem* item : candidates(hero, slot)) {
        const bool isNew = std::ranges::find(before, item->index) == before.end();
        // Candidates come best first, so if several pieces are new, the one of the highest colour,
        // then star, is put on.
        if (isNew && !PublicMethod::wearerOf(user, item->index)) return putOn(hero, slot, item->index);
    }
}

bool WearEditor::equipBest(const Hero& hero) {
    const User& user = app_.user();
    const Database& database = app_.db();
    bool anyFits = false;
    for (int slot = 1; slot <= kEquipSlots; ++slot) {
        std::vector<const EquipItem*> found = candidates(hero, slot);
        if (found.empty()) continue;
        // This sorts by colour alone and so overrides the own-first order; among equal colours the
        // order from candidates stays, own items first and then by star.
        std::ranges::stable_sort(found, std::greater{},
                                 [&](const EquipItem* item) { return database.equip.at(item->equipCode).color; });
        const EquipItem* best = PublicMethod::judgeBestEquip(user, database, hero, found);
        // Read again for each slot, since putting an item on for an earlier slot may have taken it
        // from another.
        const EquipItem* worn = user.findItem(user.wornBy(hero.index)[slot - 1]);
        // A worn item that is not among the candidates counts as no item, and the best one found
        // replaces it.
        if (worn && std::ranges::find(found, worn) != found.end()) {
            anyFits = true;
            if (!best) continue;
            const db::Equip& bestRow = database.equip.at(best->equipCode);
            const db::Equip& wornRow = database.equip.at(worn->equipCode);
            // Stars decide first and the level only between equal stars: 3 stars at level 1 beat 2
            // stars at level 40. A full tie keeps the worn item.
            const bool better =
                bestRow.star != wornRow.star ? bestRow.star > wornRow.star : best->equipLv > worn->equipLv;
            if (better) putOn(hero, slot, best->index);
        } else if (best) {
            anyFits = true;
            putOn(hero, slot, best->index);
        }
    }
    return anyFits;
}

bool WearEditor::edited() const {
    // An entry that appeared, even with every slot empty, is a change too; so is one that came short.
    return app_.user().equip != accepted_ || !app_.user().shortWear.empty();
}

bool WearEditor::pending() const {
    return edited() || (saved_ && !app_.user().equip.empty());
}

void WearEditor::save() {
    // Asked before `saved_` is set; the other way round, the first save of an unedited table with
    // entries would send too.
    const bool send = pending();
    saved_ = true;
    if (!send) return;
    msg::EquipSave order;
    // The whole table goes out, with an entry for each general in it, not just the changed ones.
    for (const auto& [hero, slots] : app_.user().equip) order.sData.push_back({hero, slots});
    app_.record().wearSent();
    if (answers_ == Answers::ignored) {
        app_.send(order);
        return;
    }
    // A refusal keeps the edits here; the server's failure text is all the player sees.
    app_.send(order).onSuccess(owner_, [this] { app_.savePowerDefense(); });
}

}  // namespace ms
