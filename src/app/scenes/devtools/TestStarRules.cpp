/*
 * Works out, frame by frame, how far each of three stars has come and which of them to animate as
 * met. update adds up the time, advances each star by the kind of its condition, and only then
 * lets a running time limit judge the others, since that step reads the state the first pass left.
 * The limit's countdown and the previous wave are kept between frames, while the counters come in
 * fresh each time.
 */
#include "app/scenes/devtools/TestStarRules.h"

#include <cmath>

namespace ms {
namespace {

constexpr double kFull = 100;

// A goal of 0 or less counts as reached, which also avoids a division by zero. 15 kills of 20 give
// 75.
double percent(double count, int n) {
    return n > 0 ? count / n * kFull : kFull;
}

int countOf(const std::map<int, int>& table, int key) {
    const auto found = table.find(key);
    return found == table.end() ? 0 : found->second;
}

}  // namespace

TestStarRules::TestStarRules(const std::array<db::StarCondition, 3>& rows, const std::array<double, 3>& start) {
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        stars_[i].row = rows[i];
        // A survival star counts up from nothing, whatever its text says.
        stars_[i].progress = std::holds_alternative<db::star::Survive>(rows[i]) ? 0 : start[i];
    }
}

// These three can stand at 100 without being met for good: the guards are full until a loss, and
// the time limit starts full, as 59.98 of 60 seconds rounds up to 60. Completing them on a full
// ring would award them in the first frames.
bool TestStarRules::completes(const db::StarCondition& row) {
    return !std::holds_alternative<db::star::ProtectFriends>(row) &&
           !std::holds_alternative<db::star::ProtectGeneral>(row) &&
           !std::holds_alternative<db::star::ClearInTime>(row);
}

std::optional<int> TestStarRules::limitStar() const {
    for (std::size_t i = 0; i < stars_.size(); ++i)
        if (std::holds_alternative<db::star::ClearInTime>(stars_[i].row)) return static_cast<int>(i);
    return std::nullopt;
}

void TestStarRules::meet(int i) {
    Star& star = stars_[index(i)];
    star.met = true;
    star.ringShown = false;
}

std::vector<int> TestStarRules::update(double dt, const StarCounters& counters) {
    elapsed_ += dt;
    limitRan_ = false;
    std::vector<int> metNow;
    for (std::size_t i = 0; i < stars_.size(); ++i)
        if (advance(stars_[i], dt, counters)) metNow.push_back(static_cast<int>(i));
    // Set after every star has been advanced, because countLimit compares this frame's wave with
    // the last one's.
    previousWave_ = counters.wave;
    if (limitRan_)
        for (const int i : outlastLimit(counters)) metNow.push_back(i);
    return metNow;
}

bool TestStarRules::advance(Star& star, double dt, const StarCounters& counters) {
    // Looks at the progress the previous frame left, so a star that reaches 100 now is met on the
    // next update. meet clears ringShown, which keeps the star from being returned twice.
    if (completes(star.row) && star.progress >= kFull && star.ringShown) {
        const bool rose = !star.met;
        // The index comes from the star's address, so star must be an element of stars_, not a
        // copy.
        meet(static_cast<int>(&star - stars_.data()));
        return rose;
    }
    if (const auto* row = std::get_if<db::star::Kills>(&star.row)) {
        star.progress = percent(counters.killed, row->count);
    } else if (const auto* row = std::get_if<db::star::ProtectFriends>(&star.row)) {
        const int left = row->losses - counters.playKilled;
        star.progress = left > 0 ? percent(left, row->losses) : 0;
        star.met = left > 0;
    } else if (std::holds_alternative<db::star::DefeatBoss>(star.row)) {
        star.progress = counters.bossDead ? kFull : 0;
    } else if (std::holds_alternative<db::star::ProtectGeneral>(star.row)) {
        star.met = counters.playKilled == 0;
        star.progress = star.met ? kFull : 0;
    } else if (const auto* row = std::get_if<db::star::Survive>(&star.row)) {
        star.progress = row->seconds > 0 ? std::ceil(elapsed_) / row->seconds * kFull : kFull;
    } else if (const auto* row = std::get_if<db::star::ElementKills>(&star.row)) {
        // A battlefield rebuilt by a revive has no counters: the star keeps what it had.
        if (counters.containerKill.contains(row->killId))
            star.progress = percent(countOf(counters.containerKill, row->killId), row->count);
    } else if (const auto* row = std::get_if<db::star::ClearInTime>(&star.row)) {
        countLimit(*row, dt, counters.wave);
    } else if (const auto* row = std::get_if<db::star::GeneralKills>(&star.row)) {
        if (counters.generalsKill.contains(row->generalType))
            star.progress = percent(countOf(counters.generalsKill, row->generalType), row->count);
    }
    return false;
}

void TestStarRules::countLimit(const db::star::ClearInTime& row, double dt, int wave) {
    if (!limitLeft_) limitLeft_ = row.seconds;
    // The frame in which the wave changes still counts the wave that ended.
    const int counted = wave != previousWave_ ? previousWave_ : wave;
    // For waves 2 to 4, the frame that goes from 4 to 5 still takes its time off, and the one from
    // 1 to 2 doesn't yet. Once the rest is below 0, nothing more is taken.
    if (row.firstWave <= counted && counted <= row.lastWave && *limitLeft_ >= 0) {
        *limitLeft_ -= dt;
        limitRan_ = true;
    }
}

std::vector<int> TestStarRules::outlastLimit(const StarCounters& counters) {
    // Called only when limitRan_ is set, which takes a ClearInTime star, so both that star and
    // limitLeft_ exist here.
    const int limit = *limitStar();
    Star& timed = stars_[index(limit)];
    const auto& row = std::get<db::star::ClearInTime>(timed.row);
    std::vector<int> metNow;
    if (!timed.met) {
        for (std::size_t i = 0; i < stars_.size(); ++i) {
            Star& star = stars_[i];
            if (star.met || static_cast<int>(i) == limit) continue;
            bool meets = false;
            if (const auto* guard = std::get_if<db::star::ProtectFriends>(&star.row))
                meets = guard->losses - counters.playKilled > 0 && *limitLeft_ <= 0;
            else if (std::holds_alternative<db::star::Pass>(star.row))
                meets = counters.shipHp > 0 && (*limitLeft_ <= 0 || counters.wave > row.lastWave);
            if (!meets) continue;
            meet(static_cast<int>(i));
            metNow.push_back(static_cast<int>(i));
        }
    }
    if (metNow.size() >= 2 && timed.ringShown) {
        meet(limit);
        metNow.push_back(limit);
    } else {
        timed.progress = row.seconds > 0 ? std::ceil(*limitLeft_) / row.seconds * kFull : 0;
    }
    return metNow;
}

int TestStarRules::count() const {
    const bool timed = limitStar().has_value();
    // Starts from three and takes one off for each star that fails. With a single unmet Pass star
    // the result is 2, or 3 if the stage has a time limit.
    int stars = 3;
    for (const Star& star : stars_) {
        const bool plainSurvive = std::holds_alternative<db::star::Pass>(star.row);
        if (!star.met && !(timed && plainSurvive)) --stars;
    }
    return stars;
}

}  // namespace ms
