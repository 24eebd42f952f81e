#pragma once

#include <set>

#include "engine/platform/Audio.h"

/// Sound by path, with a record of the effects in use so that a loading screen can unload them all.
/// Pausing, stopping and volumes are the player's own: see `getInstance`.
namespace ms::AudioEngine {

Audio& getInstance();
/// An empty path plays nothing.
Audio::EffectId playEffect(const std::string& path, bool loop = false);
void preloadEffect(const std::string& path);
void playMusic(const std::string& path, bool loop = false);
const std::set<std::string>& effects();
/// Unloads every recorded effect.
void dispose();

}  // namespace ms::AudioEngine
