#pragma once

#include <optional>

namespace ms {

/// The developer's debug overlays. The test menu replaces the record each time it is built; outside the test flow
/// there is none, and battle objects draw nothing. Each overlay is drawn once, when its object is made.
struct TestSetting {
    bool monsterShowData = false;  ///< Monsters and summoned units: shape, points, speed and hit points.
    bool bulletShowData = false;   ///< Projectiles: shape and damage area.
    bool heroShowData = false;     ///< The firing point of every general's gun that attacks.
    bool skillShowData = false;
    bool infoShowData = false;
    bool batterShowData = false;
};

inline std::optional<TestSetting> testSetting;

/// Whether a flag of the current record is on.
inline bool testFlag(bool TestSetting::*flag) {
    return testSetting && (*testSetting).*flag;
}

}  // namespace ms
