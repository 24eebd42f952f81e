/*
 * Moves states between JSON text and slots; only edited slots are encoded again.
 */
#include "server/States.h"

#include <utility>

namespace ms::server {

void States::load(const std::string& name, std::string json) {
    slots_[name] = {std::move(json)};
}

std::map<std::string, std::string> States::takeChanges() {
    std::map<std::string, std::string> changes;
    for (auto& [name, slot] : slots_) {
        if (!slot.encodeEdited) continue;
        // Clearing the encoder makes later calls skip this slot until `edit` sets it again.
        std::string json = std::exchange(slot.encodeEdited, nullptr)(slot.value);
        if (json != slot.json) changes[name] = slot.json = std::move(json);
    }
    return changes;
}

}  // namespace ms::server
