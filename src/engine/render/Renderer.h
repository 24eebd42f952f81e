#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace ms {

class Batch;
class TextureStore;
struct GlyphKey;
struct Bitmap;
struct Picture;

/// What a node inherits from those above it.
struct DrawState {
    Transform transform;
    Color color;
    /// From 0 to 1.
    float opacity = 1;
    /// Its alpha is the strength.
    Color cast{0, 0, 0, 0};
    bool grey = false;
    bool additive = false;

    /// Multiplied by a colour and its alpha.
    DrawState tinted(Color tint) const {
        if (tint == Color::white()) return *this;
        const auto product = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
        DrawState state = faded(tint.a / 255.0);
        state.color = {product(color.r, tint.r), product(color.g, tint.g), product(color.b, tint.b)};
        return state;
    }
    DrawState faded(double factor) const {
        DrawState state = *this;
        state.opacity *= static_cast<float>(factor);
        return state;
    }
};

/// Draws in scene units, gathering quads into as few GL calls as it can. Needs a current GL context.
class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int quads = 0;
    };
    struct Vertex {
        float x, y, u, v;
        Color color;
        Color cast;
        float grey;
    };
    using Observer = std::function<void(unsigned texture, const std::vector<Vertex>& quads)>;

    Renderer();
    ~Renderer();

    /// `viewport` is where the design area lies in the window, in pixels from the lower left.
    void beginFrame(const Rect& viewport);
    void endFrame();
    const Stats& stats() const;
    /// Shows each draw call to the observer, for measurements.
    void observe(Observer observer);

    /// `source` is in the picture's pixels, from its lower left corner.
    void draw(const Picture& picture, const Rect& source, const Rect& target, const DrawState& state);
    /// Draws the part of a picture within four corners, which are both source and target.
    void drawPart(const Picture& picture, const std::array<Vec2, 4>& corners, const DrawState& state);
    /// `pen` is the left end of the character's baseline.
    void drawGlyph(GlyphKey glyph, Vec2 pen, const DrawState& state);
    void fill(const Rect& target, const DrawState& state);
    void fill(const std::array<Vec2, 4>& corners, const DrawState& state);

    /// Limits drawing to a rectangle in scene coordinates, within the limits already in force.
    void pushClip(const Rect& area);
    void popClip();
    /// Draws `content` only where `shape` is at least half opaque, or only elsewhere when `inverted`.
    void masked(const std::function<void()>& shape, const std::function<void()>& content, bool inverted = false);

    /// Decodes a picture now, so that its first drawing does not stall.
    void preload(const Picture& picture);
    /// With pixels decoded elsewhere.
    void preload(const Picture& picture, const Bitmap& pixels);
    /// Frees all textures; they come back as they are drawn.
    void purge();
    /// The textures on the GPU and their bytes.
    std::pair<std::size_t, std::size_t> textureUse() const;

private:
    void applyClip();

    std::unique_ptr<Batch> batch_;
    std::unique_ptr<TextureStore> textures_;
    Rect viewport_;
    std::vector<Rect> clips_;
    unsigned maskDepth_ = 0;
};

}  // namespace ms
