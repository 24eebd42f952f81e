#pragma once

#include <functional>
#include <optional>

#include "app/battle/BattleHost.h"
#include "app/common/Button.h"
#include "engine/widgets/CheckBox.h"

namespace ms {

struct User;
class Database;

namespace battle {
class Map;
}

/// Which of the ship's buttons a battle shows, and how.
struct ShipControlsMode {
    bool hiding = false;
    bool autoBox = false;
    /// The ram is shown but never usable (activity stages).
    bool ramDisabled = false;
    /// The ram is hidden (trials).
    bool ramHidden = false;
};

/// The ship's buttons: the ram with its cooldown shade, glows and price, the hiding button, the automatic-aim box, and
/// the shield and laser buttons, which no PvE battle offers. It fills the display members that the ship writes, and
/// runs hiding from the frame.
class ShipControls : public NodeOf<ShipControls> {
public:
    struct Hooks {
        /// The ram button was pressed: true when it may act now.
        std::function<bool()> mayRam;
        std::function<void()> ram;
        std::function<void(bool on)> autoAim;
    };

    ShipControls(battle::HostDisplay& display, const Database& database, const User& user, ShipControlsMode mode,
                 Hooks hooks);

    /// The player's live record, read for the diamonds and free rams.
    void controlBtnShow(const User& user);
    void isCanEmploy(const User& user, bool hiding);
    void refreshCrash(const User& user);
    /// Before the battlefield's frame: begins or ends hiding as the button was pressed or released.
    void updateHiding(battle::Map& map, const User& user, double now);

private:
    void addRam(const User& user);
    void addHiding();
    void addAuto();
    void addSkill(const char* name, Vec2 at, int price, Handle<ProgressTimer>& shade);
    void showGlows(bool shown);

    battle::HostDisplay& display_;
    const Database& database_;
    ShipControlsMode mode_;
    Hooks hooks_;
    int ramPrice_ = 0;
    int shieldPrice_ = 0;
    int laserPrice_ = 0;
    Handle<Button> ram_;
    Handle<Button> shield_;
    Handle<Button> laser_;
    std::optional<double> hidingTime_;
    std::optional<double> hidingEndTime_;
};

}  // namespace ms
