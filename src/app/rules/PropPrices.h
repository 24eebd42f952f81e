#pragma once

#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/user/User.h"

// What the combat props bought before a battle cost, and how many the player holds.

namespace ms {

struct PropPrice {
    enum class Currency { gold, diamond };
    Currency currency = Currency::gold;
    int amount = 0;
};

}  // namespace ms

namespace ms::PublicMethod {

/// The day's first purchases cost the gold prices in turn, the later ones the diamond prices, the last for ever.
PropPrice propPrice(const db::CombatProp& prop, int boughtToday);
int& heldProps(User& user, db::PropType type);
int heldProps(const User& user, db::PropType type);
int& propsBoughtToday(User& user, db::PropType type);
int propsBoughtToday(const User& user, db::PropType type);

}  // namespace ms::PublicMethod
