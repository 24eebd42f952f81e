/*
 * Draws a picture whole, as nine stretched pieces, or in part as a progress display. The node's
 * size decides the target area, while source areas are measured in the picture's own size. Without
 * a picture nothing is drawn.
 */
#include "engine/nodes/Sprite.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/render/Renderer.h"

namespace ms {
namespace {

/// The four cuts along one axis of a nine-slice; the borders shrink when the length cannot hold them.
std::array<double, 4> cuts(double length, double before, double after) {
    // Borders of 30 and 10 on a length of 20 shrink by half to 15 and 5, so the cuts never cross.
    const double squeeze = before + after > length ? length / (before + after) : 1;
    return {0, before * squeeze, length - after * squeeze, length};
}

}  // namespace

Sprite::Sprite(const std::string& path) {
    setAnchor(anchor::center);
    setPicture(path);
}

void Sprite::setPicture(const std::string& path) {
    picture_ = path.empty() ? nullptr : engine().assets().picture(path);
    setSize(picture_ ? picture_->size : Size{});
}

Sprite& Sprite::flipped(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
    return *this;
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
    if (!picture_) return;
    const auto [width, height] = picture_->size;
    // A flipped axis starts at the far edge and runs back with a negative length.
    const Rect source{flipX_ ? width : 0, flipY_ ? height : 0, flipX_ ? -width : width, flipY_ ? -height : height};
    renderer.draw(*picture_, source, Node::bounds(), state);
}

NineSlice::NineSlice(const std::string& path, std::optional<Size> size, std::optional<Insets> insets)
    : NodeOf(path), insets_(insets) {
    if (size) setSize(*size);
}

void NineSlice::setPicture(const std::string& path) {
    // The base call resets the size to the picture's, so the chosen size is put back afterwards.
    const Size kept = size();
    Sprite::setPicture(path);
    setSize(kept);
}

void NineSlice::draw(Renderer& renderer, const DrawState& state) {
    if (!picture()) return;
    const Insets insets = insets_.value_or(picture()->insets);
    // The same borders cut source and target, so only the middle stretches: borders of 10 on a
    // width of 30 drawn at 100 give 0, 10, 20, 30 and 0, 10, 90, 100.
    const auto sourceX = cuts(picture()->size.width, insets.left, insets.right);
    const auto sourceY = cuts(picture()->size.height, insets.bottom, insets.top);
    const auto targetX = cuts(width(), insets.left, insets.right);
    const auto targetY = cuts(height(), insets.bottom, insets.top);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            renderer.draw(*picture(), Rect::between({sourceX[x], sourceY[y]}, {sourceX[x + 1], sourceY[y + 1]}),
                          Rect::between({targetX[x], targetY[y]}, {targetX[x + 1], targetY[y + 1]}), state);
        }
    }
}

ProgressTimer::ProgressTimer(const std::string& path, Fill fill) : NodeOf(path), fill_(fill) {}

ProgressTimer& ProgressTimer::setPercentage(double percentage) {
    // NaN fails the comparison and becomes 0, as negatives do.
    percentage_ = percentage > 0 ? std::min(percentage, 100.0) : 0;
    return *this;
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
    if (!picture() || picture()->size.width <= 0) return;
    const auto [fullWidth, fullHeight] = picture()->size;
    DrawState stretched = state;
    stretched.transform = state.transform * Transform::from({}, 0, {width() / fullWidth, height() / fullHeight});
    if (fill_ == Fill::clockwise || fill_ == Fill::counterClockwise) return drawRadial(renderer, stretched);

    // `part` is both source and target, so the picture is uncovered instead of squeezed: 25
    // percent from the right of 200 gives x 150 and width 50.
    Rect part{0, 0, fullWidth, fullHeight};
    (fill_ == Fill::fromLeft || fill_ == Fill::fromRight ? part.width : part.height) *= percentage_ / 100;
    if (fill_ == Fill::fromRight) part.x = fullWidth - part.width;
    if (fill_ == Fill::fromTop) part.y = fullHeight - part.height;
    renderer.draw(*picture(), part, part, stretched);
}

void ProgressTimer::drawRadial(Renderer& renderer, const DrawState& state) const {
    // An eighth of a turn never passes a corner of the picture, so each is one triangle.
    constexpr double kSector = 45;
    const Vec2 middle = picture()->size.center();
    const auto onEdge = [&](double degrees) {
        const Vec2 way = Vec2::fromAngle(toRadians(90 + (fill_ == Fill::clockwise ? -degrees : degrees)));
        // The larger component becomes 1 in size, which puts the point on a square's edge; scaling
        // by half the picture's size moves it to the picture's edge, with the corners on odd
        // multiples of 45 degrees whatever its proportions.
        const Vec2 unit = way / std::max(std::abs(way.x), std::abs(way.y));
        return middle + Vec2{unit.x * middle.x, unit.y * middle.y};
    };
    const double sweep = 360 * percentage_ / 100;
    // At 30 percent the sweep is 108 degrees, drawn as 45, 45 and 18.
    for (double from = 0; from < sweep; from += kSector) {
        renderer.drawPart(*picture(), {middle, onEdge(from), onEdge(std::min(from + kSector, sweep)), middle}, state);
    }
}

}  // namespace ms
