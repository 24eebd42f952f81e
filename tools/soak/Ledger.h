#pragma once

#include <map>

#include "app/user/User.h"

namespace ms::soak {

/// The balances and the bag: what a player must never gain or lose behind his back.
struct Ledger {
    int money = 0;
    int diamond = 0;
    /// By index, which the server gives.
    std::vector<EquipItem> gunEquip;
    /// Count by material id: each side numbers its stacks itself.
    std::map<int, int> material;

    static Ledger of(const User& user);
    bool operator==(const Ledger&) const = default;
};

/// A line for each part that differs, saying what each side holds.
std::string differences(const Ledger& client, const Ledger& server);

}  // namespace ms::soak
