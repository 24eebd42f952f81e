// The lineup's equipment: wearing it, advancing it to what the classes require, making it from pieces, and selling
// what none of them can use.

#include <set>

#include "app/db/ItemRows.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/Generals.h"
#include "app/rules/Bag.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Forge.h"
#include "app/rules/TeamPower.h"
#include "bot/Choices.h"

namespace ms::bot {
namespace {

// Room kept in the bag for what the battles and the draws bring, and the spare items of a kind kept for advancing.
constexpr int kRoomKept = 100;
constexpr int kSparesKept = 3;
constexpr int kMostSteps = 200;

/// The wearable line of each slot of the general's class, in slot order.
std::vector<const WearableLine*> slotLines(const Database& database, const Hero& hero, const WearableLines& lines) {
    std::vector<const WearableLine*> slots;
    for (const std::string& required : PublicMethod::requiredEquip(database, hero)) {
        const auto line = std::ranges::find(lines, required, &WearableLine::required);
        slots.push_back(line == lines.end() ? nullptr : &*line);
    }
    return slots;
}

/// The highest free item of the line in the bag.
const EquipItem* bestOf(const User& user, const WearableLine& line, const std::set<int>& taken) {
    for (auto code = line.codes.rbegin(); code != line.codes.rend(); ++code)
        for (const EquipItem& item : user.gunEquip)
            if (item.equipCode == *code && !taken.contains(item.index)) return &item;
    return nullptr;
}

/// The wear table of the lineup alone, with every empty slot filled from the bag; the others give theirs back.
void wear(Link& link) {
    const User& user = link.user();
    std::map<int, WornItems> table;
    std::set<int> taken;
    for (const int index : seatedGenerals(user)) {
        table[index] = user.wornBy(index);
        for (const int item : table[index])
            if (item != 0) taken.insert(item);
    }
    for (const int index : seatedGenerals(user)) {
        const WearableLines lines = PublicMethod::getAllDownEquip(link.db(), *user.findHero(index));
        const std::vector<const WearableLine*> slots = slotLines(link.db(), *user.findHero(index), lines);
        for (std::size_t slot = 0; slot < slots.size() && slot < kEquipSlots; ++slot) {
            if (table[index][slot] != 0 || !slots[slot]) continue;
            if (const EquipItem* item = bestOf(user, *slots[slot], taken)) {
                table[index][slot] = item->index;
                taken.insert(item->index);
            }
        }
    }
    if (table == user.equip) return;
    msg::EquipSave order;
    for (const auto& [index, items] : table) order.sData.push_back({index, items});
    if (link.ask(order).refused()) return;
    // The server keeps the table that the game sends and pushes nothing back.
    User& kept = link.edit();
    kept.equip = table;
    PublicMethod::updateStrength(kept, link.db());
}

/// Each worn item below what its slot requires, a step up its line while the cost is there.
void advance(Link& link) {
    for (int step = 0; step < kMostSteps; ++step) {
        bool advanced = false;
        for (const int index : seatedGenerals(link.user())) {
            const User& user = link.user();
            const Hero& hero = *user.findHero(index);
            const std::span<const std::string> required = PublicMethod::requiredEquip(link.db(), hero);
            for (int slot = 1; slot <= std::ssize(required); ++slot) {
                const EquipItem* item = PublicMethod::getPartEquip(user, hero, slot);
                if (!item || item->equipCode == required[static_cast<std::size_t>(slot - 1)]) continue;
                if (!PublicMethod::checkEquipAdvanced(user, link.db(), hero, *item).canAdvance) continue;
                if (!link.ask(msg::EquipUpgrade{item->index}).refused()) advanced = true;
                break;
            }
        }
        if (!advanced) return;
    }
}

/// What the lineup's empty slots call for, made from pieces where the recipe allows, the highest of the line first.
void synthesise(Link& link) {
    for (const int index : seatedGenerals(link.user())) {
        // What is made comes by pushes, which may move the record's entries.
        const Hero hero = *link.user().findHero(index);
        const WornItems worn = link.user().wornBy(index);
        const WearableLines lines = PublicMethod::getAllDownEquip(link.db(), hero);
        const std::vector<const WearableLine*> slots = slotLines(link.db(), hero, lines);
        for (std::size_t slot = 0; slot < slots.size() && slot < kEquipSlots; ++slot) {
            if (worn[slot] != 0 || !slots[slot]) continue;
            for (auto code = slots[slot]->codes.rbegin(); code != slots[slot]->codes.rend(); ++code) {
                const db::Equip* row = link.db().equip.find(*code);
                if (!row || row->synthesis.empty() || PublicMethod::judgeEquipBag(link.user(), link.db()) < 1) continue;
                if (!PublicMethod::hasIngredients(link.user(), link.db(), row->synthesis)) continue;
                if (!link.ask(msg::ReqEquipSynthesis{1, *code}).refused()) break;
            }
        }
    }
}

/// Once the bag is nearly full: unworn items off every line that the lineup's classes call for, and of those on a
/// line, all but a few of each kind, which advancing may consume.
void sellSpares(Link& link) {
    const User& user = link.user();
    if (PublicMethod::judgeEquipBag(user, link.db()) >= kRoomKept) return;
    std::set<std::string> wanted;
    for (const int index : seatedGenerals(user))
        for (const WearableLine& line : PublicMethod::getAllDownEquip(link.db(), *user.findHero(index)))
            wanted.insert(line.codes.begin(), line.codes.end());
    std::map<std::string, int> kept;
    msg::SellEquip order;
    for (const EquipItem& item : user.gunEquip) {
        if (PublicMethod::judgeIsEquip(user, item)) continue;
        if (wanted.contains(item.equipCode) && ++kept[item.equipCode] <= kSparesKept) continue;
        order.sData.push_back(item.index);
    }
    if (!order.sData.empty()) link.ask(order);
}

}  // namespace

void fitGear(Link& link) {
    sellSpares(link);
    synthesise(link);
    wear(link);
    advance(link);
}

}  // namespace ms::bot
