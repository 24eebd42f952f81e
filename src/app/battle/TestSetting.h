#pragma once

#include <optional>

namespace ms {

/// The developer's debug overlays, and the settings that journeys give a battle. The test menu replaces the record
/// each time it is built; outside the test flow there is none, and battle objects draw nothing. Each overlay is drawn
/// once, when its object is made.
struct TestSetting {
    bool monsterShowData = false;  ///< Monsters and summoned units: shape, points, speed and hit points.
    bool bulletShowData = false;   ///< Projectiles: shape and damage area.
    bool heroShowData = false;     ///< The firing point of every general's gun that attacks.
    bool skillShowData = false;
    bool infoShowData = false;
    bool batterShowData = false;
    /// Arena fights have no event: no neutral monsters, weak points or ship skills, only the two ships.
    bool quietField = false;
};

inline std::optional<TestSetting> testSetting;

/// Whether a flag of the current record is on.
inline bool testFlag(bool TestSetting::*flag) {
    return testSetting && (*testSetting).*flag;
}

}  // namespace ms
