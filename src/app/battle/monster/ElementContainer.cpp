/*
 * Keeps a monster's heat or cold, armour break, rage and charge as running numbers that buff hits
 * change and time wears off or sets off. apply() adds a hit to one of them and reports extra
 * damage through the callback and an explosion through its result; tick() runs the clocks once a
 * frame and returns the damage that falls due. The parts are independent, and one that the row
 * lacks is skipped. The display queries turn the levels into effect counts and a tint strength.
 */
#include "app/battle/monster/ElementContainer.h"

#include <algorithm>
#include <cmath>

#include "app/db/StageRows.h"

namespace ms::battle {

namespace {

/// Clocks add up frames of 1/30 s, which a sum of doubles misses by a hair.
constexpr double kClockSlack = 1e-9;

/// How many whole periods the clock holds, taking them off. A period of 0 or less passes once a frame, else a
/// zero-period row would never burn or cool back.
int periodsPassed(double& clock, double period) {
    if (period <= 0) {
        clock = 0;
        return 1;
    }
    int passed = 0;
    // A clock at 0.75 with a period of 0.3 gives 2 and keeps 0.15 for later frames, so a long
    // frame loses no period.
    while (clock >= period - kClockSlack) {
        clock -= period;
        ++passed;
    }
    return passed;
}

/// The first `n` effects, or fewer as the level falls; a level of 0 shows none.
int levelShown(double level, double limit, int n) {
    if (level <= 0 || n <= 0) return 0;
    if (limit == 0) return n;
    // With limit 100 and 3 positions, level 20 shows 1, level 40 shows 2 and level 100 is held at
    // 3.
    return std::min(static_cast<int>(std::floor(level / limit * n)) + 1, n);
}

}  // namespace

// The row is kept by pointer and must outlive the container. A maximum of 1000 with a break limit
// of 0.2 and a decay of 0.1 gives a limit of 200 that loses 20 each period; the rage loss does not
// scale with hit points.
ElementContainer::ElementContainer(const db::Holder& row, double maxHp) : row_(&row) {
    if (row.temperature) {
        maxTemper_ = maxHp * row.temperature->positiveLimit;
        minTemper_ = -(maxHp * row.temperature->negativeLimit);
    }
    if (row.armorBreak) {
        limitBreak_ = maxHp * row.armorBreak->limit;
        breakDecayNum_ = limitBreak_ * row.armorBreak->decayNum;
    }
    if (row.rage) rageNum_ = row.rage->limit * row.rage->decayNum;
}

double ElementContainer::frozen() const {
    return row_ && row_->temperature ? row_->temperature->frozen : 1;
}

std::optional<ElementContainer::Blast> ElementContainer::apply(const db::Buff& buff, double hitDamage, double maxHp,
                                                               Surcharge surcharge) {
    std::optional<Blast> explosion;
    if (!row_) return explosion;
    switch (buff.type) {
        case db::BuffType::temper: {
            if (!row_->temperature) break;
            const auto& part = *row_->temperature;
            temperature_ = std::clamp(temperature_ + buff.amount * hitDamage, minTemper_, maxTemper_);
            surcharge(std::abs(buff.amount * hitDamage * part.insulation));
            // A limit of 0 sets nothing off, though the level may sit right at it. Exploding
            // spends the heat, so the next explosion needs a full build-up.
            if (maxTemper_ != 0 && temperature_ >= maxTemper_) {
                temperature_ = 0;
                explosion = Blast{part.explodeRadius, part.explodeShare * maxHp * part.insulation};
            }
            if (minTemper_ != 0 && temperature_ <= minTemper_) isMinTemper_ = true;
            break;
        }
        case db::BuffType::armorBreak: {
            if (!row_->armorBreak) break;
            const auto& part = *row_->armorBreak;
            // The surcharge still carries the break as it was.
            surcharge(buff.amount * hitDamage * part.hardness);
            breakValue_ += buff.amount * hitDamage;
            // At the limit the value stays pinned for limitTime, and a further hit in that time
            // starts the time anew.
            if (breakValue_ >= limitBreak_) {
                breakValue_ = limitBreak_;
                isBreakLimt_ = part.limitTime;
            }
            break;
        }
        case db::BuffType::rage:
            if (row_->rage) rageValue_ = std::min(rageValue_ + buff.amount, row_->rage->limit);
            break;
        case db::BuffType::voltage: {
            if (!row_->cap) break;
            const double charge = hitDamage * buff.amount * row_->cap->resistance;
            capValue_ += charge;
            // Each charging hit puts the discharge off by a full wait, while the charge keeps
            // adding up without a cap.
            capTime_ = 0;
            surcharge(charge);
            break;
        }
    }
    return explosion;
}

ElementContainer::Events ElementContainer::tick(double dt) {
    Events events;
    if (!row_) return events;
    if (row_->temperature) {
        // The ticks are taken before the decay, so they burn with the level as it stood before
        // this frame's loss.
        tickTemperature(dt, events);
        decayTemperature(dt);
    }
    if (row_->armorBreak) tickArmour(dt);
    if (row_->rage) tickRage(dt);
    if (row_->cap) tickCharge(dt, events);
    return events;
}

void ElementContainer::tickTemperature(double dt, Events& events) {
    const auto& part = *row_->temperature;
    const double tick = std::abs(temperature_ * part.insulation);
    if (temperature_ > 0) {
        wasHot_ = true;
        heatClock_ += dt;
        for (int n = periodsPassed(heatClock_, part.DamTime); n > 0; --n)
            events.ticks.push_back({tick, db::kKillByFire});
    } else if (temperature_ < 0) {
        wasCold_ = true;
        isMinTemper_ = true;
        coldClock_ += dt;
        for (int n = periodsPassed(coldClock_, part.negativeDamTime); n > 0; --n)
            events.ticks.push_back({tick, db::kKillByCold});
    } else {
        // The clocks start afresh only after a frame at exactly 0; a swing straight from heat to
        // cold leaves the heat clock's remainder in place.
        if (wasHot_) heatClock_ = 0;
        if (wasCold_) {
            isMinTemper_ = false;
            coldClock_ = 0;
        }
        wasHot_ = wasCold_ = false;
    }
}

void ElementContainer::decayTemperature(double dt) {
    const auto& part = *row_->temperature;
    if (temperature_ == 0) {
        decayClock_ = 0;
        return;
    }
    decayClock_ += dt;
    // The loss is a fixed share of the limit, not of the present level, and it stops at exactly 0,
    // which the comparisons with 0 rely on.
    for (int n = periodsPassed(decayClock_, part.decay); n > 0 && temperature_ != 0; --n) {
        if (temperature_ > 0)
            temperature_ = std::max(0.0, temperature_ - maxTemper_ * part.positiveDecay);
        else
            temperature_ = std::min(0.0, temperature_ + std::abs(minTemper_) * part.negativeDecay);
    }
}

void ElementContainer::tickArmour(double dt) {
    if (breakValue_ <= 0) return;
    // While the limit time runs nothing decays; when it ends the whole break goes at once.
    if (isBreakLimt_) {
        *isBreakLimt_ -= dt;
        if (*isBreakLimt_ <= 0) {
            isBreakLimt_.reset();
            breakValue_ = 0;
            breakClock_ = 0;
        }
        return;
    }
    breakClock_ += dt;
    for (int n = periodsPassed(breakClock_, row_->armorBreak->decay); n > 0 && breakValue_ > 0; --n)
        breakValue_ = std::max(0.0, breakValue_ - breakDecayNum_);
    if (breakValue_ <= 0) breakClock_ = 0;
}

void ElementContainer::tickRage(double dt) {
    rageClock_ += dt;
    for (int n = periodsPassed(rageClock_, row_->rage->decay); n > 0; --n)
        rageValue_ = std::max(0.0, rageValue_ - rageNum_);
}

void ElementContainer::tickCharge(double dt, Events& events) {
    if (capValue_ <= 0) return;
    capTime_ += dt;
    if (capTime_ < row_->cap->discharge - kClockSlack) return;
    events.discharge = Blast{row_->cap->radius, capValue_};
    capTime_ = 0;
    capValue_ = 0;
}

int ElementContainer::iceShown(int n) const {
    return temperature_ < 0 ? levelShown(-temperature_, -minTemper_, n) : 0;
}

int ElementContainer::armourShown(int n) const {
    return levelShown(breakValue_, limitBreak_, n);
}

int ElementContainer::rageShown(int n) const {
    if (!row_ || !row_->rage || rageValue_ <= 0 || n <= 0) return 0;
    // Unlike cold and armour, rage counts whole limits: one aura below the limit, two at it.
    const double limit = row_->rage->limit;
    if (limit <= 0) return n;
    return std::min(static_cast<int>(std::floor(rageValue_ / limit)) + 1, n);
}

double ElementContainer::heatCast() const {
    if (temperature_ <= 0) return 0;
    // The slightest heat starts at about half strength, and half the limit already gives full: 100
    // of 400 gives 0.75.
    return maxTemper_ == 0 ? 1 : std::min(temperature_ / maxTemper_ + 0.5, 1.0);
}

}  // namespace ms::battle
