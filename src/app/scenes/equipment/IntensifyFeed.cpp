/*
 * Counts the units of each material stack fed into one piece of equipment, and paces the feeding
 * while a press lasts. IntensifyFeed works out experience, level, gold and the request from the
 * fed counts at each call; before select has given it a row, feed takes nothing. FeedHold knows no
 * stacks: after begin, each true tick stands for one unit to feed, and release returns those still
 * owed.
 */
#include "app/scenes/equipment/IntensifyFeed.h"

#include <algorithm>

#include "app/db/ItemRows.h"
#include "app/rules/Forge.h"
#include "app/user/Possessions.h"

namespace ms {
namespace {

constexpr int kMostUnitsASecond = 5;

}  // namespace

int IntensifyFeed::unitsAfter(int seconds) {
    return std::clamp(seconds, 0, kMostUnitsASecond);
}

void IntensifyFeed::select(const db::Equip& row, const EquipItem& item, std::vector<Stack> stacks) {
    row_ = &row;
    baseExp_ = item.intensifyExp;
    stacks_ = std::move(stacks);
}

int IntensifyFeed::feed(std::size_t stack, int units) {
    if (!row_ || stack >= stacks_.size()) return 0;
    Stack& source = stacks_[stack];
    int taken = 0;
    // The cap is checked before each unit, so the result may be less than asked for.
    while (taken < units && source.fed < source.held && !atCap()) {
        ++source.fed;
        ++taken;
    }
    return taken;
}

void IntensifyFeed::touch(std::size_t stack) {
    if (stack < stacks_.size()) stacks_[stack].touched = true;
}

bool IntensifyFeed::giveBack(std::size_t stack) {
    if (stack >= stacks_.size() || stacks_[stack].fed == 0) return false;
    --stacks_[stack].fed;
    return true;
}

void IntensifyFeed::clear() {
    // Fields not named here, such as the fed count, return to their defaults.
    for (Stack& stack : stacks_)
        stack = {.materialId = stack.materialId, .held = stack.held, .exp = stack.exp, .gold = stack.gold};
}

void IntensifyFeed::sent() {
    // Must precede the reset below, which wipes the fed counts: 100 plus 3 units of 10 becomes a
    // base of 130.
    baseExp_ = exp();
    for (Stack& stack : stacks_)
        stack = {.materialId = stack.materialId, .held = stack.held - stack.fed, .exp = stack.exp, .gold = stack.gold};
}

int IntensifyFeed::exp() const {
    int exp = baseExp_;
    for (const Stack& stack : stacks_) exp += stack.fed * stack.exp;
    return exp;
}

int IntensifyFeed::level() const {
    return row_ ? PublicMethod::intensifyLevel(*row_, exp()) : 0;
}

int IntensifyFeed::cap() const {
    return row_ ? PublicMethod::intensifyCap(*row_) : 0;
}

int IntensifyFeed::gold() const {
    int gold = 0;
    for (const Stack& stack : stacks_) gold += stack.fed * stack.gold;
    return gold;
}

std::vector<std::string> IntensifyFeed::request() const {
    std::vector<std::string> entries;
    for (const Stack& stack : stacks_) {
        // A touched stack with everything given back is still listed, with a count of 0.
        if (stack.touched) entries.push_back(std::to_string(stack.materialId) + ":" + std::to_string(stack.fed));
    }
    return entries;
}

void FeedHold::begin() {
    holding_ = true;
    held_ = 0;
    target_ = 0;
    given_ = 0;
}

bool FeedHold::tick(double dt) {
    if (!holding_) return false;
    held_ += dt;
    step_ += dt;
    // Frames of a thirtieth of a second add up to a second only within rounding.
    constexpr double kSlack = 1e-9;
    if (step_ + kSlack >= kStep) {
        step_ = 0;
        // Steps falling at 1, 2 and 3 seconds raise the target to 1 + 2 + 3 = 6.
        target_ += IntensifyFeed::unitsAfter(static_cast<int>(held_ + kSlack));
    }
    if (given_ >= target_) return false;
    ++given_;
    return true;
}

int FeedHold::release() {
    if (!holding_) return 0;
    holding_ = false;
    // A press shorter than one step counts as a tap and feeds one unit.
    if (held_ < kStep && target_ == 0) return 1;
    return target_ - given_;
}

}  // namespace ms
