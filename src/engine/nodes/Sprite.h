#pragma once

#include "engine/assets/Picture.h"
#include "engine/scene/Node.h"

namespace ms {

/// A picture, anchored at its centre. Giving it another size stretches it.
/// A missing picture is reported to the error trap and leaves the sprite empty.
class Sprite : public NodeOf<Sprite> {
public:
    /// An empty path shows nothing.
    explicit Sprite(const std::string& path = {});

    /// Takes the new picture's size too.
    void setPicture(const std::string& path);
    const Picture* picture() const { return picture_.get(); }
    /// Mirrors the picture, but not the children.
    Sprite& flipped(bool x, bool y = false);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::shared_ptr<const Picture> picture_;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// A picture that keeps its corners and stretches between them. The insets default to the picture's own.
class NineSlice : public NodeOf<NineSlice, Sprite> {
public:
    explicit NineSlice(const std::string& path, std::optional<Size> size = {}, std::optional<Insets> insets = {});
    NineSlice(const std::string& path, double width, double height) : NineSlice(path, Size{width, height}) {}

    /// Keeps the size.
    void setPicture(const std::string& path);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    std::optional<Insets> insets_;
};

/// Shows a share of a picture.
class ProgressTimer : public NodeOf<ProgressTimer, Sprite> {
public:
    /// The radial kinds start at twelve o'clock.
    enum class Fill { fromLeft, fromRight, fromBottom, fromTop, clockwise, counterClockwise };

    explicit ProgressTimer(const std::string& path, Fill fill = Fill::fromLeft);

    /// From 0 to 100; anything else is clamped.
    ProgressTimer& setPercentage(double percentage);
    double percentage() const { return percentage_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void drawRadial(Renderer& renderer, const DrawState& state) const;

    Fill fill_;
    double percentage_ = 0;
};

}  // namespace ms
