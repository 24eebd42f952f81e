#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "app/db/StageRows.h"

namespace ms {

/// What the test battle's stars read of the battlefield in a frame.
struct StarCounters {
    int killed = 0;
    int playKilled = 0;
    bool bossDead = false;
    /// Kills by element and by general type, by their key.
    std::map<int, int> containerKill;
    std::map<int, int> generalsKill;
    int wave = 0;
    double shipHp = 0;
};

/// The test battle's own star rules. Each star's progress is a percent; a star is met once its progress reaches 100
/// and stays met, except the two that guard against losses, which are judged anew. A time limit counts down over its
/// waves, and meets the survive and protect stars that outlast it.
class TestStarRules {
public:
    /// `start` is each star's progress at the set-up.
    TestStarRules(const std::array<db::StarCondition, 3>& rows, const std::array<double, 3>& start);

    /// One frame. Returns the stars met in it, to be animated.
    std::vector<int> update(double dt, const StarCounters& counters);
    /// Meets a star at once, as a matching recommended lineup is.
    void meet(int i);
    /// At the win: the stars met, with a plain survive star met whenever the stage has a time limit.
    int count() const;

    bool met(int i) const { return stars_[index(i)].met; }
    double progress(int i) const { return stars_[index(i)].progress; }
    std::optional<double> secondsLeft() const { return limitLeft_; }

private:
    struct Star {
        db::StarCondition row;
        double progress = 0;
        bool met = false;
        /// The ring goes with the completion animation.
        bool ringShown = true;
    };

    static std::size_t index(int i) { return static_cast<std::size_t>(i); }
    bool advance(Star& star, double dt, const StarCounters& counters);
    void countLimit(const db::star::ClearInTime& row, double dt, int wave);
    std::vector<int> outlastLimit(const StarCounters& counters);
    static bool completes(const db::StarCondition& row);
    std::optional<int> limitStar() const;

    std::array<Star, 3> stars_;
    double elapsed_ = 0;
    std::optional<double> limitLeft_;
    bool limitRan_ = false;
    int previousWave_ = 0;
};

}  // namespace ms
