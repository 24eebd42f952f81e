#include "server/FightLimits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/rules/Earnings.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/TeamPower.h"
#include "engine/base/OneBased.h"

namespace ms::server {
namespace {

/// The battle steps 30 times a second. The hits that the whole lineup lands, on all units together, stay below two a
/// step even in the busiest second of the strongest lineups, and far below on the whole; the coins paid per hit are
/// bounded by it.
constexpr double kStepsPerSecond = 30;
constexpr double kMostHitsPerSecond = 2 * kStepsPerSecond;
/// A timer shorter than a step fires once a step.
constexpr double kShortestTimer = 1 / kStepsPerSecond;
/// Calls within calls: deeper than any content goes, and a row that calls itself ends here.
constexpr int kDeepestCall = 4;
/// A double drop gives each coin a twin.
constexpr double kDoubleDrop = 2;
/// The rush takes a step or so to end after its time runs out.
constexpr double kRushSlack = 1;
/// What a side's guns deal in a duel is about a third of its combat power each second, and up to two thirds in the
/// busiest fights measured; this allows six times that.
constexpr double kDamagePerPower = 4;
/// The opening volley and the skills that pickups hand out (a duel's laser deals half the power) come on top, at
/// once: four times the laser.
constexpr double kBurstPerPower = 2;
/// An unarmed side still has its stations and its pickups.
constexpr double kLeastPower = 100;
/// No endless wave is over sooner than this, even when its monsters all come at once and fall at once.
constexpr double kShortestWave = 1;
/// Bounds the walk through the endless bands, however short the waves.
constexpr int kMostEndlessWaves = 100000;
constexpr double kForever = std::numeric_limits<double>::infinity();

/// How often a timer fires within `life` seconds; the last interval repeats for ever.
double firings(const db::Intervals& intervals, double life) {
    double elapsed = 0;
    double count = 0;
    for (const double interval : intervals) {
        elapsed += std::max(interval, kShortestTimer);
        if (elapsed > life) return count;
        ++count;
    }
    if (intervals.empty()) return count;
    return count + std::floor((life - elapsed) / std::max(intervals.back(), kShortestTimer));
}

double dropped(const db::GoldDrop& gold) {
    if (const double* amount = std::get_if<double>(&gold)) return std::max(*amount, 0.0);
    double sum = 0;
    for (const db::CoinDrop& drop : std::get<std::vector<db::CoinDrop>>(gold)) sum += std::max(drop.value, 0.0);
    return sum;
}

double perHit(const db::Monster& row) {
    double sum = 0;
    for (const db::CoinDrop& drop : row.attackGood) sum += std::max(drop.value, 0.0);
    return sum;
}

/// Each spawn of a group puts one unit at every point.
double spawnsWithin(const db::MonsterGroup& group, double left) {
    const int count = std::max(group.rep.count, 1);
    if (left < group.time) return 0;
    const double spawns =
        group.rep.dt > 0 ? std::min<double>(count, std::floor((left - group.time) / group.rep.dt) + 1) : count;
    return spawns * static_cast<double>(group.pos.size());
}

double lastSpawn(const std::vector<db::MonsterGroup>& groups) {
    double last = 0;
    for (const db::MonsterGroup& group : groups)
        last = std::max(last, group.time + group.rep.dt * (std::max(group.rep.count, 1) - 1));
    return last;
}

/// A campaign wave lasts until its groups have all come, and a timed one its time at least.
double shortestStageWave(const db::Wave& wave) {
    const double spawned = lastSpawn(wave.monsterGroup);
    return wave.activation == db::Activation::timed ? std::max(spawned, wave.time) : spawned;
}

/// Whether a unit, or one that it brings along or calls, is a boss.
bool bringsBoss(const Database& database, const std::string& code, int depth = 0) {
    const db::Monster* row = database.monsters.find(code);
    if (!row || depth > kDeepestCall) return false;
    if (row->isBoss()) return true;
    const auto brings = [&](const std::string& other) { return bringsBoss(database, other, depth + 1); };
    return std::ranges::any_of(row->groupModule, [&](const db::Companion& c) { return brings(c.moduleCode); }) ||
           std::ranges::any_of(row->cancelModule, [&](const db::WeakPart& p) { return brings(p.cancelMonster); }) ||
           std::ranges::any_of(row->attackModule.shoot,
                               [&](const db::ShootAttack& a) { return a.call && brings(a.call->call); });
}

/// The soonest that a boss can come in a wave, counted from its start: its fall ends the battle. A break-in's own
/// boss does not, but what it brings may.
double firstBoss(const Database& database, const db::Wave& wave) {
    double first = kForever;
    for (const db::MonsterGroup& group : wave.monsterGroup)
        if (bringsBoss(database, group.monster)) first = std::min(first, group.time);
    for (const db::GuideLine& line : wave.guideGroup)
        if (bringsBoss(database, line.monster)) first = std::min(first, line.timeBegin);
    if (const db::BreakIn* breakIn = database.breakInto.find(wave.breakInto))
        for (const db::MonsterGroup& group : breakIn->monsterGroup)
            if (bringsBoss(database, group.monster)) first = std::min(first, breakIn->time + group.time);
    return first;
}

/// The stretch of a wave, from its start, in which some units were on the field.
struct Span {
    double from = kForever;
    double until = -kForever;

    void add(double start, double length) {
        if (length <= 0) return;
        from = std::min(from, start);
        until = std::max(until, start + length);
    }
    double length() const { return until > from ? until - from : 0; }
};

/// Values what units can bring over a fight of a given length. The coins paid per hit are not in a unit's worth:
/// the hits of the whole fight are bounded, and each pays at most what the richest unit met pays.
class Appraiser {
public:
    Appraiser(const Database& database, double seconds) : db_(database), seconds_(std::max(seconds, 0.0)) {}

    Haul unit(const std::string& code, int depth = 0) const {
        const db::Monster* row = db_.monsters.find(code);
        if (!row || depth > kDeepestCall) return {};
        const double life = lifeOf(*row);
        mostPerHit_ = std::max(mostPerHit_, perHit(*row));
        Haul haul{.coins = dropped(row->gold),
                  .energy = std::max(row->energy, 0.0),
                  .score = std::max(row->score, 0.0),
                  .hitSeconds = perHit(*row) > 0 ? life : 0};
        for (const db::Companion& companion : row->groupModule) {
            const double renewals = companion.timingConditions
                                        ? std::floor(life / std::max(*companion.timingConditions, kShortestTimer))
                                        : 0;
            haul += unit(companion.moduleCode, depth + 1) * (1 + renewals);
        }
        for (const db::WeakPart& part : row->cancelModule)
            haul += unit(part.cancelMonster, depth + 1) * firings(part.cancelTime, life);
        for (const db::ShootAttack& attack : row->attackModule.shoot)
            if (attack.call) haul += unit(attack.call->call, depth + 1) * firings(attack.attackTime, life);
        return haul;
    }

    /// The groups' spawns that have come within `left` seconds of their clock's start, `offset` seconds into the
    /// wave.
    Haul groups(const std::vector<db::MonsterGroup>& groups, double left, double offset, Span& paying) const {
        Haul haul;
        for (const db::MonsterGroup& group : groups) {
            const double spawns = spawnsWithin(group, left);
            const Haul one = unit(group.monster);
            haul += one * spawns;
            if (spawns <= 0 || one.hitSeconds <= 0) continue;
            const double lastRepeat = group.rep.dt * (spawns / static_cast<double>(group.pos.size()) - 1);
            paying.add(offset + group.time, lastRepeat + one.hitSeconds);
        }
        return haul;
    }

    /// What the units of a wave that came on `left` seconds before the end of the fight can bring. Its units that pay
    /// for hits come at set times from the wave's start, so they are on the field within one stretch of it.
    Haul wave(const db::Wave& wave, double left = kForever, Span* stretch = nullptr) const {
        if (left < 0) return {};
        Span paying;
        Haul haul = groups(wave.monsterGroup, left, 0, paying);
        for (const db::GuideLine& line : wave.guideGroup) {
            if (line.timeBegin > left) continue;
            const Haul one = unit(line.monster);
            haul += one;
            if (one.hitSeconds > 0) paying.add(line.timeBegin, one.hitSeconds);
        }
        if (const db::BreakIn* breakIn = db_.breakInto.find(wave.breakInto))
            haul += groups(breakIn->monsterGroup, left - breakIn->time, breakIn->time, paying);
        haul.hitSeconds = paying.length();
        if (stretch) *stretch = paying;
        return haul;
    }

    double seconds() const { return seconds_; }
    /// The coins that hits can have paid while the units of `haul` that pay for hits were on the field.
    double hitCoins(const Haul& haul) const {
        return mostPerHit_ * kMostHitsPerSecond * std::min(seconds_, haul.hitSeconds);
    }

private:
    /// A unit leaves or dies on its own timer, and in any case with the fight.
    double lifeOf(const db::Monster& row) const {
        double life = seconds_;
        for (const double timer : {row.time, row.deadTime})
            if (timer > 0) life = std::min(life, timer);
        return life;
    }

    const Database& db_;
    double seconds_;
    mutable double mostPerHit_ = 0;
};

/// The rush pays for every hit while it lasts, and the energy of the kills decides how often it comes.
double rushCoins(const Database& database, const User& user, const std::string& code, double energy, double seconds) {
    if (!PublicMethod::isAvailable(user, database, Feature::sparta)) return 0;
    const db::Sparta* row = database.sparta.find(code);
    if (!row || row->getgold <= 0) return 0;
    const double rushes = row->acceptCond > 0 ? std::floor(energy / row->acceptCond) : seconds;
    const double rushing = std::min(seconds, rushes * (std::max(row->taskTime, 0) + kRushSlack));
    return rushing * kMostHitsPerSecond * row->getgold;
}

/// The shortest time in which the monsters of a wave can all have come.
double shortestWave(const db::Wave& wave) {
    double last = lastSpawn(wave.monsterGroup);
    if (wave.activation == db::Activation::timed) last = std::min(last, wave.time);
    return std::max(last, kShortestWave);
}

/// What the richest wave of an endless band brings, and how soon the quickest is over.
struct Band {
    Haul richest;
    double shortest = 0;
    std::map<std::string, int> fragments;
};

Band bandOf(const Database& database, const Appraiser& appraiser, const db::EndlessBand& row) {
    Band band;
    bool any = false;
    for (const int position : row.waves) {
        const db::Wave* wave = findNth(database.monsterWave, position);
        if (!wave) continue;
        const Haul worth = appraiser.wave(*wave);
        band.richest = {std::max(band.richest.coins, worth.coins), std::max(band.richest.energy, worth.energy),
                        std::max(band.richest.score, worth.score), std::max(band.richest.hitSeconds, worth.hitSeconds)};
        band.shortest = any ? std::min(band.shortest, shortestWave(*wave)) : shortestWave(*wave);
        any = true;
        if (wave->debrisNum && *wave->debrisNum > 0) {
            int& most = band.fragments[wave->debrisCode];
            most = std::max(most, *wave->debrisNum);
        }
    }
    if (!any) band.shortest = kShortestWave;
    return band;
}

}  // namespace

Haul& Haul::operator+=(const Haul& other) {
    coins += other.coins;
    energy += other.energy;
    score += other.score;
    hitSeconds += other.hitSeconds;
    return *this;
}

Haul Haul::operator*(double times) const {
    return {coins * times, energy * times, score * times, hitSeconds * times};
}

double StageClock::reaching(int index) const {
    if (index <= 1) return 0;
    return index <= std::ssize(reached) ? reached[static_cast<std::size_t>(index - 1)] : kForever;
}

StageClock stageClock(const Database& database, const db::StageBase& stage) {
    StageClock clock;
    double start = 0;
    clock.quickestWin = kForever;
    for (const db::Wave& wave : database.script(stage.worldcode)) {
        clock.reached.push_back(start);
        clock.quickestWin = std::min(clock.quickestWin, start + firstBoss(database, wave));
        start += shortestStageWave(wave);
    }
    clock.quickestWin = std::min(clock.quickestWin, start);
    // A boss's fall takes the index past the script's end at once.
    clock.reached.push_back(clock.quickestWin);
    return clock;
}

Haul mostOfStage(const Database& database, const User& user, const db::StageBase& stage, double seconds, bool doubled) {
    const Appraiser appraiser(database, seconds);
    const StageClock clock = stageClock(database, stage);
    const auto& script = database.script(stage.worldcode);
    Haul haul;
    // A timed wave without guide lines gives way to the next at its set time, so while every wave before has been
    // such, the units that pay for hits stand on one shared stretch of the fight's clock; a wave that waits for its
    // field to clear can put off all that follows.
    Span onTime;
    double putOff = 0;
    bool fixed = true;
    for (std::size_t wave = 0; wave < script.size(); ++wave) {
        Span paying;
        haul += appraiser.wave(script[wave], appraiser.seconds() - clock.reached[wave], &paying);
        if (fixed)
            onTime.add(clock.reached[wave] + paying.from, paying.length());
        else
            putOff += paying.length();
        fixed = fixed && script[wave].activation == db::Activation::timed && script[wave].guideGroup.empty();
    }
    haul.hitSeconds = onTime.length() + putOff;
    haul.coins += appraiser.hitCoins(haul) + rushCoins(database, user, stage.sparta, haul.energy, appraiser.seconds());
    if (doubled) haul.coins *= kDoubleDrop;
    return haul;
}

EndlessLimit mostOfEndless(const Database& database, const User& user, double seconds, int waves, bool doubled) {
    EndlessLimit limit;
    const db::Endless* endless = database.endless.get();
    if (!endless) return limit;
    const Appraiser appraiser(database, seconds);
    std::vector<Band> bands;
    for (const db::EndlessBand& band : endless->band) bands.push_back(bandOf(database, appraiser, band));
    if (bands.empty()) return limit;
    // The bands come in turn, and after the last the first again; each wave is taken at the worth of the richest
    // that its band can draw, and as over in the time of the quickest.
    double elapsed = 0;
    for (int wave = 1; wave <= kMostEndlessWaves; ++wave) {
        const Band& band = bands[static_cast<std::size_t>(wave - 1) % bands.size()];
        if (wave > 1 && elapsed > appraiser.seconds()) break;
        limit.waves = wave;
        elapsed += band.shortest;
        if (wave > waves) continue;
        limit.haul += band.richest;
        for (const auto& [code, count] : band.fragments) limit.fragments[code] += count;
    }
    limit.haul.coins += appraiser.hitCoins(limit.haul) +
                        rushCoins(database, user, endless->sparta, limit.haul.energy, appraiser.seconds());
    if (doubled) limit.haul.coins *= kDoubleDrop;
    return limit;
}

double mostReportedGold(const Database& database, const User& user, const db::StageBase& stage, bool activity,
                        int stars, double seconds, bool doubled) {
    const double coins = std::ceil(mostOfStage(database, user, stage, seconds, doubled).coins);
    const int collected = static_cast<int>(std::min(coins, 1e9));
    const double money = PublicMethod::battleMoney(user, database, collected, activity).total;
    const double starPart = stars > 0 ? PublicMethod::baseStarGold(stage, stars) : 0;
    // The result box's double gold comes only with the developer's stand-in record, which fights no battle here.
    return money + starPart;
}

double quickestSinking(const Database& database, const Loadout& attacker, const Loadout& defender,
                       const db::DuelRules& rules) {
    const double power = std::max<double>(PublicMethod::combatPower(database, attacker), kLeastPower);
    const double powerSeconds = PublicMethod::hullPoints(database, defender) / (power * std::max(rules.ratio, 1.0));
    // However quickly the hull falls, the ship still fades before the fight is decided.
    return std::max(0.0, powerSeconds - kBurstPerPower) / kDamagePerPower + PublicMethod::kSinkingSeconds;
}

}  // namespace ms::server
