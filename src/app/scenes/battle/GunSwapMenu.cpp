/*
 * A cross-shaped menu that swaps the main gun's general with one from another seat. The
 * constructor builds a centre piece, a clipped segment for each open outer seat, and the generals'
 * heads. showGunUI dims, plays the opening and then pauses the battle; touched swaps seats through
 * the ship and refreshes the pictures; hideGunUI resumes the battle and plays the closing. The
 * segments_ entries tie each seat's head, clip, holder and copy together, and parts that a seat
 * lacks stay empty.
 */
#include "app/scenes/battle/GunSwapMenu.h"

#include "app/battle/ship/Gun.h"
#include "app/battle/ship/Mother.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Shapes.h"

namespace ms {
namespace {

constexpr double kSegmentSide = 240;
constexpr double kSlide = 0.1;
constexpr double kSlideBack = 0.2;
constexpr double kOpenScale = 0.8;
constexpr int kHeadsZ = 5;
constexpr const char* kReadyEffect = "data/stage/readypower";

struct SeatLayout {
    Vec2 direction;  ///< Unit step from the centre.
    double rotation;
    bool flipY;
};

/// By seat from 2: up, right, down, left.
constexpr SeatLayout kLayouts[] = {
    {{0, 1}, 0, false},
    {{1, 0}, 90, false},
    {{0, -1}, 0, true},
    {{-1, 0}, -90, false},
};
constexpr double kHeadDistance = 140;
// Half of kSegmentSide, so that a holder starts on the edge of its window; the two change
// together.
constexpr double kHolderStart = 120;

// Only for the outer seats: seat 3 gives index 1, the right-hand one. The main seat has no entry,
// so callers must rule it out first.
const SeatLayout& layoutOf(Seat seat) {
    return kLayouts[static_cast<std::size_t>(seat) - 2];
}

}  // namespace

GunSwapMenu::GunSwapMenu(const Database& database, battle::Mother& ship, const std::array<bool, 5>& open, Hooks hooks,
                         GunSwapLook look)
    : database_(database),
      ship_(ship),
      hooks_(std::move(hooks)),
      look_(std::move(look)),
      centre_(add<Sprite>("data/stage/swap/main.png")) {
    setName("gunMenu");
    centre_.setZ(1);
    for (const Seat seat : kSeats)
        if (seat != Seat::mainGeneral && open[static_cast<std::size_t>(seat) - 1]) addSegment(seat);
    // Runs after the segments are built, because a clip is what marks an outer seat as open. A
    // seat without a gun or a resource row gets no head, and the code below checks for that.
    for (const Seat seat : kSeats) {
        Segment& entry = segment(seat);
        if (seat != Seat::mainGeneral && !entry.clip) continue;
        const std::string picture = headPicture(seat);
        if (picture.empty()) continue;
        const Vec2 at = seat == Seat::mainGeneral ? Vec2{} : layoutOf(seat).direction * kHeadDistance;
        entry.head = add<Sprite>(picture).at(at).atZ(kHeadsZ).named(fmt::format("seat{}", static_cast<int>(seat)));
    }
    setVisible(false);
    setScale(0);
}

void GunSwapMenu::addSegment(Seat seat) {
    const SeatLayout& layout = layoutOf(seat);
    Segment& entry = segment(seat);
    auto& clip = add<ClipNode>(kSegmentSide, kSegmentSide);
    clip.anchored(anchor::center).at(layout.direction * (kSegmentSide / 2));
    auto& holder = clip.add<Node>();
    auto& picture = holder.add<Sprite>("data/stage/swap/other.png").rotated(layout.rotation);
    picture.flipped(false, layout.flipY);
    // The holder starts on the window's edge nearest the menu's centre and slides to its middle,
    // so the picture seems to come out from behind the centre piece. For the upper seat the
    // window's middle is (120, 120) and the start (120, 0).
    entry.startOffset = clip.center() - layout.direction * kHolderStart;
    holder.setPosition(entry.startOffset);
    entry.clip = clip;
    entry.holder = holder;
}

std::string GunSwapMenu::headPicture(Seat seat) const {
    const battle::Gun* gun = ship_.gun(seat);
    if (!gun) return {};
    const db::GunRes* res = database_.gunsRes.find(gun->row().resCode);
    // The general's small icon, as the ship keeps it for this menu.
    return res ? "data/icon/hero/" + res->res + "_s.png" : std::string{};
}

void GunSwapMenu::showGunUI() {
    if (hooks_.dim) hooks_.dim(true);
    shown_ = true;
    setVisible(true);
    // Stops a closing that is still running; its last step would hide the menu just opened.
    stopActions();
    setScale(1);
    centre_.setScale(0);
    for (Segment& entry : segments_) {
        if (Node* head = entry.head.get()) head->setVisible(false);
        if (Node* holder = entry.holder.get()) {
            holder->stopActions();
            holder->setScale(0);
            holder->setPosition(entry.startOffset);
        }
    }
    centre_.run(act::sequence(act::scaleTo(kSlide, 1), act::call([this] {
                                  for (Segment& entry : segments_) {
                                      if (Node* head = entry.head.get()) head->setVisible(true);
                                      Node* holder = entry.holder.get();
                                      if (!holder) continue;
                                      holder->setScale(kOpenScale);
                                      holder->run(act::parallel(act::scaleTo(kSlide, 1),
                                                                act::moveTo(kSlide, entry.clip->center())));
                                  }
                                  if (look_.chargedMarks) markCharged();
                                  updateAllhead();
                              })));
    // Closing the menu first cancels this pause, or the battle would stay frozen.
    delayedPause_ = after(2 * kSlide, [this] {
        delayedPause_ = {};
        if (hooks_.pause) hooks_.pause();
    });
}

// Puts a looping effect on the head of each outer gun with at least one stored layer. hideGunUI
// finds it by the name "charged", so the two names must match, and each opening marks the heads
// anew.
void GunSwapMenu::markCharged() {
    for (const Seat seat : kSeats) {
        Sprite* head = segment(seat).head.get();
        const battle::Gun* gun = ship_.gun(seat);
        if (seat == Seat::mainGeneral || !head || !gun || gun->storageLayer() < 1) continue;
        head->add<ArmatureNode>(kReadyEffect).named("charged").at(head->center()).playFirst(ArmatureNode::kEndless);
    }
}

void GunSwapMenu::hideGunUI() {
    if (!shown_) return;
    shown_ = false;
    stop(delayedPause_);
    delayedPause_ = {};
    // Also called when the menu closes before the delayed pause has run, so the hook has to cope
    // with a battle that was not paused by this menu.
    if (hooks_.resume) hooks_.resume();
    if (hooks_.dim) hooks_.dim(false);
    for (Segment& entry : segments_) {
        if (Sprite* head = entry.head.get()) {
            head->setVisible(false);
            if (Node* mark = head->find("charged")) mark->remove();
        }
        if (Node* holder = entry.holder.get()) {
            holder->stopActions();
            holder->run(act::parallel(act::scaleTo(kSlide, kOpenScale), act::moveTo(kSlideBack, entry.startOffset)));
        }
    }
    // An opening cut short still has its call waiting on the centre, and that would show the heads
    // again.
    centre_.stopActions();
    // Segments vanish after 0.1 s, the centre shrinks for another 0.1 s, and only then is the
    // whole menu hidden.
    run(act::sequence(act::delay(kSlide), act::call([this] {
                          for (Segment& entry : segments_)
                              if (Node* holder = entry.holder.get()) holder->setScale(0);
                          centre_.run(act::scaleTo(kSlide, 0));
                      }),
                      act::delay(kSlide), act::hide()));
}

void GunSwapMenu::touched(Vec2 scenePoint) {
    for (const Seat seat : kSeats) {
        Sprite* head = segment(seat).head.get();
        // Heads stay invisible until the centre has grown and again once the menu closes, so a
        // touch during either swaps nothing. The main seat is no target, as it is one side of
        // every swap.
        if (seat == Seat::mainGeneral || !head || !head->visible() || !head->hitTest(scenePoint)) continue;
        ship_.changeGun(seat);
        // The heads follow their generals to their new seats.
        const std::string main = headPicture(Seat::mainGeneral);
        if (Sprite* centre = segment(Seat::mainGeneral).head.get(); centre && !main.empty()) centre->setPicture(main);
        if (const std::string other = headPicture(seat); !other.empty()) head->setPicture(other);
        updateAllhead();
        return;
    }
}

void GunSwapMenu::updateAllhead() {
    for (Segment& entry : segments_) {
        Sprite* head = entry.head.get();
        Node* holder = entry.holder.get();
        if (!head || !holder || !head->picture()) continue;
        // This runs at each opening and after each swap, so the last copy goes first or the
        // pictures would pile up. The main seat has no holder and gets no copy.
        entry.copy.remove();
        // The copy rides in the holder, so it slides with its segment.
        const Vec2 at = holder->scene2node(head->node2scene(head->center()));
        entry.copy = holder->add<Sprite>(head->picture()->path).at(at);
    }
}

}  // namespace ms
