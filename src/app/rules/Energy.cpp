/*
 * Keeps energy as a count, the seconds `cd` until the next point, and the clock reading `now` to
 * which that countdown belongs. Time is settled only when regenerateEnergy is called, which
 * spendEnergy does before it checks the count.
 */
#include "app/rules/Energy.h"

#include <algorithm>

#include "app/db/PlayerRows.h"
#include "app/rules/TalentCommFun.h"
#include "app/rules/Vip.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {

int energyCap(const User& user, const Database& database) {
    return nearestNth(database.playData->tankLimit, user.lv);
}

double energyPeriod(const User& user, const Database& database) {
    const double period = database.globle->nextGas * 60.0;
    const double factor = TalentCommFun::getTalentVale(database, user.talent, Talent::energyPeriod);
    // The talent scales the period, and 0 or less leaves it alone: 300 seconds at a factor of 0.9
    // become 270.
    return factor > 0 ? period * factor : period;
}

EnergyTick regenerateEnergy(User& user, const Database& database, double now) {
    Energy& energy = user.energy;
    const int cap = energyCap(user, database);
    const double period = energyPeriod(user, database);
    if (energy.count >= cap) return EnergyTick::full;

    energy.cd -= now - energy.now;
    energy.now = now;
    if (energy.cd > 0) {
        // A clock that went back would lengthen the wait; it is held to one period.
        energy.cd = std::min(energy.cd, period);
        return EnergyTick::counting;
    }
    // With a period of 300, 20 seconds left and 650 gone by, `cd` is -630: three points come back
    // and 270 seconds remain.
    for (; energy.cd <= 0 && energy.count < cap; ++energy.count) energy.cd += period;
    return EnergyTick::gained;
}

bool spendEnergy(User& user, const Database& database, int amount, double now) {
    regenerateEnergy(user, database, now);
    Energy& energy = user.energy;
    // A negative amount would otherwise add energy.
    if (amount < 0 || energy.count < amount) return false;
    // A full tank banks no time: the first point spent from it comes back a whole period later.
    if (energy.count >= energyCap(user, database)) {
        energy.cd = energyPeriod(user, database);
        energy.now = now;
    }
    energy.count -= amount;
    return true;
}

std::optional<int> energyPrice(const User& user, const Database& database) {
    const std::vector<int>& prices = database.moneyData->energy;
    if (user.dayEnergy < 0 || user.dayEnergy >= std::ssize(prices)) return std::nullopt;
    // The purchases made count from 0, nth from 1.
    return nth(prices, user.dayEnergy + 1);
}

int energyPurchasesLeft(const User& user, const Database& database) {
    const int allowed = std::min(judgeVipCond(database, user.vipLv).dayEnergy,
                                 static_cast<int>(std::ssize(database.moneyData->energy)));
    return std::max(0, allowed - user.dayEnergy);
}

}  // namespace ms::PublicMethod
