#pragma once

#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace ms::bench {

/// The yardstick for drawing: the quads of a recorded frame sent straight to GL, with no scene graph and the plainest
/// shader.
class BareGl {
public:
    BareGl();
    ~BareGl();

    /// Takes the quads, textures and order of whatever `drawFrame` draws.
    void record(Renderer& renderer, const std::function<void()>& drawFrame);
    /// Draws them and waits until GL has finished.
    void replay() const;

private:
    struct Call {
        unsigned texture;
        std::vector<Renderer::Vertex> vertices;
    };

    unsigned program_;
    std::vector<Call> calls_;
    std::vector<unsigned short> indices_;
};

/// Waits until GL has finished what it was given.
void finishDrawing();

}  // namespace ms::bench
