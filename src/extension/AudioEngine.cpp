/*
 * Passes sounds to the engine's player and keeps a set of effect paths, filled by playing and
 * preloading, for `dispose` to unload and empty.
 */
#include "extension/AudioEngine.h"

#include "engine/Engine.h"

namespace ms::AudioEngine {
namespace {

std::set<std::string> recorded;

}  // namespace

Audio& getInstance() {
    return engine().audio();
}

Audio::EffectId playEffect(const std::string& path, bool loop) {
    if (path.empty()) return 0;
    recorded.insert(path);
    return getInstance().playEffect(path, loop);
}

void preloadEffect(const std::string& path) {
    if (path.empty()) return;
    recorded.insert(path);
    getInstance().preloadEffect(path);
}

void playMusic(const std::string& path, bool loop) {
    // Music is not recorded, so `dispose` does not unload it.
    if (!path.empty()) getInstance().playMusic(path, loop);
}

const std::set<std::string>& effects() {
    // The live set, which later calls change.
    return recorded;
}

void dispose() {
    for (const std::string& path : recorded) getInstance().unloadEffect(path);
    recorded.clear();
}

}  // namespace ms::AudioEngine
