#pragma once

#include <memory>
#include <string_view>

namespace ms {

class Node;

namespace db {
struct MusicData;
}

/// The table that the two functions below read; without one they are silent.
void useSoundTable(std::shared_ptr<const db::MusicData> table);

/// Plays an effect by its place in the sound table: `playSound("common", "ok")`.
void playSound(std::string_view group, std::string_view key);
/// The same for looping music.
void playMusic(std::string_view group, std::string_view key);
/// Lowers the music by half its full volume a second until it is silent, then stops it and sets the volume back to
/// `restore` for the next. The fade runs on `owner`'s frames and stops with it.
void musicFadeOut(Node& owner, double restore);

}  // namespace ms
