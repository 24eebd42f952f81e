/*
 * Prices the next combat prop by the number already bought that day, and maps each prop type to
 * its two counters in the user record. The overloads on a mutable user return a reference, so the
 * caller changes the counter through it.
 */
#include "app/rules/PropPrices.h"

#include "engine/base/OneBased.h"

namespace ms::PublicMethod {
namespace {

// A template, so that one switch serves both a const and a mutable user.
template <class U>
auto& heldOf(U& user, db::PropType type) {
    switch (type) {
        case db::PropType::doubleDrop: return user.doubleNum;
        case db::PropType::revive: return user.resurgence;
        case db::PropType::ram: break;
    }
    return user.collide;
}

template <class U>
auto& boughtOf(U& user, db::PropType type) {
    switch (type) {
        case db::PropType::doubleDrop: return user.dayBuyDoubleNum;
        case db::PropType::revive: return user.dayBuyResurgence;
        case db::PropType::ram: break;
    }
    return user.dayBuyCollide;
}

}  // namespace

// With two gold and three diamond prices, 0 and 1 bought give the gold ones, 2 gives the first
// diamond price, and from 4 on it stays the third.
PropPrice propPrice(const db::CombatProp& prop, int boughtToday) {
    const int gold = static_cast<int>(prop.buyGold.size());
    if (boughtToday < gold) return {PropPrice::Currency::gold, nth(prop.buyGold, boughtToday + 1)};
    if (prop.buyDiamonds.empty()) return {PropPrice::Currency::diamond, 0};
    return {PropPrice::Currency::diamond, nearestNth(prop.buyDiamonds, boughtToday - gold + 1)};
}

int& heldProps(User& user, db::PropType type) {
    return heldOf(user, type);
}

int heldProps(const User& user, db::PropType type) {
    return heldOf(user, type);
}

int& propsBoughtToday(User& user, db::PropType type) {
    return boughtOf(user, type);
}

int propsBoughtToday(const User& user, db::PropType type) {
    return boughtOf(user, type);
}

}  // namespace ms::PublicMethod
