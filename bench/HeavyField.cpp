/*
 * Loads the content on the first call and gives every caller that same read-only database, its
 * kMonster row already rewritten with 1e15 hit points.
 */
#include "HeavyField.h"

#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "engine/base/Files.h"

namespace ms::bench::heavy {

const Database& content() {
    static const Database database = [] {
        Database loaded = Database::load(Files(defaultResourceDir(), {}));
        db::Monster tough = loaded.monsters.at(kMonster);
        tough.hp = 1e15;
        tough.time = 0;
        loaded.monsters.put(kMonster, tough);
        return loaded;
    }();
    return database;
}

}  // namespace ms::bench::heavy
