/*
 * Builds a tappable label, a picture button and touch and key listeners on the engine's nodes. The
 * button funnels its changes of look through `refreshLook`, and the touch helpers bind one handler
 * to three phases.
 */
#include "extension/Ui.h"

namespace ms::ui {
Text::Text(std::string text, TextStyle style, std::function<void(Text&)> listener)
    : NodeOf(std::move(text), std::move(style)) {
    if (!listener) return;
    swallowTouches().ended = [this, listener = std::move(listener)](const Touch& touch) {
        // The listener runs only if the finger lifts on the text; sliding off first cancels the
        // tap.
        if (hitTest(touch.location)) listener(*this);
    };
}

PushButton::PushButton(ButtonImages images, const std::string& title, int titleSize)
    : face_(add<NineSlice>("")), caption_(add<Label>(title, TextStyle{.size = titleSize})) {
    setImages(std::move(images));
}

void PushButton::setImages(ButtonImages images) {
    images_ = std::move(images);
    face_.Sprite::setPicture(images_.normal);
    setSize(face_.size());
    // Naming the class avoids virtual dispatch, as the constructor also comes through here, before
    // a derived part exists.
    PushButton::refreshLook();
}

void PushButton::refreshLook() {
    // Disabled wins over pressed, and an empty path falls back to the normal picture.
    const std::string& wanted = !enabled() ? images_.disabled : pressed() ? images_.pressed : images_.normal;
    face_.setPicture(wanted.empty() ? images_.normal : wanted);
    face_.at(center()).sized(width(), height());
    caption_.at(center());
}

TouchListener& addEventListenerTouch(Node& node, std::function<bool(const Touch&, TouchPhase)> handler, bool swallow) {
    // The three phases share one handler object, so state it keeps at began is still there at
    // moved and ended.
    const auto shared = std::make_shared<decltype(handler)>(std::move(handler));
    const auto forward = [&](TouchPhase phase) {
        return [shared, phase](const Touch& touch) { return (*shared)(touch, phase); };
    };
    return node.listen({.began = forward(TouchPhase::began),
                        .moved = forward(TouchPhase::moved),
                        .ended = forward(TouchPhase::ended),
                        .swallow = swallow});
}

void addEventListenerMultiTouch(Node& node, std::function<void(const Touch&, TouchPhase)> handler) {
    // The answer is true for each finger, which claims it, while `swallow` stays at its default of
    // false.
    addEventListenerTouch(node, [handler = std::move(handler)](const Touch& touch, TouchPhase phase) {
        handler(touch, phase);
        return true;
    });
}

void addEventListenerKeyboard(Node& node, std::function<void(Key)> handler) {
    node.onKeyReleased(std::move(handler));
}

}  // namespace ms::ui
