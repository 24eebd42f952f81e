/*
 * Turns seat kinds, class colours, levels and shares into what the generals' screens show;
 * `lvShow` hands the node it builds to its caller.
 */
#include "app/scenes/generals/GeneralText.h"

#include <algorithm>

#include "app/common/Digits.h"
#include "app/common/Style.h"
#include "app/rules/Numbers.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr const char* kLevelFolder = "data/common/motherPartLv/";
constexpr double kFirstLevelDigit = 33;
constexpr double kLevelDigitTighten = 3;
constexpr Color kClassColors[] = {{255, 255, 255}, {79, 209, 39}, {22, 68, 203}, {212, 22, 210}, {189, 178, 12}};

/// The level in pictures, read as its digits.
class LevelNode final : public NodeOf<LevelNode> {
public:
    explicit LevelNode(std::string digits) : digits_(std::move(digits)) {}
    std::string shownText() const override { return digits_; }

private:
    std::string digits_;
};

}  // namespace

Color classColor(int color) {
    // Colours count from 1 and the table from 0, so colour 3 reads entry 2.
    return color >= 1 && color <= 5 ? kClassColors[color - 1] : kClassColors[0];
}

Seat seatOf(SeatKind kind) {
    // The first match wins, so the order of `kSeats` decides when several seats share a kind.
    for (const Seat seat : kSeats) {
        if (seatKindOf(seat) == kind) return seat;
    }
    return Seat::mainGeneral;
}

std::unique_ptr<Node> lvShow(int level) {
    // A negative level would put a minus sign into a picture's path, so it is shown as 0.
    const std::string digits = std::to_string(std::max(level, 0));
    auto node = std::make_unique<LevelNode>(digits);
    node->named("level");
    node->add<Sprite>(std::string(kLevelFolder) + "lv.png").anchored(anchor::left).at(0, kLevelHeight).named("lvMark");
    double x = kFirstLevelDigit;
    for (const char digit : digits) {
        // Digits differ in width, so each starts where the last one ended, less 3: after a 20 px
        // picture at 33 the next stands at 50.
        const Sprite& picture =
            node->add<Sprite>(std::string(kLevelFolder) + digit + ".png").anchored(anchor::left).at(x, kLevelHeight);
        x += picture.width() - kLevelDigitTighten;
    }
    return node;
}

std::string percentText(double share) {
    return std::to_string(roundUp(share * 100)) + "%";
}

}  // namespace ms
