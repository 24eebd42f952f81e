/*
 * Runs one tutorial step as an overlay on a scene. create picks the step, the constructor listens
 * for touches at once and builds the visible pieces now or after the step's delay, and taps then
 * turn the lines until the last one brings the finger. What a touch may do is fixed as it begins
 * and kept by touch id in touches_; touched acts on it, and swallows decides whether the screen
 * gets it as well. The step is held by reference, so its table row must outlive the overlay.
 */
#include "app/scenes/shared/Newbie.h"

#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/net/messages/PlayerState.h"
#include "app/rules/TutorialProgress.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {

constexpr int kTap = 1;
constexpr int kDrag = 2;
constexpr double kDragSeconds = 1;
constexpr int kGuideDepth = 2;
constexpr int kFingerDepth = 3;

struct TalkBox {
    const char* picture;
    Vec2 textCenter;
    Size textArea;
    int fontSize;
};

constexpr TalkBox kWideBox{"data/newbie/talkBox.png", {240, 65}, {400, 70}, 32};
constexpr TalkBox kBubble{"data/newbie/bubble.png", {170, 112}, {280, 150}, 22};

// Relies on the order of the type values: those below noBox take the wide box, the rest the
// bubble.
const TalkBox& boxOf(const db::NewbieStep& step) {
    return step.type < db::NewbieStyle::noBox ? kWideBox : kBubble;
}

}  // namespace

std::unique_ptr<TutorialOverlay> Newbie::create(MyApp& app, GameScene& scene, NewbieOptions options) {
    const Database& database = app.db();
    const db::NewbieStep* step =
        options.code ? database.triggerNewbie.find(*options.code) : PublicMethod::dueNewbieStep(app.user(), database);
    // With no step due in the main tutorial the record drops its note of it. A side tutorial,
    // asked for by code, leaves the record alone.
    if (!step && !options.code) app.record().forgetNewbie();
    if (!step || !PublicMethod::isStepOf(*step, scene.name())) return nullptr;
    return std::make_unique<Newbie>(scene, *step, std::move(options));
}

bool Newbie::IsAddNewbie(const User& user, const Database& database, std::optional<int> stageId,
                         std::optional<int> wave) {
    const db::NewbieStep* step = PublicMethod::dueNewbieStep(user, database);
    if (!step) return false;
    const auto& condition = step->trigger_Conditions;
    // A step without conditions depends on its scene alone, whatever stage or wave is given.
    if (!condition) return step->trigger_Scene == "Main";
    if (step->trigger_type == db::NewbieTrigger::progress) {
        // A battle gives its wave. Such a step belongs to the win box, which shares the battle's scene: a player led
        // back through a stage already won would meet it over the first wave.
        if (wave) return false;
        return PublicMethod::isMeetCondition(user, *step) && (!stageId || stageId == condition->stageId);
    }
    // A call without a stage does not match a step bound to one. A condition that names no wave
    // accepts any wave of its stage.
    return stageId == condition->stageId && (!condition->wave || condition->wave == wave);
}

std::vector<db::NewbieTip> Newbie::getNewbieTipeData(const Database& database, int stageId) {
    std::vector<db::NewbieTip> tips;
    for (const db::NewbieTip& tip : database.newbieTips) {
        if (tip.trigger_Conditions.stageId == stageId) tips.push_back(tip);
    }
    return tips;
}

Newbie::Newbie(GameScene& scene, const db::NewbieStep& step, NewbieOptions options)
    : scene_(scene), step_(step), options_(std::move(options)) {
    setName("newbie");
    const auto began = [this](const Touch& touch) {
        const bool passes = inHole(touch.location) && !tapsToContinue();
        // Unread lines come first, so a touch in the hole also just turns the page. With three
        // lines that holds while line_ is 0 or 1; at 2 the hole counts.
        touches_[touch.id] = linesRemain() ? Use::reading : passes ? Use::passing : Use::blocked;
        touched(TouchPhase::began, touch);
        return true;
    };
    listen({.began = began,
            .moved = [this](const Touch& touch) { touched(TouchPhase::moved, touch); },
            .ended = [this](const Touch& touch) { touched(TouchPhase::ended, touch); },
            .swallowPhase = [this](TouchPhase phase, const Touch& touch) { return swallows(phase, touch); }});
    // Listening has already begun, so touches are handled during the delay too, but no line turns
    // until built_ is set.
    if (step_.delay > 0) {
        after(step_.delay, [this] { build(); });
    } else {
        build();
    }
}

// Side tutorials are not recorded. The server hears of a step when completeNewbie returns true and
// the step has issave.
void Newbie::Complete() {
    if (options_.code || !scene_.app().record().completeNewbie(step_)) return;
    if (step_.issave) scene_.app().send(msg::NoobProgress{step_.code});
}

void Newbie::build() {
    // Set before onStart runs, so that the callback already finds built() true.
    built_ = true;
    if (options_.onStart) options_.onStart();
    addHole();
    if (step_.npc_pos) {
        add<ArmatureNode>("data/newbie/guide")
            .play("stand", ArmatureNode::kEndless)
            .at(*step_.npc_pos)
            .atZ(kGuideDepth);
    }
    if (!step_.talk.empty() && step_.type != db::NewbieStyle::noBox) addTalkBox();
    // Without a box there is nothing to tap through.
    showLine(text_ || step_.talk.empty() ? 0 : step_.talk.size() - 1);
}

void Newbie::addHole() {
    if (!step_.click) return;
    // Nothing is drawn there: the hole is only where touches reach the screen.
    add<Node>()
        .sized(step_.click->width, step_.click->height)
        .anchored(anchor::center)
        .at(step_.click->center())
        .named("hole");
}

void Newbie::addTalkBox() {
    const TalkBox& look = boxOf(step_);
    Sprite& box = add<Sprite>(look.picture).anchored(anchor::topLeft).at(step_.talk_pos.value_or(screen::center));
    box.named("talk");
    const TextStyle style = style::onPaper.sized(look.fontSize).aligned(Align::left, VAlign::center);
    text_ = box.add<RichText>(style.wrapped(look.textArea.width, look.textArea.height)).at(look.textCenter);
    if (step_.type != db::NewbieStyle::boxWithButton) return;
    box.add<Button>("data/kit/close.png").named("closeStep").at(box.width(), box.height()).onTap([this] {
        scene_.app().removeNewbie(scene_);
    });
}

// text_ guards the index: a step without lines has no box and talk is not read. The finger waits
// for the last line, or comes at once when there are none.
void Newbie::showLine(std::size_t line) {
    line_ = line;
    if (text_) {
        text_->clear();
        ui::splitStr(*text_, step_.talk[line], boxOf(step_).fontSize, style::brown);
    }
    if (!linesRemain()) addFinger();
}

// finger_pos holds x and y, then extras that depend on the operation. For a drag the next two are
// the end point, so {100, 200, 300, 200} moves from x 100 to 300; for a tap a third value of 1
// mirrors the hand. Fewer than two numbers mean no finger, and a drag without an end point gets
// the standing one.
void Newbie::addFinger() {
    const std::vector<double>& place = step_.finger_pos;
    if (place.size() < 2) return;
    const Vec2 tip{place[0], place[1]};
    if (step_.operation_type == kDrag && place.size() >= 4) return addDragFinger(tip, {place[2], place[3]});
    if (step_.operation_type != kTap) {
        add<ArmatureNode>("data/newbie/finger").play("stand").named("finger").at(tip).atZ(kFingerDepth);
        return;
    }
    const bool fromLeft = place.size() > 2 && place[2] == 1;
    ArmatureNode& hand = add<ArmatureNode>("data/kit/hand").playFirst(ArmatureNode::kEndless);
    hand.named("finger").at(tip).scaled(fromLeft ? -1 : 1, 1).atZ(kFingerDepth);
}

// Each round starts by placing the finger back at the start, since the move leaves it at the end.
// The delay after each clip lasts as long as the clip, so the next action waits for it.
void Newbie::addDragFinger(Vec2 from, Vec2 to) {
    ArmatureNode& finger = add<ArmatureNode>("data/newbie/finger").named("finger").at(from).atZ(kFingerDepth);
    const auto perform = [&finger](const char* clip) {
        return act::sequence(act::call([&finger, clip] { finger.play(clip); }), act::delay(finger.getTatalTime(clip)));
    };
    finger.run(act::forever(
        act::sequence(act::place(from), perform("stand"), act::moveTo(kDragSeconds, to), perform("putdown"))));
}

void Newbie::touched(TouchPhase phase, const Touch& touch) {
    const bool released = phase == TouchPhase::ended;
    if (touches_[touch.id] == Use::reading) {
        // Lines turn on release. linesRemain is asked again because a second finger may have
        // turned to the last line since this touch began.
        if (!released || !built_ || !linesRemain()) return;
        playSound("newbie", "click");
        return showLine(line_ + 1);
    }
    // Tests where the touch is now, not where it began.
    if (!inHole(touch.location)) return;
    if (tapsToContinue()) {
        if (released) scene_.newbieShow();
    } else if (options_.onTouch) {
        options_.onTouch(phase, touch);
    }
}

// True keeps the touch from the screen. A passing touch goes through whole when no onTouch is set
// or the step is a drag. Otherwise its moves are held back, and so is a release outside the hole.
bool Newbie::swallows(TouchPhase phase, const Touch& touch) {
    if (touches_[touch.id] != Use::passing) return true;
    if (!options_.onTouch || step_.operation_type == kDrag) return false;
    return phase == TouchPhase::moved || !inHole(touch.location);
}

}  // namespace ms
