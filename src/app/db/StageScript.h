#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// The wave lists that battles play. An empty code means "none" throughout.
namespace ms::db {

/// The path groups that a unit walks in turn: coming on, fighting, and leaving when its stay is over.
struct Route {
    std::string pathEnter;
    std::string path;
    std::string pathRun;
};

struct Repetition {
    int count = 1;  ///< Spawns in all, at least 1.
    double dt = 0;
};

/// Each spawn of a group puts one monster at every point.
struct MonsterGroup {
    std::string monster;
    double time = 0;  ///< First spawn, on the wave clock.
    std::vector<Vec2> pos;
    Repetition rep;
    std::optional<int> no;  ///< Names the unit across a live match.
    Route route;
};

/// A warning line that ends in a missile entering from the left edge.
struct GuideLine {
    double timeBegin = 0;
    Vec2 pos;
    std::string monster;
    Route route;
};

/// The warning at a wave's start.
enum class WaveKind { none = 0, surge = 1, boss = 2, breakIn = 3 };

enum class Activation {
    cleared = 0,  ///< The next wave waits until no hostile monster is left.
    timed = 1,    ///< The next wave starts after `Wave::time`, whoever is alive.
};

struct Wave {
    std::vector<MonsterGroup> monsterGroup;
    Activation activation = Activation::cleared;
    double time = 0;
    WaveKind waveKind = WaveKind::none;
    std::vector<int> monsterHitCode;    ///< Introduction cards to offer.
    std::string propCode;               ///< Skill pickup that one random group carries.
    std::vector<GuideLine> guideGroup;  ///< Launched in list order.
    /// The wave names a guide group, even an empty one: its warning art is loaded with the wave.
    bool hasGuideGroup = false;
    std::string breakInto;

    // Endless waves only.
    std::string debrisCode;
    std::optional<int> debrisNum;
    std::string changeMap;
};

using StageScript = std::vector<Wave>;

/// An extra attack that a wave may bring. Its groups count their time from its warning.
struct BreakIn {
    std::string code;
    double rate = 0;  ///< Chance, 0 to 1.
    double time = 0;  ///< From the wave's start to the warning.
    WaveKind waveKind = WaveKind::none;
    std::vector<MonsterGroup> monsterGroup;
};

/// One entry of a stage background: a picture, particle set or skeleton, or the music.
struct BackgroundLayer {
    std::string fn;
    Vec2 position;  ///< Of the lower left corner.
    int z = 0;
    double dt = 0;  ///< Seconds to scroll one screen to the left; negative scrolls right, 0 stands still.
    std::string bgm;
};

using Background = std::vector<BackgroundLayer>;

}  // namespace ms::db
