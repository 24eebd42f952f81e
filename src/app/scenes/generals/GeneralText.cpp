#include "app/scenes/generals/GeneralText.h"

#include "app/common/Digits.h"
#include "app/common/Style.h"
#include "app/rules/Numbers.h"
#include "engine/nodes/Label.h"

namespace ms {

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
