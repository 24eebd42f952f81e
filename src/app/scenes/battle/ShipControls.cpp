/*
 * Builds the ship's buttons and keeps their shade, glow and touch state in step with the player's
 * diamonds and free rams. The constructor reads the prices, then adds the buttons and stores their
 * timers and effects in the shared display. isCanEmploy decides what may be used, and both
 * controlBtnShow and updateHiding go through it. The hiding button only notes when it was pressed
 * and released; updateHiding turns those notes into the map's hiding state on the frame.
 */
#include "app/scenes/battle/ShipControls.h"

#include "app/battle/Map.h"
#include "app/battle/ship/Mother.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/user/User.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {

constexpr Vec2 kRamAt{1166, 56};
// Above the ram and its price, leaving the bottom's middle to the wave and boss bars.
constexpr Vec2 kAutoAt{1166, 142};
constexpr Vec2 kHidingAt{72, 330};
constexpr Vec2 kShieldAt{820, 56};
constexpr Vec2 kLaserAt{700, 56};
constexpr double kFullShade = 100;
constexpr double kHiddenOpacity = 127;

// A shade that was never added, or is already gone, is passed over.
void setShade(const Handle<ProgressTimer>& shade, double value) {
    if (ProgressTimer* timer = shade.get()) timer->setPercentage(value);
}

}  // namespace

ShipControls::ShipControls(battle::HostDisplay& display, const Database& database, const User& user,
                           ShipControlsMode mode, Hooks hooks)
    : display_(display), database_(database), mode_(mode), hooks_(std::move(hooks)) {
    setSize(screen::size);
    // Read before any button is added, since the price tags print these values once. Without the
    // row the prices stay 0, and then any balance from 0 up is enough.
    if (const db::MoneyData* money = database.moneyData.get()) {
        ramPrice_ = money->skillCollide;
        shieldPrice_ = money->skillDefense;
        laserPrice_ = money->skillHurt;
    }
    addSkill("shield", kShieldAt, shieldPrice_, display_.hundunCd);
    addSkill("laser", kLaserAt, laserPrice_, display_.zhupaoCd);
    if (mode_.hiding) addHiding();
    if (mode_.autoBox) addAuto();
    addRam(user);
}

// The name picks both the picture and the member that keeps the button: "shield" goes to shield_,
// any other name to laser_. The shade is a reference to a display member, so assigning it hands
// the timer to the display.
void ShipControls::addSkill(const char* name, Vec2 at, int price, Handle<ProgressTimer>& shade) {
    // The shield and the laser are the pickups' now; their buttons stay hidden.
    auto& button = add<Button>(fmt::format("data/stage/{}.png", name)).at(at).named(name);
    button.add<PriceTag>(PriceTag::kDiamond, price, style::caption.sized(20)).at(button.width() / 2 - 30, -14);
    shade = button.add<ProgressTimer>("data/stage/skillCd.png", ProgressTimer::Fill::clockwise).at(button.center());
    button.setVisible(false);
    button.setEnabled(false);
    (std::string_view(name) == "shield" ? shield_ : laser_) = button;
}

void ShipControls::addRam(const User& user) {
    auto& button = add<Button>("data/stage/crash.png").at(kRamAt).named("ram");
    button.onTap([this] {
        // Both hooks must be set for a tap to do anything, and mayRam is asked at the tap, not
        // when the button is built.
        if (hooks_.mayRam && hooks_.mayRam() && hooks_.ram) hooks_.ram();
    });
    ram_ = button;
    display_.crash = button;
    display_.crashCd =
        button.add<ProgressTimer>("data/stage/crashCd.png", ProgressTimer::Fill::clockwise).at(button.center()).atZ(2);
    // Depths from back to front: this glow at -1 behind the button, the cooldown shade at 2, the
    // second glow at 3 and the price plate at 4, so the shade does not cover the price.
    display_.crashEff1 = button.add<ArmatureNode>("data/stage/crasheff1").at(button.center()).atZ(-1);
    display_.crashEff2 = button.add<ArmatureNode>("data/stage/crasheff2").at(24, button.height() - 14).atZ(3);
    // The casts hold because both handles were filled with ArmatureNodes just above.
    static_cast<ArmatureNode&>(*display_.crashEff1).playFirst(ArmatureNode::kEndless);
    static_cast<ArmatureNode&>(*display_.crashEff2).playFirst(ArmatureNode::kEndless);
    // The price rides on a plate at the button's upper right corner, clear of its caption.
    auto& tag = button.add<Sprite>("data/stage/pricePlate.png").at(button.width() - 14, button.height()).atZ(4);
    tag.setName("ramPrice");
    display_.diamondBg = tag;
    const TextStyle count = style::caption.sized(20);
    // Chosen once, when the button is built: with free rams the plate shows their count and the
    // display gets that label, otherwise it shows a diamond and the price.
    if (user.collide > 0) {
        display_.crashFreeTimes =
            tag.add<Label>(std::to_string(user.collide), count).at(tag.center()).named("freeRams");
    } else {
        tag.add<Sprite>(PriceTag::kDiamond).scaled(0.5).at(tag.center() - Vec2{14, 0});
        tag.add<Label>(std::to_string(ramPrice_), count).anchored(anchor::left).at(tag.center() + Vec2{2, 0});
    }
    if (mode_.ramHidden) button.setVisible(false);
}

void ShipControls::addHiding() {
    auto& button = add<Button>("data/stage/hiding.png").at(kHidingAt).named("hiding");
    button.onPress([this](bool down) {
        // The frame reads the wall clock; only the order of press and release matters here.
        if (down) {
            // A press that is still noted keeps its first time.
            if (!hidingTime_) hidingTime_ = engine().clock().now();
            // A new press cancels a release that no frame has handled yet, so hiding goes on.
            hidingEndTime_.reset();
        } else {
            // The press is not cleared here. If press and release both fall between two frames,
            // the next frame begins hiding and the one after it ends it.
            hidingEndTime_ = engine().clock().now();
        }
    });
}

void ShipControls::addAuto() {
    auto& box = add<CheckBox>(CheckBoxImages{.off = "data/stage/autoOff.png", .on = "data/stage/autoOn.png"});
    box.at(kAutoAt).named("auto");
    // Set before the handler is attached, so this first selection does not reach the autoAim hook.
    box.setSelected(true);
    box.onToggle([this](bool on) {
        if (hooks_.autoAim) hooks_.autoAim(on);
    });
}

void ShipControls::showGlows(bool shown) {
    if (Node* glow = display_.crashEff1.get()) glow->setVisible(shown);
    if (Node* glow = display_.crashEff2.get()) glow->setVisible(shown);
}

void ShipControls::controlBtnShow(const User& user) {
    if (Button* button = shield_.get()) button->setVisible(false);
    if (Button* button = laser_.get()) button->setVisible(false);
    if (Button* button = ram_.get()) button->setVisible(!mode_.ramHidden);
    isCanEmploy(user, false);
}

// Sets the shades and the ram's state from the current balance. While `hiding` is true the ram is
// off, whatever the player owns.
void ShipControls::isCanEmploy(const User& user, bool hiding) {
    for (Button* button : {shield_.get(), laser_.get()}) {
        if (!button) continue;
        button->setEnabled(false);
    }
    setShade(display_.hundunCd, user.diamond < shieldPrice_ ? kFullShade : 0);
    setShade(display_.zhupaoCd, user.diamond < laserPrice_ ? kFullShade : 0);
    Button* ram = ram_.get();
    if (!ram) return;
    // A disabled ram lets its touches through to aiming.
    const auto enable = [ram](bool on) {
        ram->setEnabled(on);
        ram->setTouchable(on);
    };
    // One free ram is enough, whatever the balance. At a price of 20, a player with 10 diamonds
    // may ram with one free ram left but not with none.
    if ((user.collide <= 0 && user.diamond < ramPrice_) || hiding) {
        setShade(display_.crashCd, kFullShade);
        enable(false);
        showGlows(false);
    } else if (mode_.ramHidden) {
        setShade(display_.crashCd, kFullShade);
        ram->setVisible(false);
        enable(false);
    } else if (mode_.ramDisabled) {
        enable(false);
        showGlows(false);
    } else {
        enable(true);
        showGlows(true);
    }
}

// Only ever lights the glows; with too few diamonds they stay as they are, and putting them out is
// left to isCanEmploy.
void ShipControls::refreshCrash(const User& user) {
    if (user.diamond >= ramPrice_) showGlows(true);
}

void ShipControls::updateHiding(battle::Map& map, const User& user, double now) {
    battle::Mother* ship = map.mother.get();
    if (!ship) return;
    // Ending is handled before beginning, and both times are cleared, so the block below cannot
    // start hiding again in the same frame. A release counts only once the map is hiding.
    if (hidingEndTime_ && map.modes().ishiding) {
        hidingTime_.reset();
        hidingEndTime_.reset();
        ship->setOpacity(255);
        ship->setHidGunAndBattery(true);
        map.setHiding(false);
        isCanEmploy(user, false);
        // Beginning to hide shaded the ram fully, and the branch of isCanEmploy that enables it
        // leaves the shade alone, so it is cleared here.
        setShade(display_.crashCd, 0);
    }
    if (hidingTime_ && *hidingTime_ > now) hidingTime_.reset();
    // The map's own flag makes this run once for a held button, not on each frame.
    if (hidingTime_ && !map.modes().ishiding) {
        map.setHiding(true);
        isCanEmploy(user, true);
        ship->setOpacity(kHiddenOpacity);
        ship->setHidGunAndBattery(false);
    }
}

}  // namespace ms
