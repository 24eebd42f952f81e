#pragma once

#include <set>
#include <string>

namespace ms {
class Database;
}

namespace ms::db {
struct Wave;
}

namespace ms::battle {

/// The skeleton folders, sound files and particle files that something in a battle needs. Each counts once.
struct ResourceSets {
    std::set<std::string> skeletons;
    std::set<std::string> sounds;
    std::set<std::string> particles;

    /// Sorts a file named by a row by its extension: particle files whole, skeletons without ".xml", the rest not at
    /// all (pictures load with their node).
    void addRes(const std::string& path);
};

/// The monsters of a wave's groups and guide lines, with all they call, carry and fire; and the guide line's two
/// skeletons when the wave has guide lines.
void loadTimelineItemRes(const Database& database, const db::Wave& wave, ResourceSets& into);
/// A monster and, as far as they go, the monsters and bullets it names. An unknown code adds nothing.
void addMonster(const Database& database, const std::string& code, ResourceSets& into);
void addBullet(const Database& database, const std::string& code, ResourceSets& into);

}  // namespace ms::battle
