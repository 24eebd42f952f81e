#include "app/common/Sounds.h"

#include "app/db/TextRows.h"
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

}  // namespace ms
