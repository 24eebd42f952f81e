/*
 * Works out the chest popup's size and the place of each entry in it from the number of entries
 * alone, measured from the popup's centre.
 */
#include "app/scenes/expedition/ChestRewards.h"

#include <algorithm>

namespace ms {
namespace {

constexpr int kOneRow = 5;
constexpr int kMostInARow = 5;
constexpr double kSlotPitch = 150;
constexpr double kFirstRowY = 75;
constexpr double kSecondRowY = -75;
constexpr double kOneRowDrop = 168;
/// The rows stand this high above the panel's bottom edge.
constexpr double kRowsBase = 170;
constexpr double kLow = 200;
constexpr double kHigh = 360;

// Centres a row on x = 0, with slots counted from 1: five stand at -300 to 300, four at -225 to
// 225.
double slotX(int slot, int rowLength) {
    return (slot - (rowLength + 1) / 2.0) * kSlotPitch;
}

}  // namespace

Size chestPanel(int count) {
    const double width = count == 5 || count > 8 ? 840 : count == 4 || count == 7 || count == 8 ? 680 : 610;
    return {width, count <= kOneRow ? kLow : kHigh};
}

std::optional<Vec2> chestSlot(int count, int place) {
    const bool oneRow = count <= kOneRow;
    const int first = oneRow ? count : count / 2;
    const int second = count - first;
    // Turns heights above the bottom edge into heights from the centre: 70 on the low panel, -10
    // on the high one.
    const double fromCentre = kRowsBase - chestPanel(count).height / 2;
    if (place >= 1 && place <= first) {
        return Vec2{slotX(place, first), kFirstRowY - (oneRow ? kOneRowDrop : 0) + fromCentre};
    }
    // Eleven entries split into 5 and 6, so place 11 would be sixth in its row and gets no slot.
    if (place > first && place - first <= std::min(second, kMostInARow)) {
        return Vec2{slotX(place - first, second), kSecondRowY + fromCentre};
    }
    return std::nullopt;
}

}  // namespace ms
