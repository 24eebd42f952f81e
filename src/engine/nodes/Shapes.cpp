/*
 * Turns dots, lines, boxes and frames into four-cornered pieces that are stored once and filled in
 * order at each draw. It also draws a plain rectangle and a subtree seen through a stencil.
 */
#include "engine/nodes/Shapes.h"

#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"

namespace ms {

ColorLayer::ColorLayer(Color color, Size size) {
    setSize(size);
    setColor(color);
    setOpacity(color.a);
    setCascade(false, false);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.fill(Node::bounds(), state);
}

Shapes& Shapes::dot(Vec2 center, double radius, Color color) {
    const int sides = radius < 10 ? 12 : 48;
    const auto onRim = [&](int side) { return center + Vec2::fromAngle(toRadians(360.0 * side / sides)) * radius; };
    // Each piece takes the centre and three rim points, so it covers two sides; 12 sides make 6
    // pieces, and the side count must be even.
    for (int side = 0; side < sides; side += 2) {
        quads_.push_back({{center, onRim(side), onRim(side + 1), onRim(side + 2)}, color});
    }
    return *this;
}

Shapes& Shapes::line(Vec2 from, Vec2 to, double thickness, Color color) {
    const Vec2 along = (to - from).normalized();
    const Vec2 side = Vec2{-along.y, along.x} * (thickness / 2);
    quads_.push_back({{from - side, to - side, to + side, from + side}, color});
    return *this;
}

Shapes& Shapes::box(const Rect& rect, Color color) {
    // A box is a line along its middle, as thick as the box is high.
    return line({rect.x, rect.center().y}, {rect.right(), rect.center().y}, rect.height, color);
}

Shapes& Shapes::frame(const Rect& rect, double thickness, Color color) {
    // The side bars stop short of the top and bottom ones, as corners painted twice would show in
    // a translucent colour.
    const double sideHeight = rect.height - 2 * thickness;
    box({rect.x, rect.y, rect.width, thickness}, color);
    box({rect.x, rect.top() - thickness, rect.width, thickness}, color);
    box({rect.x, rect.y + thickness, thickness, sideHeight}, color);
    return box({rect.right() - thickness, rect.y + thickness, thickness, sideHeight}, color);
}

void Shapes::draw(Renderer& renderer, const DrawState& state) {
    for (const Quad& quad : quads_) renderer.fill(quad.corners, state.tinted(quad.color));
}

MaskNode::MaskNode(const std::string& stencilPicture, bool inverted)
    : MaskNode(std::make_unique<Sprite>(stencilPicture), inverted) {}

MaskNode::MaskNode(std::unique_ptr<Node> stencil, bool inverted) : stencil_(std::move(stencil)), inverted_(inverted) {}

void MaskNode::drawTree(Renderer& renderer, const DrawState& own, const DrawState& inherited) {
    // The stencil gets only the node's transform, so fading or tinting the node does not change
    // where the mask lets through.
    renderer.masked([&] { stencil_->visit(renderer, {own.transform}); },
                    [&] { Node::drawTree(renderer, own, inherited); }, inverted_);
}

}  // namespace ms
