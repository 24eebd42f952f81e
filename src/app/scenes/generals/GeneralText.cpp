#include "app/scenes/generals/GeneralText.h"

#include "app/common/Digits.h"
#include "app/common/Style.h"
#include "app/rules/Numbers.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

constexpr Color kClassColors[] = {{255, 255, 255}, {79, 209, 39}, {22, 68, 203}, {212, 22, 210}, {189, 178, 12}};

}  // namespace

Color classColor(int color) {
    return color >= 1 && color <= 5 ? kClassColors[color - 1] : kClassColors[0];
}

Seat seatOf(SeatKind kind) {
    for (const Seat seat : kSeats) {
        if (seatKindOf(seat) == kind) return seat;
    }
    return Seat::mainGeneral;
}

std::unique_ptr<Node> lvShow(int level) {
    auto node = std::make_unique<Node>();
    auto& prefix = node->add<Label>("Lv", style::caption.sized(34).colored(style::gold)).anchored(anchor::left);
    node->add<DigitStrip>(Digits::gold).show(level).anchored(anchor::left).at(prefix.width() + 6, 0).named("level");
    return node;
}

std::string percentText(double share) {
    return std::to_string(roundUp(share * 100)) + "%";
}

}  // namespace ms
