/*
 * Plays one piece of music and up to 24 effects at once through SDL_mixer. Requests update the
 * object's own state first and touch the mixer only when there is a device, so callers need not
 * know whether one was opened. Paths are looked up once through `sound`, whose entry keeps an
 * empty file name for what cannot be played. Each effect started gets a new id, noted against its
 * channel, and later calls find the channel by it.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/base/Files.h"

namespace ms {
namespace {

constexpr int kChannels = 24;
constexpr int kAllChannels = -1;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr double kShortestGapSeconds = 0.06;

int mixerVolume(double volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

}  // namespace

struct Audio::Device {
    std::map<std::string, Mix_Chunk*> chunks;
    Mix_Music* music = nullptr;
    std::array<EffectId, kChannels> playing{};

    // Chunks and music must be freed while the mixer is still open, and the mixer closed before
    // SDL's audio goes.
    ~Device() {
        for (const auto& [path, chunk] : chunks) Mix_FreeChunk(chunk);
        Mix_FreeMusic(music);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

Audio::Audio(const Files& files) : files_(files) {}

Audio::~Audio() = default;

bool Audio::openDevice() {
    if (device_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        // No `Device` exists yet to undo the initialisation, so it is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(kChannels);
    // Volumes chosen while there was no device take effect now, which is why `device_` is set
    // first.
    setMusicVolume(musicVolume_);
    setEffectsVolume(effectsVolume_);
    return true;
}

Audio::Sound& Audio::sound(const std::string& path) {
    // The entry stays even when the lookup fails, so a missing file is reported once and not at
    // each request.
    const auto [entry, isNew] = sounds_.try_emplace(path);
    if (!isNew) return entry->second;
    if (const auto file = files_.find(path)) {
        entry->second.file = *file;
    } else {
        engine().reportError("missing sound: " + path);
    }
    return entry->second;
}

void Audio::reportDamaged(const std::string& path) {
    // With the name cleared, later requests return early instead of loading the file again.
    sounds_[path].file.clear();
    engine().reportError("damaged sound: " + path);
}

void Audio::playMusic(const std::string& path, bool loop) {
    if (path == music_ && loop && musicLoops_) return resumeMusic();
    stopMusic();
    const std::string file = sound(path).file;
    if (file.empty()) return;
    music_ = path;
    musicLoops_ = loop;
    if (!device_) return;
    // The 1 hands the opened file to the mixer, which closes it.
    device_->music = Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!device_->music) return reportDamaged(path);
    // For music 1 means once; for effects, further down, the count is of repeats, so once is 0.
    Mix_PlayMusic(device_->music, loop ? -1 : 1);
    Mix_ResumeMusic();
}

void Audio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
    if (!device_) return;
    Mix_FreeMusic(device_->music);
    device_->music = nullptr;
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (device_) Mix_ResumeMusic();
}

void Audio::rewindMusic() {
    if (device_) Mix_RewindMusic();
}

bool Audio::isMusicPlaying() const {
    // The mixer counts paused music as playing, hence the separate flag. Without a device, music
    // counts as playing until it is stopped or paused.
    return !music_.empty() && !musicPaused_ && (!device_ || Mix_PlayingMusic());
}

void Audio::setMusicVolume(double volume) {
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::preloadEffect(const std::string& path) {
    const std::string& file = sound(path).file;
    if (!device_ || file.empty() || device_->chunks.contains(path)) return;
    if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
        device_->chunks[path] = chunk;
    } else {
        reportDamaged(path);
    }
}

Audio::EffectId Audio::playEffect(const std::string& path, bool loop) {
    preloadEffect(path);
    Sound& effect = sound(path);
    ++effect.timesPlayed;
    ++effectsAskedFor_;
    // After a start at 0.00, a request at 0.05 returns 0 and one at 0.07 plays, because a refused
    // request does not move `lastStart`. Its initial -1 lets a first request at time 0 through.
    if (effect.file.empty() || (!loop && engine().time() - effect.lastStart < kShortestGapSeconds)) return 0;
    effect.lastStart = engine().time();
    ++lastEffect_;
    // The chunk is there: `preloadEffect` has either loaded it or cleared the file name. When all
    // channels are busy the result is -1, and the id returned matches no channel.
    const int channel = device_ ? Mix_PlayChannel(kAllChannels, device_->chunks.at(path), loop ? -1 : 0) : -1;
    if (channel >= 0) device_->playing[channel] = lastEffect_;
    return lastEffect_;
}

void Audio::unloadEffect(const std::string& path) {
    // This also forgets the play count and the last start.
    sounds_.erase(path);
    if (!device_) return;
    // Freeing a chunk stops the channels that are playing it.
    if (const auto chunk = device_->chunks.extract(path)) Mix_FreeChunk(chunk.mapped());
}

void Audio::withChannel(EffectId id, void (*use)(int)) {
    // Unused channels hold 0, so id 0 must be kept from matching them. An id stays on its channel
    // after the sound ends, until another effect takes the channel.
    for (int channel = 0; device_ && id != 0 && channel < kChannels; ++channel) {
        if (device_->playing[channel] == id) use(channel);
    }
}

void Audio::stopEffect(EffectId id) {
    withChannel(id, [](int channel) { Mix_HaltChannel(channel); });
}

void Audio::pauseEffect(EffectId id) {
    withChannel(id, Mix_Pause);
}

void Audio::resumeEffect(EffectId id) {
    withChannel(id, Mix_Resume);
}

void Audio::stopAllEffects() {
    if (device_) Mix_HaltChannel(kAllChannels);
}

void Audio::pauseAllEffects() {
    if (device_) Mix_Pause(kAllChannels);
}

void Audio::resumeAllEffects() {
    if (device_) Mix_Resume(kAllChannels);
}

void Audio::setEffectsVolume(double volume) {
    effectsVolume_ = std::clamp(volume, 0.0, 1.0);
    if (device_) Mix_Volume(kAllChannels, mixerVolume(effectsVolume_));
}

int Audio::timesPlayed(const std::string& path) const {
    // Looks without `sound`, so that asking neither adds an entry nor reports an error.
    const auto found = sounds_.find(path);
    return found == sounds_.end() ? 0 : found->second.timesPlayed;
}

}  // namespace ms
