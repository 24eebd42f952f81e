/*
 * Boils a user record down to a form in which two logins can be compared, and words each mismatch
 * as a line; an empty result means both agree.
 */
#include "soak/Ledger.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/net/RecordJson.h"

namespace ms::soak {

Ledger Ledger::of(const User& user) {
    Ledger ledger{user.money, user.diamond, user.gunEquip, {}};
    // Vectors compare element by element, so without the sort the same gear in another order would
    // count as a difference.
    std::ranges::sort(ledger.gunEquip, {}, &EquipItem::index);
    // Stacks of one id add up: 30 and 20 match a single 50.
    for (const MaterialStack& stack : user.material) ledger.material[stack.materialId] += stack.materialNum;
    return ledger;
}

std::string differences(const Ledger& client, const Ledger& server) {
    std::string lines;
    const auto compare = [&](const char* part, const auto& mine, const auto& theirs) {
        if (mine == theirs) return;
        JsonWriter client;
        JsonWriter server;
        client.write(mine);
        server.write(theirs);
        lines += fmt::format("  {}: the client holds {}, the server {}\n", part, client.take(), server.take());
    };
    compare("money", client.money, server.money);
    compare("diamond", client.diamond, server.diamond);
    compare("gunEquip", client.gunEquip, server.gunEquip);
    compare("material", client.material, server.material);
    return lines;
}

}  // namespace ms::soak
