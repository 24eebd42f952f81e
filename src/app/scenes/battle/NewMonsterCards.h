#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace ms {

class Database;

namespace battle {
class Stage;
}

namespace db {
struct Gun;
struct Introduction;
}  // namespace db

/// The button that announces monsters new to the player, and the cards it opens: one for each monster of the first
/// code waiting on the battlefield, over a mask that holds the battle until it is touched.
class NewMonsterCards {
public:
    struct Hooks {
        std::function<void()> pause;
        std::function<void()> resume;
        /// The button does nothing while this holds, such as while the swap menu is open.
        std::function<bool()> refused;
    };

    /// The button goes on `hud`, the cards on `scene`.
    NewMonsterCards(const Database& database, Node& scene, Node& hud, Hooks hooks);

    /// Shows the button while codes wait on the battlefield, and removes it when none do.
    void judgeNewMonsterShow(battle::Stage& stage);
    /// Takes the button away for good, once the battle is over.
    void retire();

private:
    void showNewMonsterHit();
    void closeNewMonsterHit();
    void addNewMonsterData(Node& mask, std::vector<const db::Introduction*> rows);
    void addCounter(Node& card, const db::Gun& general);

    const Database& database_;
    Node& scene_;
    Node& hud_;
    Hooks hooks_;
    battle::Stage* stage_ = nullptr;
    Handle<Node> hitBtn_;
    Handle<Node> newMonster_;
    bool isopenMonsterHit_ = false;
    bool retired_ = false;
};

}  // namespace ms
