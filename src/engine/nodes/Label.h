#pragma once

#include "engine/nodes/TextLayout.h"
#include "engine/scene/Node.h"

namespace ms {

/// Text, anchored at its centre; its size follows the text.
class Label : public NodeOf<Label> {
public:
    explicit Label(std::string text = {}, TextStyle style = {});

    void setText(std::string text);
    std::string text() const;
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    /// Changes the fill and leaves the outline, which `setColor` would darken too.
    void setTextColor(Color color);
    /// Scales down whenever the text would be wider than this.
    Label& shrinkTo(double width);

    std::string shownText() const override { return text(); }

protected:
    void setRuns(std::vector<TextRun> runs);
    const std::vector<TextRun>& runs() const { return runs_; }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void layOut();

    std::vector<TextRun> runs_;
    TextStyle style_;
    TextLayout layout_;
    double widest_ = 0;
};

/// Text in runs of their own colour and size, wrapped as one.
class RichText : public NodeOf<RichText, Label> {
public:
    explicit RichText(TextStyle style = {}) : NodeOf("", std::move(style)) { clear(); }

    RichText& push(TextRun run);
    void clear() { setRuns({}); }
    using Label::runs;
};

}  // namespace ms
