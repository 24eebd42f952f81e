/*
 * Lays a level out as pictures from left to right, then sizes the node to them and lifts them to
 * its middle line.
 */
#include "app/scenes/shared/LevelDigits.h"

#include <algorithm>

#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr const char* kFolder = "data/common/motherPartLv/";
constexpr double kScale = 0.7;
constexpr double kFirstDigit = 33;
constexpr double kTighten = 8;

}  // namespace

// A negative level counts as 0 in the text and the pictures alike, so no minus sign is taken for a
// picture name.
LevelDigits::LevelDigits(int level) : text_("Lv." + std::to_string(std::max(level, 0))) {
    setAnchor(anchor::left);
    const Sprite& lv =
        add<Sprite>(std::string(kFolder) + "lv.png").anchored(anchor::left).scaled(kScale).named("lvMark");
    double x = kFirstDigit;
    double end = lv.width() * kScale;
    double height = lv.height() * kScale;
    for (const char digit : std::to_string(std::max(level, 0))) {
        const Sprite& picture =
            add<Sprite>(std::string(kFolder) + digit + ".png").anchored(anchor::left).scaled(kScale).at(x, 0);
        height = std::max(height, picture.height() * kScale);
        end = x + picture.width() * kScale;
        // The step uses the unscaled width: a digit 30 wide is drawn 21 wide and the next one
        // starts 22 further on.
        x += picture.width() - kTighten;
    }
    setSize({end, height});
    // The pictures hang about the middle line; the node's own box runs from the bottom.
    for (Node* child : children()) child->setPosition({child->x(), height / 2});
}

}  // namespace ms
