#pragma once

#include <memory>
#include <string_view>

namespace ms {

namespace db {
struct MusicData;
}

/// The table that the two functions below read; without one they are silent.
void useSoundTable(std::shared_ptr<const db::MusicData> table);

/// Plays an effect by its place in the sound table: `playSound("common", "ok")`.
void playSound(std::string_view group, std::string_view key);
/// The same for looping music.
void playMusic(std::string_view group, std::string_view key);

}  // namespace ms
