/*
 * Shows a slider for each of the two volumes and writes its moves straight into the player's
 * record. A move stores the new value, redraws the number beside the track and applies the
 * settings. Saving waits until the panel closes, so a drag does not save at every step.
 */
#include "app/scenes/city/SettingsPanel.h"

#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/core/Setting.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/Slider.h"

namespace ms {
namespace {

constexpr Size kPanel{600, 360};
constexpr double kTrackLength = 300;
constexpr double kCaptionX = -200;
constexpr double kValueX = 230;

std::string percent(double volume) {
    return fmt::format("{}", static_cast<int>(std::lround(volume)));
}

}  // namespace

SettingsPanel::SettingsPanel(MyApp& app) : app_(app) {
    addFrame("设置", kPanel);
    User& user = app.editUser();
    addVolume("music", "音乐", 50, user.volume.bgm);
    addVolume("effects", "音效", -40, user.volume.se);
    add<Label>("拖动滑块调节音量", style::hint).anchored(anchor::center).at(0, -120);
    onClose([this] { Setting::save(app_.user()); });
}

// The slider's handler keeps the references to volume and to the value label after this method
// returns, so volume must be a field that outlives the slider, not a local of the caller.
void SettingsPanel::addVolume(const char* name, const char* caption, double y, double& volume) {
    add<Label>(caption, style::body).anchored(anchor::center).at(kCaptionX, y);
    auto& value = add<Label>(percent(volume), style::caption.sized(26)).named(std::string(name) + "Value");
    value.anchored(anchor::center).at(kValueX, y);
    auto& slider =
        add<Slider>("data/kit/bar_back.png", "data/kit/bar_jade.png", "data/kit/slider_knob.png", kTrackLength);
    slider.named(name).anchored(anchor::center).at(0, y);
    // Set before the handler is attached, so the opening position is not handled as a move.
    slider.setPercentage(volume);
    slider.onChange([this, &volume, &value](double percentage) {
        volume = percentage;
        value.setText(percent(volume));
        Setting::apply(app_.user());
    });
}

}  // namespace ms
