#pragma once

#include <map>
#include <memory>
#include <string>

namespace ms {

class Files;

/// Music and sound effects by path; volumes run from 0 to 1. Until `openDevice` succeeds it is silent, but keeps
/// its state and reports missing files all the same.
class Audio {
public:
    /// Names one playing of an effect; 0 names none.
    using EffectId = int;

    explicit Audio(const Files& files);
    ~Audio();

    /// False when the machine has no audio device.
    bool openDevice();

    /// Music that is already looping goes on undisturbed.
    void playMusic(const std::string& path, bool loop = false);
    void preloadMusic(const std::string& path) { sound(path); }
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    void rewindMusic();
    bool isMusicPlaying() const;
    const std::string& music() const { return music_; }
    double musicVolume() const { return musicVolume_; }
    void setMusicVolume(double volume);

    /// The same effect asked for again within a moment is played once, so that a volley is no louder than a shot.
    EffectId playEffect(const std::string& path, bool loop = false);
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    double effectsVolume() const { return effectsVolume_; }
    void setEffectsVolume(double volume);
    /// How often an effect has been asked for since it was loaded.
    int timesPlayed(const std::string& path) const;
    /// The same over all effects, since the start.
    long effectsAskedFor() const { return effectsAskedFor_; }

private:
    struct Device;
    struct Sound {
        /// Empty when it is missing or damaged, which has been reported.
        std::string file;
        int timesPlayed = 0;
        double lastStart = -1;
    };

    Sound& sound(const std::string& path);
    void reportDamaged(const std::string& path);
    void withChannel(EffectId id, void (*use)(int channel));

    const Files& files_;
    std::unique_ptr<Device> device_;
    std::map<std::string, Sound> sounds_;
    std::string music_;
    bool musicLoops_ = false;
    bool musicPaused_ = false;
    double musicVolume_ = 1;
    double effectsVolume_ = 1;
    EffectId lastEffect_ = 0;
    long effectsAskedFor_ = 0;
};

}  // namespace ms
