#pragma once

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

// The base constructors. `Label` and `RichText` come straight from the engine, with `TextStyle` as their options.

namespace ms::ui {

/// A label that can be tapped.
class Text : public NodeOf<Text, Label> {
public:
    Text(std::string text, TextStyle style, std::function<void(Text&)> listener = {});
};

/// A state without a picture of its own shows the normal one.
struct ButtonImages {
    std::string normal;
    std::string pressed;
    std::string disabled;
};

/// A button made of pictures, with an optional caption.
class PushButton : public ControlOf<PushButton> {
public:
    explicit PushButton(ButtonImages images, const std::string& title = {}, int titleSize = 24);

    /// Takes the new pictures' size.
    void setImages(ButtonImages images);
    void setCaption(std::string text) { caption_.setText(std::move(text)); }
    Label& caption() { return caption_; }

protected:
    void refreshLook() override;

private:
    ButtonImages images_;
    NineSlice& face_;
    Label& caption_;
};

/// One handler for the began, moved and ended phases; answering true to began claims the touch.
TouchListener& addEventListenerTouch(Node& node, std::function<bool(const Touch&, TouchPhase)> handler,
                                     bool swallow = false);
/// Hears every finger, and takes none from anyone.
void addEventListenerMultiTouch(Node& node, std::function<void(const Touch&, TouchPhase)> handler);
/// Hears a key when it is let go.
void addEventListenerKeyboard(Node& node, std::function<void(Key)> handler);

}  // namespace ms::ui
