#pragma once

#include "engine/nodes/Label.h"
#include "engine/widgets/Control.h"

namespace ms {

struct TextBoxOptions {
    Size size{300, 56};
    /// A nine-slice; empty for none.
    std::string background;
    std::string placeholder;
    /// In characters; 0 for no limit.
    std::size_t maxLength = 0;
    bool password = false;
    TextStyle style{.size = 26};
};

/// One line of editable text. A tap gives it the keyboard, input method included.
class TextBox : public ControlOf<TextBox> {
public:
    explicit TextBox(TextBoxOptions options);

    std::string text() const;
    /// Tells nobody; only typing does.
    void setText(std::string_view text);
    TextBox& onChange(std::function<void()> handler);
    /// Called for the enter key.
    TextBox& onSubmit(std::function<void()> handler);
    bool focused() const;

    // Called by the engine while the box has the focus.
    void type(std::string_view text);
    /// Shows what the input method is still putting together.
    void compose(std::string_view text);
    void pressKey(Key key);
    void focusChanged();

protected:
    void tapped() override;

private:
    void insert(std::string_view text);
    void edited();
    void refresh();
    std::string displayed(std::u32string_view characters) const;

    TextBoxOptions options_;
    std::u32string text_;
    std::string composition_;
    std::size_t caret_ = 0;
    Handle<Label> label_;
    Handle<Node> caretMark_;
    std::function<void()> onChange_;
    std::function<void()> onSubmit_;
};

}  // namespace ms
