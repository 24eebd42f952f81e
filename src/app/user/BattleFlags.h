#pragma once

#include <optional>

namespace ms {

struct User;

/// The kind of a battle. Campaign, elite and the scripted first battle are all stages, told apart by the record.
enum class BattleKind { stage, activity, endless, trial, arena, expedition };

/// A fight between two motherships, which has no stage waves.
constexpr bool isDuel(BattleKind kind) {
    return kind == BattleKind::arena || kind == BattleKind::expedition;
}

/// The one writer of the record's battle flags (`isActivity`, `isEndless`, `isPvp`, `isExpedition`): each flag is set
/// for its own kind and cleared for every other, and no kind clears them all. The loading screen marks the battle it
/// leads into, and entering any screen outside a battle clears the mark.
void markBattle(User& user, std::optional<BattleKind> kind);

/// The kind that the flags tell; a stage when none is set.
BattleKind markedBattle(const User& user);

}  // namespace ms
