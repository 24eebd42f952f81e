/*
 * Keeps text as runs and lays them out again when text, style or width limit changes, so that
 * drawing only walks stored glyphs. Size and scale are set in that same layout step.
 */
#include "engine/nodes/Label.h"

#include "engine/assets/Fonts.h"
#include "engine/render/Renderer.h"

namespace ms {

Label::Label(std::string text, TextStyle style) : style_(std::move(style)) {
    setAnchor(anchor::center);
    setRuns({{std::move(text)}});
}

void Label::setText(std::string text) {
    // The same text in a single run skips the layout.
    if (runs_.size() != 1 || runs_.front().text != text) setRuns({{std::move(text)}});
}

std::string Label::text() const {
    std::string whole;
    for (const TextRun& run : runs_) whole += run.text;
    return whole;
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    layOut();
}

void Label::setTextColor(Color color) {
    if (color != style_.color) setStyle(style_.colored(color));
}

Label& Label::shrinkTo(double width) {
    widest_ = width;
    layOut();
    return *this;
}

void Label::setRuns(std::vector<TextRun> runs) {
    runs_ = std::move(runs);
    layOut();
}

void Label::layOut() {
    layout_ = TextLayout::of(runs_, style_);
    setSize(layout_.size);
    // Without a limit the scale is left alone; with one, a text 200 wide limited to 150 gets 0.75,
    // and a shorter text later returns to 1.
    if (widest_ > 0) setScale(width() > widest_ ? widest_ / width() : 1);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    const auto drawAll = [&](float outline, std::optional<Color> color) {
        for (const TextLayout::Glyph& glyph : layout_.glyphs) {
            if (glyph.character <= U' ') continue;
            renderer.drawGlyph({glyph.font, glyph.character, glyph.size, outline}, glyph.pen,
                               state.tinted(color.value_or(glyph.color)));
        }
    };
    // All outlines are drawn before any fill, so no outline covers a neighbouring letter.
    if (style_.outlineColor) drawAll(static_cast<float>(style_.outlineSize), style_.outlineColor);
    drawAll(0, std::nullopt);
}

RichText& RichText::push(TextRun run) {
    std::vector<TextRun> all = runs();
    all.push_back(std::move(run));
    setRuns(std::move(all));
    return *this;
}

}  // namespace ms
