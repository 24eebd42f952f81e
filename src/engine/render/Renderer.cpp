/*
 * Turns pictures, glyphs and plain fills into textured quads for the batch, and looks after the
 * viewport, scissor and stencil. A draw gets its region from the texture store, converts it to
 * texture coordinates and queues a quad. Clips and masks change GL state, so they flush the queue
 * first. `beginFrame` must come before any drawing, as it sets the viewport that text and clips
 * scale by and the lowest entry of the clip stack; `endFrame` sends what is still queued.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/render/Batch.h"
#include "engine/render/TextureStore.h"
#include "engine/scene/Node.h"

namespace ms {
namespace {

// Starts at the lower left. Source and target corners are paired by index, so both must come in
// this order.
Batch::Corners cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}};
}

/// Turns points in an image's own space into texture coordinates.
Batch::Corners uvsOf(Batch::Corners points, Size size, const Rect& uv) {
    const Vec2 scale{uv.width / size.width, uv.height / size.height};
    // The v axis is flipped, since y counts upwards in the picture but v counts downwards from its
    // first row. With a uv from 0.1 to 0.3, the bottom edge gets 0.3 and the top edge 0.1.
    for (Vec2& point : points) point = {uv.x + point.x * scale.x, uv.top() - point.y * scale.y};
    return points;
}

GLint pixel(double value) {
    return static_cast<GLint>(std::lround(value));
}

}  // namespace

Renderer::Renderer() : batch_(std::make_unique<Batch>()), textures_(std::make_unique<TextureStore>()) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Rect& viewport) {
    // The budget is checked here and not while drawing, because queued quads still refer to their
    // textures. A new viewport size also purges, as glyphs were made for the old resolution.
    if (textures_->overBudget() || viewport.size() != viewport_.size()) purge();
    viewport_ = viewport;
    clips_ = {screen::bounds};
    maskDepth_ = 0;
    // glClear obeys the scissor and the colour mask, so both are reset before it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(pixel(viewport.x), pixel(viewport.y), pixel(viewport.width), pixel(viewport.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    batch_->begin();
}

void Renderer::endFrame() {
    batch_->flush();
}

const Renderer::Stats& Renderer::stats() const {
    return batch_->stats();
}

void Renderer::observe(Observer observer) {
    batch_->observe(std::move(observer));
}

void Renderer::draw(const Picture& picture, const Rect& source, const Rect& target, const DrawState& state) {
    // The last clip already lies within all those below it, so testing it alone is enough.
    if (target.empty() || !state.transform.apply(target).intersects(clips_.back())) return;
    const TextureRegion& region = textures_->region(picture);
    if (!region.texture) return;
    textures_->noteUse(region.texture);
    batch_->add(region.texture, cornersOf(target), uvsOf(cornersOf(source), picture.size, region.uv), state);
}

void Renderer::drawPart(const Picture& picture, const std::array<Vec2, 4>& corners, const DrawState& state) {
    const TextureRegion& region = textures_->region(picture);
    if (region.texture) batch_->add(region.texture, corners, uvsOf(corners, picture.size, region.uv), state);
}

void Renderer::drawGlyph(GlyphKey glyph, Vec2 pen, const DrawState& state) {
    // A rough box made from the glyph's size, so that text outside the clip is never rasterized.
    const Rect room = Rect::around(pen, {glyph.size * 3.0, glyph.size * 3.0});
    if (!state.transform.apply(room).intersects(clips_.back())) return;

    // Glyphs are made at the window's own resolution, and upright text is put on whole pixels, to stay sharp.
    const double density = viewport_.width / screen::width;
    // At a density of 1.5, size 20 is made at 30 pixels. The stored box is then in pixels as well,
    // so the transform below shrinks it by 1 / density.
    glyph.size = std::max(1, pixel(glyph.size * density));
    glyph.outline = static_cast<float>(glyph.outline * density);
    const TextureStore::Glyph& stored = textures_->glyph(glyph);
    if (!stored.region.texture) return;

    DrawState placed = state;
    Transform& transform = placed.transform;
    transform = transform * Transform::from(pen, 0, {1 / density, 1 / density});
    // Looks at the caller's transform, since `placed` already holds the 1 / density scale. At a
    // density of 1.5, an x of 10.4 is pixel 15.6, which becomes 16 and so 10.67. Scaled or turned
    // text is not moved.
    if (state.transform.a == 1 && state.transform.d == 1) {
        transform.tx = std::round(transform.tx * density) / density;
        transform.ty = std::round(transform.ty * density) / density;
    }
    textures_->noteUse(stored.region.texture);
    batch_->add(stored.region.texture, cornersOf(stored.box), uvsOf(cornersOf({0, 0, 1, 1}), {1, 1}, stored.region.uv),
                placed);
}

void Renderer::fill(const Rect& target, const DrawState& state) {
    if (!target.empty()) fill(cornersOf(target), state);
}

void Renderer::fill(const std::array<Vec2, 4>& corners, const DrawState& state) {
    // The cutout program ignores vertex opacity, so without this an invisible fill would still
    // count as part of a mask's shape.
    if (state.opacity <= 0) return;
    const TextureRegion white = textures_->white();
    batch_->add(white.texture, corners, cornersOf(white.uv), state);
}

void Renderer::pushClip(const Rect& area) {
    clips_.push_back(clips_.back().intersection(area));
    applyClip();
}

void Renderer::popClip() {
    // Each pop needs its own push: `clips_.back()` is read afterwards, so the frame's first entry
    // has to stay.
    clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    batch_->flush();
    const double density = viewport_.width / screen::width;
    const Rect area = Transform::from({viewport_.x, viewport_.y}, 0, {density, density}).apply(clips_.back());
    glEnable(GL_SCISSOR_TEST);
    // The size is the difference of rounded edges, so areas that touch share a pixel edge. Edges
    // at 10.4 and 20.6 give 10 and 21, a width of 11.
    glScissor(pixel(area.x), pixel(area.y), pixel(area.right()) - pixel(area.x), pixel(area.top()) - pixel(area.y));
}

void Renderer::masked(const std::function<void()>& shape, const std::function<void()>& content, bool inverted) {
    // Each level of nesting owns one stencil bit, set where its content may be drawn.
    const unsigned bit = 1U << maskDepth_++;
    const auto writeBit = [&](bool set, const std::function<void()>& area) {
        // Flushes earlier quads before the stencil state changes; the second call, after `area`,
        // draws the shape before that state is put back.
        batch_->setCutout(true);
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilMask(bit);
        glStencilFunc(GL_ALWAYS, set ? static_cast<GLint>(bit) : 0, bit);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        area();
        batch_->setCutout(false);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(~0U);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    };
    const auto require = [](unsigned bits) { glStencilFunc(GL_EQUAL, static_cast<GLint>(bits), bits); };
    const auto everywhere = [this] { fill(screen::bounds, {}); };

    // An inverted mask sets the bit everywhere and then clears it within the shape.
    if (inverted) writeBit(true, everywhere);
    writeBit(!inverted, shape);
    // Asks for this bit and all lower ones, so content shows only where every enclosing mask
    // allows it. At the second level `bit` is 2 and the test is for 3.
    require(bit * 2 - 1);
    content();
    // The bit is cleared by drawing the same area again. `shape` therefore runs twice and must
    // cover the same pixels both times, or stray bits would affect the next mask at this level.
    writeBit(false, inverted ? everywhere : shape);
    require(bit - 1);
    if (--maskDepth_ == 0) glDisable(GL_STENCIL_TEST);
}

void Renderer::preload(const Picture& picture) {
    textures_->region(picture);
}

void Renderer::preload(const Picture& picture, const Bitmap& pixels) {
    textures_->take(picture, pixels);
}

std::pair<std::size_t, std::size_t> Renderer::textureUse() const {
    return {textures_->textureCount(), textures_->bytes()};
}

void Renderer::purge() {
    textures_->clear();
}

}  // namespace ms
