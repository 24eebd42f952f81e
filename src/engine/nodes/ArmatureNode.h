#pragma once

#include "engine/scene/Node.h"

namespace ms {

class ArmatureNode;
struct SkeletonData;

struct AnimationEvent {
    enum class Type {
        Z_ORDER_UPDATED,
        ANIMATION_FRAME_EVENT,
        BONE_FRAME_EVENT,
        SOUND,
        FADE_IN,
        FADE_OUT,
        START,
        COMPLETE,
        LOOP_COMPLETE,
        FADE_IN_COMPLETE,
        FADE_OUT_COMPLETE,
        ERROR_,
    };

    ArmatureNode& armatureNode;
    Type type;
    std::string_view animationName;
    /// False when a handler has already started another animation.
    bool isLastAnimation;
    /// The name of a frame event.
    std::string_view label;
};

/// A skeletal animation. Its origin is the armature's, and it has no size of its own.
/// Only time is kept each frame, and not even that while no handler is due (see `Scheduler::rest`); the pose is
/// worked out when something asks for it.
class ArmatureNode : public NodeOf<ArmatureNode> {
public:
    /// The play count that never ends.
    static constexpr int kEndless = 0;

    /// Stands in the first frame of its first animation. Throws when the folder holds no such armature.
    explicit ArmatureNode(const std::string& dir);

    ArmatureNode& playFirst(int playCount = 1);
    /// Does nothing when there is no animation of that name.
    ArmatureNode& play(std::string_view name, int playCount = 1);
    using Node::stop;
    /// Freezes the animation; actions go on.
    ArmatureNode& stop();
    ArmatureNode& setTimeScale(double scale);
    bool hasAnimation(std::string_view name) const;
    bool playing() const { return playing_; }
    std::string_view animationName() const;
    /// Seconds that one play takes at the present time scale; 0 for an unknown name.
    double getTatalTime(std::string_view name) const;
    double getTatalTimeFirst() const;

    /// Each of these replaces the handler given before.
    ArmatureNode& onAnimationEvent(std::function<void(const AnimationEvent&)> handler);
    ArmatureNode& onComplete(std::function<void()> handler);
    ArmatureNode& removeOnComplete();

    bool hasSlot(std::string_view name) const;
    /// A child that follows the slot; add to it whatever should ride there. Throws for an unknown name.
    Node& slot(std::string_view name);
    /// The box around the parts now drawn.
    Rect bounds() const override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void onExit() override;

private:
    struct BoneState {
        Transform transform;
        double alpha = 1;
    };

    ArmatureNode& start(int clip, int playCount);
    void advance(double dt);
    void advanceTime(double dt);
    /// How many of the coming steps of `dt` would call no handler and move no mount, or `Scheduler::kForever`.
    std::uint64_t quietSteps(double dt) const;
    /// Brings the time up to date before anything that depends on it changes.
    void wake();
    void makeUpSteps();
    void emit(AnimationEvent::Type type, int clip, std::uint64_t play, std::string_view label = {});
    void pose() const;
    void placeMounts();
    /// Calls `use(slot, source, target, transform, alpha)` for each slot that shows an image.
    template <class Use>
    void forEachPart(Use use) const;

    std::shared_ptr<const SkeletonData> data_;
    int clip_ = -1;
    int playsLeft_ = 0;
    double time_ = 0;
    double timeScale_ = 1;
    bool playing_ = false;
    bool started_ = false;
    /// Counts starts and stops, so that `advance` notices when a handler has made one.
    std::uint64_t play_ = 0;
    std::function<void(const AnimationEvent&)> onEvent_;
    std::function<void()> onComplete_;
    std::vector<std::pair<int, Handle<Node>>> mounts_;
    mutable std::vector<BoneState> bones_;
    mutable bool posed_ = false;
    /// Steps missed while resting, up to leaving the scene, and their length.
    std::uint64_t owedSteps_ = 0;
    double owedStep_ = 0;
};

}  // namespace ms
