// What each general wears. The client edits the table on its own and sends the whole of it.

#include <set>

#include "app/net/messages/Generals.h"
#include "app/rules/EquipRules.h"
#include "app/rules/TeamPower.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

void checkEntry(Request& request, const msg::HeroWear& entry, std::set<int>& worn) {
    const User& user = request.user();
    const Hero& hero = found(user.findHero(entry.heroIndex), FailType::HERO_INDEX_NOT_EXIST);
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        const int itemIndex = entry.equipIndex[slot];
        if (itemIndex == 0) continue;
        const EquipItem& item = found(user.findItem(itemIndex), FailType::CHECK_ITEM_NOT_PASS);
        require(worn.insert(itemIndex).second, FailType::CHECK_ITEM_NOT_PASS);
        require(PublicMethod::fitsSlot(request.db(), hero, slot, item), FailType::CHECK_ITEM_NOT_PASS);
    }
}

void saveWear(Request& request, const msg::EquipSave& order) {
    std::set<int> worn;
    std::map<int, WornItems> table;
    for (const msg::HeroWear& entry : order.sData) {
        require(!table.contains(entry.heroIndex), FailType::CHECK_ITEM_NOT_PASS);
        checkEntry(request, entry, worn);
        table[entry.heroIndex] = entry.equipIndex;
    }
    // The client already holds the table that it sent.
    request.quietly([&](User& user) { user.equip = table; });
    PublicMethod::updateStrength(request.user(), request.db());
}

const Registration registration("wear", [](Hooks& hooks) { hooks.on(saveWear); });

}  // namespace
}  // namespace ms::server
