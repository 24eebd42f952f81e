/*
 * Builds a button from two interchangeable looks and a caption, and shows one look at a time.
 * Touch handlers and setters change `enabled_` and `actived_`, and `refresh` then derives
 * visibility and caption colour from those two flags. A finger that slides off lifts the button,
 * one that slides back presses it again, and the listener runs only if the lift finds it pressed.
 */
#include "app/common/MyButton.h"

#include "app/common/Helper.h"

namespace ms::ui {
namespace {

// A caption given as a node is moved out, so `options.text` holds a null pointer afterwards and
// can't be used to build it twice.
std::unique_ptr<Node> makeCaption(MyButtonOptions& options) {
    if (auto* node = std::get_if<std::unique_ptr<Node>>(&options.text)) return std::move(*node);
    return std::make_unique<Label>(std::get<std::string>(options.text),
                                   TextStyle{.size = options.size, .align = Align::center});
}

}  // namespace

std::unique_ptr<Node> Look::build() const {
    std::unique_ptr<Node> node = Helper::createRes(path);
    for (const Look& part : parts) node->adopt(part.build());
    node->setPosition(offset);
    return node;
}

// The looks and caption are built from `options_`, not from the moved-from parameter, so
// `options_` must stay declared before them in the class.
MyButton::MyButton(MyButtonOptions options)
    : options_(std::move(options)),
      normal_(adopt(options_.normal.build())),
      pressed_(adopt(options_.pressed.build()).atZ(options_.mainSceneBtn ? -1 : 0)),
      text_(adopt(makeCaption(options_))) {
    refresh();
    const auto began = [this](const Touch& touch) {
        if (!enabled_ || !listener_) return false;
        setActive(normal_.hitTest(touch.location));
        return actived_;
    };
    const auto ended = [this](const Touch&) {
        if (!actived_) return;
        setActive(false);
        // The press is cleared first, and the call goes through a copy, so a handler may replace
        // `listener_` while it runs.
        if (const auto listener = listener_) listener();
    };
    listen({.began = began,
            .moved = [this](const Touch& touch) { setActive(pressed_.hitTest(touch.location)); },
            .ended = ended,
            .cancelled = [this](const Touch&) { setActive(false); },
            .swallow = true});
}

MyButton& MyButton::onButtonClicked(std::function<void()> listener) {
    listener_ = std::move(listener);
    return *this;
}

void MyButton::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Written directly because `setActive` ignores a disabled button. A press under way is
    // dropped, so a lift right after it calls no listener.
    actived_ = false;
    refresh();
}

void MyButton::setActive(bool active) {
    if (!enabled_ || active == actived_) return;
    actived_ = active;
    refresh();
}

void MyButton::refresh() {
    normal_.setVisible(!actived_);
    pressed_.setVisible(actived_);
    const Color color = !enabled_ ? options_.disabledColor : actived_ ? options_.pressedColor : options_.normalColor;
    // A label keeps its outline; any other caption is tinted whole.
    if (auto* label = dynamic_cast<Label*>(&text_)) {
        label->setTextColor(color);
    } else {
        text_.setColor(color);
    }
}

}  // namespace ms::ui
