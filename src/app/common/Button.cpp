/*
 * Picks the kit pictures for a button's style and holds the button to its given size when they
 * change.
 */
#include "app/common/Button.h"

namespace ms {
namespace {

ui::ButtonImages imagesOf(ButtonStyle style) {
    // The names follow the order of `ButtonStyle`: `blue` is 2 and gives
    // `data/kit/button_blue.png`. A new style needs its name at the same place, or the index runs
    // past the end.
    constexpr const char* kNames[] = {"primary", "secondary", "blue", "gold"};
    return {.normal = std::string("data/kit/button_") + kNames[static_cast<int>(style)] + ".png",
            .disabled = "data/kit/button_disabled.png"};
}

}  // namespace

Button::Button(ButtonStyle style, const std::string& text, Size size) : ControlOf(imagesOf(style), text, kTitleSize) {
    // The caption keeps the size it is given, as long as it is.
    setSize(size);
    refreshLook();
}

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled)
    : ControlOf(ui::ButtonImages{normal, pressed, disabled}, {}, kTitleSize) {}

void Button::setStyle(ButtonStyle style) {
    // Read before the pictures change and set again afterwards, so a `kSmall` button stays 140 by
    // 56 whatever the new pictures measure.
    const Size kept = size();
    setImages(imagesOf(style));
    setSize(kept);
    refreshLook();
}

Button& Button::titled(int size) {
    caption().setStyle(TextStyle{.size = size});
    return *this;
}

}  // namespace ms
