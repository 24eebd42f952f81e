/*
 * Plays effects and music by looking up their paths in one shared table, which must be set before
 * anything is heard. Fading out works on the audio engine alone and needs no table.
 */
#include "app/common/Sounds.h"

#include "app/db/TextRows.h"
#include "engine/scene/Node.h"
#include "extension/AudioEngine.h"

namespace ms {
namespace {

std::shared_ptr<const db::MusicData> soundTable;

}  // namespace

void useSoundTable(std::shared_ptr<const db::MusicData> table) {
    soundTable = std::move(table);
}

void playSound(std::string_view group, std::string_view key) {
    if (soundTable) AudioEngine::playEffect(soundTable->path(group, key));
}

void playMusic(std::string_view group, std::string_view key) {
    if (soundTable) AudioEngine::playMusic(soundTable->path(group, key), true);
}

void musicFadeOut(Node& owner, double restore) {
    auto& audio = AudioEngine::getInstance();
    // Stopping frees the music; the remembered volume is for whatever plays next.
    auto finish = [&audio, restore] {
        audio.setMusicVolume(0);
        audio.stopMusic();
        audio.setMusicVolume(restore);
    };
    const double start = audio.musicVolume();
    // Music that is already silent is finished at once, with no frame task.
    if (start <= 0) return finish();
    // Both values are shared so that they last between frames. `fade` exists before its id is
    // known, which lets the callback stop itself. From 0.8 the fade takes 1.6 seconds.
    auto left = std::make_shared<double>(start);
    auto fade = std::make_shared<TaskId>();
    *fade = owner.onUpdate([&owner, left, fade, &audio, finish](double dt) {
        *left -= dt / 2;
        if (*left > 0) return audio.setMusicVolume(*left);
        finish();
        owner.stop(*fade);
    });
}

}  // namespace ms
