/*
 * Edits a line of text around a caret and shows it through a clipped label. Input from the engine
 * changes `text_`, `caret_` and `composition_`, and `refresh` then rebuilds the label and caret
 * mark from those three. Typing and erasing go through `edited`, which also calls the change
 * handler. The caret counts decoded characters, not bytes, and must stay between 0 and the text's
 * length, since inserting, erasing and cutting the text all index by it.
 */
#include "engine/widgets/TextBox.h"

#include "engine/Engine.h"
#include "engine/base/Text.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr double kPadding = 16;
constexpr double kCaretWidth = 2;
constexpr double kBlinkSeconds = 0.5;
constexpr double kPlaceholderOpacity = 120;

}  // namespace

TextBox::TextBox(TextBoxOptions options) : ControlOf(options.size), options_(std::move(options)) {
    if (!options_.background.empty()) add<NineSlice>(options_.background, size()).at(center());
    Node& window = add<ClipNode>(width() - 2 * kPadding, height()).at(kPadding, 0);
    label_ = window.add<Label>("", options_.style).anchored(anchor::left).at(0, height() / 2);
    caretMark_ = window.add<ColorLayer>(options_.style.color, Size{kCaretWidth, label_->height()})
                     .anchored(anchor::left)
                     .at(0, height() / 2);
    // Without the focus the condition is false, so the timer keeps the mark hidden instead of
    // toggling it.
    every(kBlinkSeconds, [this] { caretMark_->setVisible(focused() && !caretMark_->visible()); });
    refresh();
}

std::string TextBox::text() const {
    return encodeUtf8(text_);
}

void TextBox::setText(std::string_view text) {
    text_.clear();
    caret_ = 0;
    insert(text);
    refresh();
}

TextBox& TextBox::onChange(std::function<void()> handler) {
    onChange_ = std::move(handler);
    return *this;
}

TextBox& TextBox::onSubmit(std::function<void()> handler) {
    onSubmit_ = std::move(handler);
    return *this;
}

bool TextBox::focused() const {
    return engine().focus() == this;
}

void TextBox::type(std::string_view text) {
    // The finished text takes the composition's place; left in, both would be shown.
    composition_.clear();
    insert(text);
    edited();
}

void TextBox::compose(std::string_view text) {
    composition_ = text;
    refresh();
}

void TextBox::pressKey(Key key) {
    // Keys belong to the input method while it composes.
    if (!composition_.empty()) return;
    switch (key) {
        case Key::back: return engine().setFocus(nullptr);
        case Key::enter:
            // The focus goes before the handler runs, so a handler that gives it to another box is
            // not overruled.
            engine().setFocus(nullptr);
            if (onSubmit_) onSubmit_();
            return;
        case Key::backspace:
            if (caret_ > 0) text_.erase(--caret_, 1);
            return edited();
        // At the end of the text this removes nothing: `erase` accepts an index equal to the
        // length.
        case Key::erase: text_.erase(caret_, 1); return edited();
        case Key::left: caret_ -= caret_ > 0; break;
        case Key::right: caret_ += caret_ < text_.size(); break;
        case Key::home: caret_ = 0; break;
        case Key::end: caret_ = text_.size(); break;
    }
    refresh();
}

void TextBox::focusChanged() {
    composition_.clear();
    caret_ = text_.size();
    refresh();
}

void TextBox::tapped() {
    engine().setFocus(this);
    Control::tapped();
}

void TextBox::insert(std::string_view text) {
    // Control characters below the space, line breaks among them, are dropped. The limit is tested
    // for each character, so with a `maxLength` of 5 and 3 characters present, inserting "abcd"
    // keeps "ab".
    for (const char32_t character : decodeUtf8(text)) {
        const bool full = options_.maxLength > 0 && text_.size() >= options_.maxLength;
        if (character >= U' ' && !full) text_.insert(caret_++, 1, character);
    }
}

void TextBox::edited() {
    refresh();
    if (onChange_) onChange_();
}

std::string TextBox::displayed(std::u32string_view characters) const {
    // One star a character, whatever its length in UTF-8: two letters of two bytes each give two
    // stars.
    return options_.password ? std::string(characters.size(), '*') : encodeUtf8(characters);
}

void TextBox::refresh() {
    // The composition is shown at the caret but stays out of `text_`, so `text` does not return
    // it.
    const std::string beforeCaret = displayed(text_.substr(0, caret_) + decodeUtf8(composition_));
    const std::string whole = beforeCaret + displayed(text_.substr(caret_));
    label_->setText(whole.empty() ? options_.placeholder : whole);
    label_->setOpacity(whole.empty() ? kPlaceholderOpacity : 255);

    const double caretX = TextLayout::of({{beforeCaret}}, options_.style).size.width;
    // Once the text before the caret outgrows the window, the label slides left to keep the caret
    // in view. In a box 300 wide, the caret has 300 - 32 - 2 = 266 units; at 300 the label moves
    // to -34 and the mark to 266.
    label_->setX(std::min(0.0, width() - 2 * kPadding - kCaretWidth - caretX));
    caretMark_->setX(label_->x() + caretX);
    caretMark_->setVisible(focused());
}

}  // namespace ms
