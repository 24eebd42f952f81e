#pragma once

#include <array>
#include <vector>

#include "engine/render/Renderer.h"

namespace ms {

/// Collects quads that share a texture and sends them to GL in one call. Colours are premultiplied, so adding light
/// is only an alpha of 0 and never splits a batch; neither do grey and colour cast, which travel with the vertices.
class Batch {
public:
    /// Corners counter-clockwise.
    using Corners = std::array<Vec2, 4>;

    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void begin();
    void add(unsigned texture, const Corners& positions, const Corners& uvs, const DrawState& state);
    void flush();
    /// While on, pixels that are less than half opaque are not drawn at all.
    void setCutout(bool cutout);
    void observe(Renderer::Observer observer) { observer_ = std::move(observer); }
    const Renderer::Stats& stats() const { return stats_; }

private:
    using Vertex = Renderer::Vertex;

    std::vector<Vertex> vertices_;
    std::vector<unsigned short> indices_;
    unsigned plainProgram_;
    unsigned effectsProgram_;
    unsigned cutoutProgram_;
    unsigned texture_ = 0;
    bool needsEffects_ = false;
    bool cutout_ = false;
    Renderer::Stats stats_;
    Renderer::Observer observer_;
};

}  // namespace ms
