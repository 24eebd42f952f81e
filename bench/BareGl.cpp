/*
 * Copies the texture and vertices of each batch that the renderer reports during one frame, then
 * draws the same batches again through a single plain program. A recording replaces the one before
 * it, and a replay leaves it untouched, so one can be replayed repeatedly. Both end in glFinish,
 * which keeps their work out of whatever is timed next.
 */
#include "BareGl.h"

#include <GLES2/gl2.h>

namespace ms::bench {
namespace {

// The highest index, 16383 * 4 + 3 = 65535, is the last that an unsigned short holds.
constexpr int kMostQuads = 16384;
constexpr GLuint kAttributesOfTheGame = 5;

constexpr const char* kVertexShader = R"(
attribute vec4 placeAndUv, color;
varying vec2 uv;
varying vec4 tint;
void main() { gl_Position = vec4(placeAndUv.xy, 0.0, 1.0); uv = placeAndUv.zw; tint = color; })";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 uv;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, uv) * tint; })";

}  // namespace

BareGl::BareGl() : program_(glCreateProgram()) {
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }
    // Locations take effect at the link, so they are bound before it; replay() relies on 0 and 1.
    glBindAttribLocation(program_, 0, "placeAndUv");
    glBindAttribLocation(program_, 1, "color");
    glLinkProgram(program_);
    for (int quad = 0; quad < kMostQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }
}

BareGl::~BareGl() {
    glDeleteProgram(program_);
}

void BareGl::record(Renderer& renderer, const std::function<void()>& drawFrame) {
    calls_.clear();
    renderer.observe([this](unsigned texture, const auto& vertices) { calls_.push_back({texture, vertices}); });
    drawFrame();
    renderer.observe(nullptr);
    finishDrawing();
}

void BareGl::replay() const {
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glUseProgram(program_);
    // Attributes 0 and 1 are not enabled here, so they must already be on in the context.
    for (GLuint unused = 2; unused < kAttributesOfTheGame; ++unused) glDisableVertexAttribArray(unused);
    for (const auto& [texture, vertices] : calls_) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Renderer::Vertex), &vertices[0].x);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Renderer::Vertex), &vertices[0].color);
        // Every four vertices take six indices: 8 vertices draw 12.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices.size() / 4 * 6), GL_UNSIGNED_SHORT, indices_.data());
    }
    finishDrawing();
}

void finishDrawing() {
    glFinish();
}

}  // namespace ms::bench
