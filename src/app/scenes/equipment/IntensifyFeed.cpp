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
    while (taken < units && source.fed < source.held && !atCap()) {
        ++source.fed;
        ++taken;
    }
    return taken;
}

bool IntensifyFeed::giveBack(std::size_t stack) {
    if (stack >= stacks_.size() || stacks_[stack].fed == 0) return false;
    --stacks_[stack].fed;
    return true;
}

void IntensifyFeed::clear() {
    for (Stack& stack : stacks_) stack.fed = 0;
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
        if (stack.fed > 0) entries.push_back(std::to_string(stack.materialId) + ":" + std::to_string(stack.fed));
    }
    return entries;
}

}  // namespace ms
