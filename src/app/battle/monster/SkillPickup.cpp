/*
 * Decides when it is created which boost a monster carries and whether it will appear, and later
 * shows it as a drifting button with a time limit. showSkillBtn puts the button on the map and
 * starts two loops: update moves it every frame, with btnMove choosing new directions, and
 * timeLimit counts the seconds. Endings by time or by a lost ship go through removeBtn and
 * removeBtnShow, where removing_ lets the first one win. The button is a child of the map and not
 * of the pickup, so both are checked before use and the button is removed separately. In duels the
 * removal is also queued as an action, and a laser may be used without a tap.
 */
#include "app/battle/monster/SkillPickup.h"

#include <cmath>
#include <numbers>

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/battle/ship/ActionQueue.h"
#include "app/common/MyButton.h"
#include "app/db/Database.h"
#include "app/db/ShipRows.h"
#include "app/rules/TalentCommFun.h"
#include "app/user/User.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"

namespace ms::battle {

namespace {

constexpr int kButtonZ = 999;
constexpr Vec2 kFaceOffset{-65, 63};
constexpr double kDirectionLength = 10;
constexpr int kCountdownFrom = 4;
constexpr double kVanishSeconds = 0.5;

constexpr int kMessageSize = 22;
constexpr double kMessageRise = 200;
constexpr double kMessageRiseSeconds = 1;
constexpr double kMessageFadeSeconds = 1.5;
constexpr double kMessageOpacity = 110;

struct Faces {
    const char* normal;
    const char* pressed;
    Vec2 anchor;
};

Faces facesOf(PickupKind kind) {
    switch (kind) {
        case PickupKind::shield: return {"data/stage/buff2.xml", "data/stage/propHurt.png", anchor::bottomLeft};
        case PickupKind::laser: return {"data/stage/buff1.xml", "data/stage/propDefense.png", anchor::center};
        case PickupKind::chargeBoost: return {"data/stage/buff3.xml", "data/stage/powerup.png", anchor::center};
    }
    return {};
}

// Names only a kind whose column is present, which effect relies on when it reads that column
// unchecked. With all three present the kind is drawn: of the numbers 1 to 100, 33 give laser, 34
// shield and 33 charge boost. With fewer there is no draw, and the first one present in the order
// below wins.
std::optional<PickupKind> kindOf(const db::GoodSkill& row, Random& random) {
    if (row.propHurt && row.propDefense && row.powerUp) {
        switch (random.between(1, 100) % 3) {
            case 0: return PickupKind::laser;
            case 1: return PickupKind::shield;
            default: return PickupKind::chargeBoost;
        }
    }
    if (row.propHurt) return PickupKind::laser;
    if (row.propDefense) return PickupKind::shield;
    if (row.powerUp) return PickupKind::chargeBoost;
    return std::nullopt;
}

/// The skeleton of the button's normal face.
ArmatureNode* faceOf(ui::MyButton& button) {
    return dynamic_cast<ArmatureNode*>(&button.normal());
}

/// As the kit's button: as large as its pressed picture, with its faces at its middle, so that its anchor places it.
void sizeByPressedFace(ui::MyButton& button) {
    button.setSize(button.pressed().bounds().size());
    // center() depends on the size set just above, so the faces can be moved only afterwards.
    for (Node* face : {&button.normal(), &button.pressed()}) face->setPosition(face->position() + button.center());
}

double boxRight() {
    return screen::width - SkillPickup::kRightMargin;
}

double boxTop() {
    return screen::height - SkillPickup::kTopMargin;
}

}  // namespace

// Returns an empty handle for an unknown code or a row without any effect. A failed chance roll
// still creates the pickup, only with showSkill off.
Handle<SkillPickup> SkillPickup::create(Map& map, int stageId, const std::string& code, bool endless) {
    const db::GoodSkill* row = map.context().db.goodSkill.find(code);
    if (!row) return {};
    // The kind is drawn before the chance, both from the map's generator; swapping them would
    // change the outcome of each.
    const std::optional<PickupKind> kind = kindOf(*row, map.random());
    if (!kind) return {};
    const double chance = chanceOf(map.context(), *row, *kind, stageId, endless);
    // A chance of 0 never succeeds and 100 always does, since the roll runs from 1 to 100.
    const bool showSkill = map.random().between(1, 100) <= chance;
    Node& host = map.scene ? map.scene->node() : static_cast<Node&>(map);
    return host.add<SkillPickup>(map, *row, *kind, showSkill);
}

// A stage that already has stars uses the second probability, except in endless mode. The talent
// raises the chance in proportion: 20 with a laser talent of 0.5 becomes 30. It counts only for
// the matching kind, and a charge boost gets none.
double SkillPickup::chanceOf(const BattleContext& context, const db::GoodSkill& row, PickupKind kind, int stageId,
                             bool endless) {
    const auto record = context.user.task.find(stageId);
    const bool starred = !endless && record != context.user.task.end() && record->second.starNum() > 0;
    const double chance = starred ? row.probability2 : row.probability1;
    const double laser = TalentCommFun::getTalentVale(context.db, context.user.talent, Talent::laserChance);
    const double shield = TalentCommFun::getTalentVale(context.db, context.user.talent, Talent::shieldChance);
    if (laser > 0 && kind == PickupKind::laser) return chance + chance * laser;
    if (shield > 0 && kind == PickupKind::shield) return chance + chance * shield;
    return chance;
}

SkillPickup::SkillPickup(Map& map, const db::GoodSkill& row, PickupKind kind, bool showSkill)
    : map_(map), row_(row), kind_(kind), showSkill_(showSkill) {
    setName("skillPickup");
}

const db::PickupEffect& SkillPickup::effect() const {
    switch (kind_) {
        case PickupKind::laser: return *row_.propHurt;
        case PickupKind::shield: return *row_.propDefense;
        case PickupKind::chargeBoost: return *row_.powerUp;
    }
    return *row_.propHurt;
}

void SkillPickup::showSkillBtn(Map& map, Vec2 at) {
    if (map.context().isDuel()) {
        // Taken before the check for showing, so in a duel a pickup that stays hidden uses up a
        // number too.
        no_ = map.nextPickupNo();
        isSkillUse_ = false;
    }
    // The second test keeps a repeated call from adding another button and another pair of loops.
    if (!showSkill_ || button_) return;
    // A monster may die outside the box the button moves in, so the starting place is pulled to
    // the nearest edge.
    const Vec2 place{std::clamp(at.x, kLeft, boxRight()), std::clamp(at.y, kBottom, boxTop())};
    const Faces faces = facesOf(kind_);
    ui::MyButtonOptions options;
    options.normal = {faces.normal, kFaceOffset, {}};
    options.pressed = {faces.pressed, {}, {}};
    auto& button = map.add<ui::MyButton>(std::move(options));
    button.setName("skillPickupButton");
    sizeByPressedFace(button);
    button.setAnchor(faces.anchor);
    button.setPosition(place);
    button.setZ(kButtonZ);
    button.onButtonClicked([this] { tapped(); });
    button_ = button;
    count_ = effect().seconds;
    btnMove();
    every(1, [this] { timeLimit(); });
    onUpdate([this](double dt) { update(dt); });
}

void SkillPickup::update(double dt) {
    if (!map_) return remove();
    if (map_->isPaused() || removing_) return;
    if (map_->context().isDuel()) motherIszhupao(dt);
    // Tested again because the duel step above can end in the pickup's use, and a button on its
    // way out must not move on.
    if (removing_) return;
    if (shipLost()) return removeBtn();
    if (!vectorPoint_ || !button_) return;
    const double length = vectorPoint_->length();
    const Vec2 direction = length > 0 ? *vectorPoint_ / length : Vec2{};
    // A step that would touch the edge is not taken: the button stays for this frame and gets a
    // new direction instead.
    const Vec2 next = button_->position() + direction * kSpeed * dt;
    if (next.x >= boxRight() || next.x <= kLeft || next.y >= boxTop() || next.y <= kBottom)
        btnMove();
    else
        button_->setPosition(next);
}

void SkillPickup::btnMove() {
    if (!button_) return;
    // update keeps the button strictly inside the box, so the edge cases matter only for a start
    // that was clamped to an edge; elsewhere the whole circle is open. A direction that leads over
    // the edge again costs one more frame and another draw.
    Random& random = map_->random();
    const Vec2 at = button_->position();
    const bool left = at.x <= kLeft;
    const bool right = at.x >= boxRight();
    const bool low = at.y <= kBottom;
    const bool high = at.y >= boxTop();
    int angle = 0;
    if (left && low)
        angle = random.between(0, 90);
    else if (left && high)
        angle = random.between(270, 360);
    else if (left)
        angle = random.between(0, 1) == 0 ? random.between(270, 360) : random.between(0, 90);
    else if (right && low)
        angle = random.between(90, 180);
    else if (right && high)
        angle = random.between(180, 270);
    else if (right)
        angle = random.between(90, 270);
    else if (low)
        angle = random.between(0, 180);
    else if (high)
        angle = random.between(180, 360);
    else
        angle = random.between(0, 360);
    // An angle of 90 gives (10, 0). The length carries no speed, as update reduces the vector to
    // its direction.
    const double radians = angle * std::numbers::pi / 180;
    // Straight up turned clockwise by the angle.
    vectorPoint_ = Vec2{kDirectionLength * std::sin(radians), kDirectionLength * std::cos(radians)};
}

// Runs once a second. From a count of 5 it goes 4, 3, 2, 1, 0: the countdown animation plays at 3,
// 2 and 1, and the button goes at 0.
void SkillPickup::timeLimit() {
    if (removing_ || !map_) return;
    count_ -= 1;
    if (count_ > 0 && count_ < kCountdownFrom && button_)
        if (auto* face = faceOf(*button_)) face->play("daojishi", 1);
    if (count_ <= 0) removeBtn();
}

// Rolls once for each full second, with an even chance that a laser is used by itself. A long
// frame is caught up: 2.5 seconds make two rolls and leave 0.5 for later. Other kinds use up the
// time without drawing a number.
void SkillPickup::motherIszhupao(double dt) {
    zhupaoTime_ += dt;
    while (zhupaoTime_ > 1 && !removing_) {
        zhupaoTime_ -= 1;
        if (kind_ == PickupKind::laser && map_->random().between(1, 10) > 5) zhupaoUse();
    }
}

void SkillPickup::removeBtn() {
    // removeBtnShow has the same test, but this one also keeps a second call from queuing the
    // removal again.
    if (removing_) return;
    removeBtnShow();
    if (map_ && map_->context().isDuel()) queue(PickupActionType::removed);
}

void SkillPickup::removeBtnShow() {
    if (removing_) return;
    // Set before the animation starts, so that moving, counting and further removals stop during
    // the half second it plays.
    removing_ = true;
    // A pickup that never showed a button has nothing to play and goes at once.
    if (!button_) return remove();
    if (auto* face = faceOf(*button_)) face->play("xiaoshi", 1);
    after(kVanishSeconds, [this] {
        button_.remove();
        remove();
    });
}

void SkillPickup::floatMessage(const std::string& text) {
    TextStyle style;
    style.size = kMessageSize;
    style.outlineColor = Color::black();
    if (!map_) return;
    auto& label = map_->add<Label>(text, style);
    label.setAnchor(anchor::center);
    label.setPosition(screen::center);
    label.setZ(kButtonZ + 1);
    label.run(act::parallel(act::moveBy(kMessageRiseSeconds, {0, kMessageRise}),
                            act::fadeTo(kMessageFadeSeconds, kMessageOpacity)));
    // The timer belongs to the label itself, so the captured reference holds as long as the timer
    // can fire. The rise ends after 1 second, the fade and the label after 1.5.
    label.after(kMessageFadeSeconds, [&label] { label.remove(); });
}

void SkillPickup::tapped() {
    // There is no default, so a new kind without a case here would ignore taps; facesOf, kindOf
    // and effect need one as well.
    switch (kind_) {
        case PickupKind::shield: return tapShield();
        case PickupKind::laser: return tapLaser();
        case PickupKind::chargeBoost: return tapChargeBoost();
    }
}

}  // namespace ms::battle
