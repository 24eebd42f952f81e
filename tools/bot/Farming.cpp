// What a player who is stuck plays again: the stage whose chests hold what his lineup lacks.

#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "app/rules/EquipRules.h"
#include "bot/Choices.h"

namespace ms::bot {

// Goes slot by slot through each seated general and gathers the codes in a set, so a code that two
// slots share is held once. An empty result makes Bot::nextTarget skip its search for gear.
std::set<std::string> wantedGear(const User& user, const Database& database) {
    std::set<std::string> wanted;
    for (const int index : seatedGenerals(user)) {
        const Hero& hero = *user.findHero(index);
        const WornItems worn = user.wornBy(index);
        const std::span<const std::string> required = PublicMethod::requiredEquip(database, hero);
        const WearableLines lines = PublicMethod::getAllDownEquip(database, hero);
        // The second bound keeps the index within the worn items, should more be required than
        // there are slots.
        for (std::size_t slot = 0; slot < required.size() && slot < kEquipSlots; ++slot) {
            // Zero marks an empty slot. A filled one is passed over whatever it holds, even if
            // that is not the required item.
            if (worn[slot] != 0) continue;
            const auto line = std::ranges::find(lines, required[slot], &WearableLine::required);
            if (line != lines.end()) wanted.insert(line->codes.begin(), line->codes.end());
        }
    }
    return wanted;
}

bool drops(const Database& database, const db::Stage& stage, const std::set<std::string>& codes, bool firstChestOnly) {
    for (const auto& chest : stage.drop) {
        for (const std::string& key : chest) {
            // A key without a drop group adds nothing, and the search goes on.
            const db::DropGroup* group = database.dropData.find(key);
            if (!group) continue;
            for (const db::DropOutcome& outcome : group->drop)
                if (codes.contains(outcome.reward.code)) return true;
        }
        // Bot::nextTarget asks for this when it would sweep the stage.
        if (firstChestOnly) return false;
    }
    return false;
}

}  // namespace ms::bot
