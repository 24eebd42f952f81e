#include "app/common/Button.h"

#include "app/common/Style.h"

namespace ms {
namespace {

constexpr double kCaptionShareOfHeight = 0.46;
constexpr double kCaptionMargin = 16;

ui::ButtonImages imagesOf(ButtonStyle style) {
    constexpr const char* kNames[] = {"primary", "secondary", "blue", "gold"};
    return {.normal = std::string("data/kit/button_") + kNames[static_cast<int>(style)] + ".png",
            .disabled = "data/kit/button_disabled.png"};
}

}  // namespace

Button::Button(ButtonStyle style, const std::string& text, Size size) : ControlOf(imagesOf(style), text) {
    setSize(size);
    caption().setStyle(style::caption.sized(static_cast<int>(size.height * kCaptionShareOfHeight)));
    caption().shrinkTo(size.width - 2 * kCaptionMargin);
    refreshLook();
}

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled)
    : ControlOf(ui::ButtonImages{normal, pressed, disabled}) {
    caption().setStyle(style::caption);
}

void Button::setStyle(ButtonStyle style) {
    const Size kept = size();
    setImages(imagesOf(style));
    setSize(kept);
    refreshLook();
}

}  // namespace ms
