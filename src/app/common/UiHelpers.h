#pragma once

#include "app/common/Button.h"
#include "app/common/Style.h"
#include "engine/nodes/Shapes.h"

namespace ms {

/// Lays its children out left to right, centred on one line, and takes their size. Anchored at its lower left corner.
class Row : public NodeOf<Row> {
public:
    explicit Row(double gap = 0) : gap_(gap) {}

    /// Adds a child and lays the row out. After scaling a child or changing its text, call `layOut` again.
    template <class T, class... Args>
    T& append(Args&&... args) {
        T& child = add<T>(std::forward<Args>(args)...);
        layOut();
        return child;
    }
    Row& layOut();

private:
    double gap_;
};

namespace ui {

/// A bar picture that fills from the left, over an optional background picture.
class Progress : public NodeOf<Progress, Sprite> {
public:
    Progress(const std::string& background, const std::string& bar, Vec2 offset = {});

    Progress& setPercentage(double percentage);
    ProgressTimer& bar() { return bar_; }

private:
    ProgressTimer& bar_;
};

std::unique_ptr<Button> newOkButton(const std::string& title, int titleSize = 24);
/// A full-screen layer that swallows every touch and reports its end.
std::unique_ptr<ColorLayer> newMask(Color color = Color::black(0), std::function<void(ColorLayer&)> onEnd = {});

/// Breaks a text longer than twelve Chinese characters into lines of `perLine` of them; three Latin letters count as
/// one. A character is never split.
std::string autostring(std::string_view text, int perLine = 12);
/// The first and last byte, counted from 1, of every occurrence of the tag.
std::vector<std::size_t> getDivisionIndex(std::string_view text, std::string_view tag);
/// Adds the text to a rich text, in the mark colour wherever it stands between "<font>" and "</font>".
void splitStr(RichText& target, std::string_view text, int size = 24, Color normal = style::cream,
              Color mark = {255, 0, 0});

}  // namespace ui

namespace display {

constexpr bool isInScreen(Vec2 point) {
    return screen::bounds.contains(point);
}

/// A node of that size with the picture stretched over it; empty when the picture is missing.
std::unique_ptr<Node> newSpriteFill(const std::string& path, Size size);

}  // namespace display
}  // namespace ms
