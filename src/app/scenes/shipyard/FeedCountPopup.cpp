/*
 * Turns the place of a knob on a track into a whole count and hands that count to the caller when
 * the put-in button is tapped. The constructor settles the owned amount and the starting count,
 * then buildSlider draws both. From then on slideTo is the one place that changes the count, and
 * it moves the knob, the fill and the number together. The dialog owns the popup, while the
 * button's listener reads the count through a reference.
 */
#include "app/scenes/shipyard/FeedCountPopup.h"

#include <algorithm>
#include <cmath>

#include "app/common/Dialog.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kSize{450, 230};
/// The track, in x from the panel's left edge.
constexpr double kTrackStart = 75;
// On a panel 450 wide the track runs from 75 to 375, which leaves 75 free on either side.
constexpr double kTrack = 300;
// Low enough that the frame, at its own size, stays clear of the slider.
constexpr double kSliderY = -40;
// Children are placed from the panel's centre, so its left edge lies at -225.
constexpr double kLeft = -kSize.width / 2;
constexpr double kBelowCentre = 45;
constexpr std::uint8_t kDim = 178;
constexpr Color kDescColor{183, 148, 120};
constexpr Vec2 kFrameAt{kLeft + 80, 48};

}  // namespace

FeedCountPopup& FeedCountPopup::open(MyApp& app, const MaterialStack& stack, int count,
                                     std::function<void(int)> onPut) {
    auto owned = std::make_unique<FeedCountPopup>(app, stack, count);
    // Taken before the pointer is moved into the dialog; the move changes the owner, not the
    // popup's address, so the reference still holds for the listener.
    FeedCountPopup& popup = *owned;
    DialogOptions dialog{
        .content = std::move(owned),
        .buttons = {{.normal = "data/popUpBox/putIn.png", .name = "putIn"}},
        .listener =
            [&popup, onPut = std::move(onPut)](int tag) {
                // The count is read at the tap, not when the dialog opens, so it is the one last
                // chosen. Other tags do nothing.
                if (tag == Dialog::kOk) onPut(popup.count_);
            },
        .background = false,
        .dimensions = kSize,
    };
    app.showDialog(std::move(dialog), {.alpha = kDim, .position = screen::center - Vec2{0, kBelowCentre}});
    return popup;
}

// `owned_` is declared before `count_` and so is set first, as the clamp needs. Its floor of 1
// keeps the clamp's range valid and the later division by it away from zero, even for an empty
// stack. A `maxNum`, where there is one, takes the place of the stack's own number.
FeedCountPopup::FeedCountPopup(MyApp& app, const MaterialStack& stack, int count)
    : owned_(std::max(stack.maxNum.value_or(stack.materialNum), 1)), count_(std::clamp(count, 1, owned_)) {
    add<NineSlice>("data/common/detail/bg.png", kSize.width, kSize.height).swallowTouches();
    const db::Material& row = app.db().material.atId(stack.materialId);
    auto& frame = add<Sprite>("data/common/teamPlace.png").at(kFrameAt);
    const GoodsStyle compact{.name = false, .amount = GoodsAmount::none, .background = false, .compact = true};
    frame.add<GoodsIco>(app, Reward::material(row.code, 1), compact).at(frame.center());
    auto& plate = add<Sprite>("data/common/namebase.png").at(50, 78);
    plate.add<Label>(row.name, style::caption.sized(24).colored(style::gold)).at(plate.center());
    add<Label>(row.desc, TextStyle{.size = 20, .color = kDescColor}).at(50, 38).shrinkTo(280);
    buildSlider();
}

void FeedCountPopup::buildSlider() {
    const double start = kLeft + kTrackStart;
    // The border is 10 longer than the track and starts 5 before it, so it shows evenly at both
    // ends.
    add<NineSlice>("data/setting/slider_border.png", kTrack + 10, 28).anchored(anchor::left).at(start - 5, kSliderY);
    fill_ = add<NineSlice>("data/setting/slider_bar.png", 0, 18).anchored(anchor::left).at(start, kSliderY);
    add<Label>("1", style::overlay.sized(20)).at(start, kSliderY - 30);
    add<Label>(std::to_string(owned_), style::overlay.sized(20)).at(start + kTrack, kSliderY - 30);

    auto& knob = add<Sprite>("data/motherUpgrade/slide.png").named("knob").atZ(1);
    countLabel_ = knob.add<Label>("", style::overlay.sized(20)).named("chosen").at(knob.center());
    knob_ = knob;
    // Only a touch that begins on the knob moves it.
    knob.listen({.began =
                     [this](const Touch& touch) {
                         if (!knob_->hitTest(touch.location)) return false;
                         playSound("setting", "select");
                         return true;
                     },
                 .moved = [this](const Touch& touch) { slideTo(scene2node(touch.location).x - kLeft); },
                 .ended = [this](const Touch& touch) { slideTo(scene2node(touch.location).x - kLeft); },
                 .swallow = true});
    // With 5 chosen of 20 the share is 0.25, so the knob starts 75 along the track. It is placed
    // directly, without the rounding up in slideTo, and the given count stays exact.
    const double share = static_cast<double>(count_) / owned_;
    knob.at(start + share * kTrack, kSliderY);
    fill_->sized(share * kTrack, fill_->height());
    countLabel_->setText(std::to_string(count_));
}

// Here `x` runs from the panel's left edge, so callers subtract `kLeft` from a position in the
// panel and the knob's placing adds it back.
void FeedCountPopup::slideTo(double x) {
    x = std::clamp(x, kTrackStart, kTrackStart + kTrack);
    const double share = (x - kTrackStart) / kTrack;
    // Rounding up gives each unit an equal stretch of track. With 5 owned a stretch is 60 long: at
    // `x` 200 the share is 125 / 300, times 5 is about 2.08, and the count is 3. The very start of
    // the track gives 0, which is raised to 1. The knob stays where it was dragged and does not
    // snap to a unit.
    count_ = std::max(static_cast<int>(std::ceil(share * owned_)), 1);
    knob_->at(kLeft + x, kSliderY);
    fill_->sized(share * kTrack, fill_->height());
    countLabel_->setText(std::to_string(count_));
}

}  // namespace ms
