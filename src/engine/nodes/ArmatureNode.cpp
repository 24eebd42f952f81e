/*
 * Plays skeletal clips by keeping one clock per node and working out bone transforms only when
 * drawing, bounds or a mount asks for them. An update replays owed steps, moves the clock while
 * calling the handlers that are due, then tells the scheduler how many coming steps may be
 * skipped. Changes to playback call `wake` first, so that skipped steps count under the old
 * settings. `play_` ties a running step to the play it began with, because a handler may start or
 * stop an animation in the middle of it.
 */
#include "engine/nodes/ArmatureNode.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace ms {
namespace {

using Pose = SkeletonData::Pose;
using EventType = AnimationEvent::Type;

// Sums of steps may fall a hair short of a clip's end; within this margin the end counts as
// reached, so no play drags on for one more step.
constexpr double kTimeTolerance = 1e-9;

template <class List>
int indexNamed(const List& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &List::value_type::name);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Needs the keys sorted by time. Before the first key that key's pose holds, and a key without an
// ease is held until the next. With eased keys at 0.2 and 0.6, time 0.3 eases a share of 0.25. The
// divisor is above zero even when keys share a time, since `next` lies strictly after `time`.
Pose sample(const std::vector<SkeletonData::BoneKey>& keys, double time) {
    if (keys.empty()) return {};
    const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonData::BoneKey::time);
    if (next == keys.begin()) return next->pose;
    const SkeletonData::BoneKey& key = *(next - 1);
    if (next == keys.end() || !key.ease) return key.pose;
    const double t = eased(*key.ease, (time - key.time) / (next->time - key.time));
    const Pose& from = key.pose;
    const Pose& to = next->pose;
    return {from.position + (to.position - from.position) * t, std::lerp(from.rotation, to.rotation, t),
            from.scale + (to.scale - from.scale) * t, std::lerp(from.alpha, to.alpha, t)};
}

int imageAt(const std::vector<SkeletonData::SlotKey>& keys, double time, int restImage) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &SkeletonData::SlotKey::time);
    return next == keys.begin() ? restImage : (next - 1)->image;
}

}  // namespace

ArmatureNode::ArmatureNode(const std::string& dir) : data_(engine().assets().skeleton(dir)) {
    if (!data_->clips.empty()) clip_ = 0;
    onUpdate([this](double dt) { advance(dt); });
}

ArmatureNode& ArmatureNode::playFirst(int playCount) {
    return start(data_->clips.empty() ? -1 : 0, playCount);
}

ArmatureNode& ArmatureNode::play(std::string_view name, int playCount) {
    return start(indexNamed(data_->clips, name), playCount);
}

// A negative index leaves the present animation running. `wake` has to come before the fields
// change, or steps slept through would be replayed on the new clip. START is sent by the next
// `advanceTime`, not here, so a handler set right after `play` still hears it.
ArmatureNode& ArmatureNode::start(int clip, int playCount) {
    if (clip < 0) return *this;
    wake();
    clip_ = clip;
    playsLeft_ = playCount;
    time_ = 0;
    playing_ = true;
    started_ = posed_ = false;
    ++play_;
    placeMounts();
    return *this;
}

// `playing_` must still be true while `wake` replays, because `advanceTime` ignores steps once it
// is false. Clip and time stay, so the frame reached remains on show.
ArmatureNode& ArmatureNode::stop() {
    wake();
    playing_ = false;
    ++play_;
    return *this;
}

ArmatureNode& ArmatureNode::setTimeScale(double scale) {
    constexpr double kFastest = 1000;
    wake();
    // Negative and NaN scales freeze the clock. The cap keeps `left` in `advanceTime` finite, as
    // an infinite one would never run out.
    timeScale_ = scale > 0 ? std::min(scale, kFastest) : 0;
    return *this;
}

bool ArmatureNode::hasAnimation(std::string_view name) const {
    return indexNamed(data_->clips, name) >= 0;
}

std::string_view ArmatureNode::animationName() const {
    return clip_ < 0 ? std::string_view() : data_->clips[clip_].name;
}

double ArmatureNode::getTatalTime(std::string_view name) const {
    const int clip = indexNamed(data_->clips, name);
    return clip < 0 || timeScale_ == 0 ? 0 : data_->clips[clip].duration / timeScale_;
}

double ArmatureNode::getTatalTimeFirst() const {
    return data_->clips.empty() ? 0 : getTatalTime(data_->clips.front().name);
}

ArmatureNode& ArmatureNode::onAnimationEvent(std::function<void(const AnimationEvent&)> handler) {
    // A rest reckoned without this handler could last past its first event, so it is ended before
    // the handler changes.
    wake();
    onEvent_ = std::move(handler);
    return *this;
}

ArmatureNode& ArmatureNode::onComplete(std::function<void()> handler) {
    wake();
    onComplete_ = std::move(handler);
    return *this;
}

ArmatureNode& ArmatureNode::removeOnComplete() {
    return onComplete([this] { remove(); });
}

void ArmatureNode::advance(double dt) {
    makeUpSteps();
    advanceTime(dt);
    engine().scheduler().rest(*this, quietSteps(dt));
}

void ArmatureNode::advanceTime(double dt) {
    if (!playing_) return;
    const int index = clip_;
    const std::uint64_t play = play_;
    const SkeletonData::Clip& clip = data_->clips[index];
    if (!std::exchange(started_, true)) emit(EventType::START, index, play);

    // Each turn covers one play, and what is left after its end flows into the next. With a
    // 1-second clip at 0.9 and a step of 0.3, the first turn stops at 1.0 with 0.2 left, and the
    // second goes from 0 to 0.2.
    for (double left = dt * timeScale_; left > 0 && play == play_ && playing_;) {
        const double from = time_;
        const bool reachesEnd = from + left + kTimeTolerance >= clip.duration;
        const double to = time_ = reachesEnd ? clip.duration : from + left;
        left = reachesEnd ? left - (to - from) : 0;
        posed_ = false;
        for (const SkeletonData::Event& event : clip.events) {
            // An event exactly at `to` waits for the next step, which includes its own start, so
            // none is sent twice. At the clip's end it is sent now, since no later step would
            // reach it.
            const bool passed = event.time >= from && (event.time < to || reachesEnd);
            if (passed) emit(EventType::ANIMATION_FRAME_EVENT, index, play, event.name);
        }
        if (!reachesEnd || play != play_) break;
        // Two plays leave 1 at the first end, giving LOOP_COMPLETE, and 0 at the second, giving
        // COMPLETE. The state is settled before the handler runs, so a `play` called from it
        // stands. After the last play the time stays at the end and holds the final frame.
        playing_ = playsLeft_ == kEndless || --playsLeft_ > 0;
        if (playing_) time_ = 0;
        emit(playing_ ? EventType::LOOP_COMPLETE : EventType::COMPLETE, index, play);
    }
    placeMounts();
}

// Counts the steps before the first one that calls a handler. One play of 1 second in steps of
// 0.1, with only `onComplete` set, gives 9, as the tenth step ends it. Mounts rule out any rest
// because they have to be moved at each step.
std::uint64_t ArmatureNode::quietSteps(double dt) const {
    // Ten seconds ahead is as far as it pays to look.
    constexpr std::uint64_t kLookAhead = 300;
    if (!mounts_.empty()) return 0;
    const bool heard = onEvent_ || (onComplete_ && playsLeft_ != kEndless);
    if (!playing_ || !heard || dt * timeScale_ <= 0) return Scheduler::kForever;
    // The reckoning of `advanceTime`, step for step, so that a rest ends exactly where a handler is due.
    const SkeletonData::Clip& clip = data_->clips[clip_];
    double time = time_;
    int playsLeft = playsLeft_;
    for (std::uint64_t steps = 0; steps < kLookAhead; ++steps) {
        for (double left = dt * timeScale_; left > 0;) {
            const double from = time;
            const bool reachesEnd = from + left + kTimeTolerance >= clip.duration;
            const double to = time = reachesEnd ? clip.duration : from + left;
            left = reachesEnd ? left - (to - from) : 0;
            const bool eventPassed = std::ranges::any_of(clip.events, [&](const SkeletonData::Event& event) {
                return event.time >= from && (event.time < to || reachesEnd);
            });
            if (onEvent_ && eventPassed) return steps;
            if (!reachesEnd) break;
            const bool loops = playsLeft == kEndless || --playsLeft > 0;
            if (onEvent_ || !loops) return steps;
            time = 0;
        }
    }
    return kLookAhead;
}

void ArmatureNode::wake() {
    makeUpSteps();
    engine().scheduler().wake(*this);
}

// Replays the steps singly, as one long step could round differently from what `quietSteps`
// foresaw.
void ArmatureNode::makeUpSteps() {
    for (; owedSteps_ > 0; --owedSteps_) advanceTime(owedStep_);
}

void ArmatureNode::onExit() {
    // Time stops with the scene, and the steps before still count; most that leave are gone for good, so they are
    // made up only when asked.
    makeUpSteps();
    owedSteps_ = engine().scheduler().endRest(*this);
    owedStep_ = engine().scheduler().stepLength();
}

// `alive` is asked twice because the first handler may remove the node. `onComplete_` is read
// after the event handler has run, so one set there is already used.
void ArmatureNode::emit(EventType type, int clip, std::uint64_t play, std::string_view label) {
    // Handlers are copied because one may replace itself.
    if (const auto handler = onEvent_; handler && alive()) {
        handler({*this, type, data_->clips[clip].name, play == play_, label});
    }
    if (const auto handler = onComplete_; handler && alive() && type == EventType::COMPLETE) handler();
}

void ArmatureNode::pose() const {
    // Bringing the time up to date is no change that callers see.
    const_cast<ArmatureNode*>(this)->makeUpSteps();
    engine().scheduler().catchUp(*this);
    if (std::exchange(posed_, true)) return;
    bones_.resize(data_->bones.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const SkeletonData::Bone& bone = data_->bones[i];
        const Pose key = clip_ < 0 ? Pose{} : sample(data_->clips[clip_].boneKeys[i], time_);
        const Transform local = Transform::from(bone.rest.position + key.position, bone.rest.rotation + key.rotation,
                                                {bone.rest.scale.x * key.scale.x, bone.rest.scale.y * key.scale.y});
        // Parents must precede their children in the data; otherwise a bone would build on its
        // parent's previous pose.
        const BoneState parent = bone.parent < 0 ? BoneState{} : bones_[bone.parent];
        bones_[i] = {parent.transform * local, parent.alpha * bone.rest.alpha * key.alpha};
    }
}

bool ArmatureNode::hasSlot(std::string_view name) const {
    return indexNamed(data_->slots, name) >= 0;
}

Node& ArmatureNode::slot(std::string_view name) {
    const int index = indexNamed(data_->slots, name);
    if (index < 0) throw Error("no slot \"{}\" in {}", name, data_->texture->path);
    for (const auto& [slot, mount] : mounts_) {
        if (slot == index && mount) return *mount;
    }
    wake();
    Node& mount = add<Node>();
    mounts_.emplace_back(index, mount);
    placeMounts();
    return mount;
}

void ArmatureNode::placeMounts() {
    for (const auto& [index, mount] : mounts_) {
        if (!mount) continue;
        pose();
        const SkeletonData::Slot& slot = data_->slots[index];
        const Transform placed = bones_[slot.bone].transform * slot.placement;
        const Vec2 axis{placed.a, placed.b};
        const double width = axis.length();
        // The x axis's length is the width scale, and the determinant divided by it gives the
        // height scale with its sign, so mirroring survives: `a` 2, `d` -3 and no `b` or `c` give
        // 2 and -3. A collapsed axis gives 0 instead of a division by zero.
        const double height = width > 0 ? (placed.a * placed.d - placed.b * placed.c) / width : 0;
        mount->at(placed.tx, placed.ty).rotated(-toDegrees(axis.angle())).scaled(width, height);
    }
}

template <class Use>
void ArmatureNode::forEachPart(Use use) const {
    pose();
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const SkeletonData::Slot& slot = data_->slots[i];
        const int image = clip_ < 0 ? slot.image : imageAt(data_->clips[clip_].slotKeys[i], time_, slot.image);
        const BoneState& bone = bones_[slot.bone];
        const double alpha = std::min(1.0, bone.alpha * slot.alpha);
        if (image < 0 || alpha <= 0) continue;
        const Rect& source = data_->images[image].area;
        // Puts the pivot at the origin: 40 by 20 with a pivot of 0.5, 0.5 starts at -20, -10.
        const Rect target{-slot.pivot.x * source.width, -slot.pivot.y * source.height, source.width, source.height};
        use(slot, source, target, bone.transform * slot.placement, alpha);
    }
}

Rect ArmatureNode::bounds() const {
    Rect box;
    forEachPart([&](const auto&, const Rect&, const Rect& target, const Transform& transform, double) {
        box = box.united(transform.apply(target));
    });
    return box;
}

void ArmatureNode::draw(Renderer& renderer, const DrawState& state) {
    forEachPart(
        [&](const auto& slot, const Rect& source, const Rect& target, const Transform& transform, double alpha) {
            DrawState part = state.faded(alpha);
            part.transform = state.transform * transform;
            part.additive |= slot.additive;
            renderer.draw(*data_->texture, source, target, part);
        });
}

}  // namespace ms
