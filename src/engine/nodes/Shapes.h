#pragma once

#include <array>

#include "engine/scene/Node.h"

namespace ms {

/// A rectangle of one colour, by default as large as the screen. Its colour does not reach its children.
class ColorLayer : public NodeOf<ColorLayer> {
public:
    explicit ColorLayer(Color color, Size size = screen::size);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// Plain dots, lines and boxes.
class Shapes : public NodeOf<Shapes> {
public:
    Shapes& dot(Vec2 center, double radius, Color color);
    Shapes& line(Vec2 from, Vec2 to, double thickness, Color color);
    Shapes& box(const Rect& rect, Color color);
    Shapes& frame(const Rect& rect, double thickness, Color color);
    void clear() { quads_.clear(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Quad {
        std::array<Vec2, 4> corners;
        Color color;
    };

    std::vector<Quad> quads_;
};

/// Shows its children, and lets them be touched, only within its own rectangle.
class ClipNode : public NodeOf<ClipNode> {
public:
    explicit ClipNode(Size size) { setSize(size); }
    ClipNode(double width, double height) : ClipNode(Size{width, height}) {}

    bool clips() const override { return true; }
};

/// Shows its children only where a stencil is at least half opaque or, inverted, only elsewhere.
class MaskNode : public NodeOf<MaskNode> {
public:
    /// The stencil is this picture, centred on the node's origin.
    explicit MaskNode(const std::string& stencilPicture, bool inverted = false);
    explicit MaskNode(std::unique_ptr<Node> stencil, bool inverted = false);

    Node& stencil() { return *stencil_; }

protected:
    void drawTree(Renderer& renderer, const DrawState& own, const DrawState& inherited) override;

private:
    std::unique_ptr<Node> stencil_;
    bool inverted_;
};

}  // namespace ms
