/*
 * Keeps a battle's kind as four flags in the player's record and reads it back from them.
 */
#include "app/user/BattleFlags.h"

#include "app/user/User.h"

namespace ms {

// An empty optional equals no kind and so clears all four; trial clears them too and reads back as
// stage.
void markBattle(User& user, std::optional<BattleKind> kind) {
    user.isActivity = kind == BattleKind::activity;
    user.isEndless = kind == BattleKind::endless;
    user.isPvp = kind == BattleKind::arena;
    user.isExpedition = kind == BattleKind::expedition;
}

BattleKind markedBattle(const User& user) {
    if (user.isActivity) return BattleKind::activity;
    if (user.isEndless) return BattleKind::endless;
    if (user.isPvp) return BattleKind::arena;
    if (user.isExpedition) return BattleKind::expedition;
    return BattleKind::stage;
}

}  // namespace ms
