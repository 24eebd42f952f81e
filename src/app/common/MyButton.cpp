#include "app/common/MyButton.h"

#include "app/common/Helper.h"

namespace ms::ui {

std::unique_ptr<Node> Look::build() const {
    std::unique_ptr<Node> node = Helper::createRes(path);
    for (const Look& part : parts) node->adopt(part.build());
    node->setPosition(offset);
    return node;
}

MyButton::MyButton(MyButtonOptions options)
    : options_(std::move(options)),
      normal_(adopt(options_.normal.build())),
      pressed_(adopt(options_.pressed.build()).atZ(options_.mainSceneBtn ? -1 : 0)),
      text_(add<Label>(options_.text, TextStyle{.size = options_.size, .align = Align::center})) {
    refresh();
    const auto began = [this](const Touch& touch) {
        if (!enabled_ || !listener_) return false;
        setActive(normal_.hitTest(touch.location));
        return actived_;
    };
    const auto ended = [this](const Touch&) {
        if (!actived_) return;
        setActive(false);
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
    text_.setTextColor(!enabled_ ? options_.disabledColor : actived_ ? options_.pressedColor : options_.normalColor);
}

}  // namespace ms::ui
