/*
 * Reads stored volumes on a scale of 0 to 100 into the user and hands them to the audio as
 * fractions, so 50 becomes 0.5.
 */
#include "app/core/Setting.h"

#include "app/net/RecordJson.h"
#include "app/rules/Accounts.h"
#include "engine/Engine.h"
#include "engine/base/Files.h"
#include "engine/platform/Audio.h"

namespace ms::Setting {
namespace {

constexpr const char* kFileName = "setting.txt";
constexpr double kFullVolume = 100;

struct StoredVolume {
    std::optional<double> bgm;
    std::optional<double> se;
    MS_FIELDS(bgm, se)
};

struct SettingFile {
    StoredVolume volume;
    MS_FIELDS(volume)
};

std::optional<std::string> readFileOf(const User& user) {
    const Files& files = engine().files();
    // An account reads only its own folder, with no fallback. Without one, the local file goes
    // before the one that `read` finds.
    if (!user.userID.empty()) return files.readLocal(PublicMethod::accountFolder(user.userID) + "/" + kFileName);
    const std::optional<std::string> local = files.readLocal(kFileName);
    return local ? local : files.read(kFileName);
}

}  // namespace

void load(User& user) {
    const StoredVolume stored = fromJson<SettingFile>(readFileOf(user).value_or("")).value_or(SettingFile{}).volume;
    // Both volumes must be there; a file with only one changes neither. Values are held to the
    // scale, so 250 becomes 100 and -5 becomes 0.
    if (stored.bgm && stored.se) {
        user.volume = {std::clamp(*stored.bgm, 0.0, kFullVolume), std::clamp(*stored.se, 0.0, kFullVolume)};
    }
    // Runs even when nothing was read, so that the audio follows the user's present volumes.
    apply(user);
}

void apply(const User& user) {
    engine().audio().setMusicVolume(user.volume.bgm / kFullVolume);
    engine().audio().setEffectsVolume(user.volume.se / kFullVolume);
}

}  // namespace ms::Setting
