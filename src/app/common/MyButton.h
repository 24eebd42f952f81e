#pragma once

#include <variant>

#include "engine/nodes/Label.h"

namespace ms::ui {

/// A resource path at an offset, or a group of such.
struct Look {
    std::string path;
    Vec2 offset;
    std::vector<Look> parts;

    std::unique_ptr<Node> build() const;
};

struct MyButtonOptions {
    Look normal;
    Look pressed;
    /// A text becomes a centred label of `size`; a node is kept where it stands.
    std::variant<std::string, std::unique_ptr<Node>> text;
    int size = 20;
    Color normalColor;
    Color pressedColor;
    Color disabledColor{128, 128, 128};
    /// Puts the pressed look behind the normal one.
    bool mainSceneBtn = false;
};

/// A button whose looks are any resources: sprites, particles or skeletons. Without a listener it takes no touch.
class MyButton : public NodeOf<MyButton> {
public:
    explicit MyButton(MyButtonOptions options);

    MyButton& onButtonClicked(std::function<void()> listener);
    void setEnabled(bool enabled);
    void setActive(bool active);
    bool enabled() const { return enabled_; }
    Node& normal() { return normal_; }
    Node& pressed() { return pressed_; }
    /// The caption, tinted by state.
    Node& text() { return text_; }
    Rect bounds() const override { return normal_.boundsInParent(); }

private:
    void refresh();

    MyButtonOptions options_;
    Node& normal_;
    Node& pressed_;
    Node& text_;
    std::function<void()> listener_;
    bool enabled_ = true;
    bool actived_ = false;
};

}  // namespace ms::ui
