/*
 * Gathers quads in client memory and draws each run that shares a texture with one glDrawElements.
 * `begin` sets the blend state and clears the counters, `add` turns corners into clip space and
 * queues them, and `flush` picks one program for the whole run. Queued quads are drawn with the GL
 * state in force at the flush, so whoever changes scissor, stencil or colour mask has to flush
 * first.
 */
#include "engine/render/Batch.h"

#include <GLES2/gl2.h>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace ms {
namespace {

// Four vertices a quad make 32768 at most, so the highest index, 32767, fits the unsigned short
// that `indices_` holds.
constexpr std::size_t kMostQuads = 8192;
// The values are the attribute locations, so their order must match the list of names in
// `makeProgram`.
enum Attribute : GLuint { position, uv, color, cast, grey };

constexpr const char* kVertexShader = R"(
attribute vec2 position, uv;
attribute vec4 color, castColor;
attribute float grey;
varying vec2 v_uv;
varying vec4 v_color, v_cast;
varying float v_grey;
void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    v_uv = uv;
    v_color = color;
    v_cast = castColor;
    v_grey = grey;
})";

constexpr const char* kFragmentHead = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 v_uv;
varying vec4 v_color, v_cast;
varying float v_grey;
void main() {
    vec4 texel = texture2D(picture, v_uv);
)";

// Works on premultiplied texels: `light` is capped at the texel's alpha, because a colour above
// its alpha would glow when blended. Opaque white gives min(1, 1.2) = 1. A cast of full strength
// replaces three quarters of the colour.
constexpr const char* kEffects = R"(
    float light = min(texel.a, 0.4 * (texel.r + texel.g + texel.b));
    texel.rgb = mix(texel.rgb, vec3(light), v_grey);
    texel.rgb = mix(texel.rgb, v_cast.rgb * mix(light, texel.a, 0.5), 0.75 * v_cast.a);
)";

// Tests the picture's own alpha, before the vertex colour is multiplied in. Discarded pixels leave
// the stencil untouched too, which masks depend on.
constexpr const char* kCutout = "if (texel.a < 0.5) discard;";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks the shader here; it lives on for as long as the program has it attached.
    glDeleteShader(shader);
}

GLuint makeProgram(const char* effect) {
    const GLuint program = glCreateProgram();
    const std::string fragment = std::string(kFragmentHead) + effect + "gl_FragColor = texel * v_color; }";
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, fragment.c_str());
    GLuint index = 0;
    // Locations take effect at the next link, so they are bound before it.
    for (const char* name : {"position", "uv", "color", "castColor", "grey"}) {
        glBindAttribLocation(program, index++, name);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw Error("this OpenGL driver cannot build the game's shaders");
    return program;
}

Color premultiplied(const DrawState& state) {
    // A greyed picture shows its own greys alone: the node's colour and opacity are left out.
    if (state.grey) return {255, 255, 255, static_cast<std::uint8_t>(state.additive ? 0 : 255)};
    // Opacity scales the colour as well as the alpha: 200 at 0.5 becomes 100, and the alpha 128.
    // With an alpha of 0 the blend keeps all of what is behind, which makes the quad additive.
    // Opacity must stay within 0 and 1, or the result leaves the byte's range.
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(channel * state.opacity + 0.5f); };
    return {scaled(state.color.r), scaled(state.color.g), scaled(state.color.b), scaled(state.additive ? 0 : 255)};
}

}  // namespace

Batch::Batch()
    : plainProgram_(makeProgram("")), effectsProgram_(makeProgram(kEffects)), cutoutProgram_(makeProgram(kCutout)) {
    vertices_.reserve(kMostQuads * 4);
    for (std::size_t quad = 0; quad < kMostQuads; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }
}

Batch::~Batch() {
    for (const GLuint program : {plainProgram_, effectsProgram_, cutoutProgram_}) glDeleteProgram(program);
}

void Batch::begin() {
    stats_ = {};
    cutout_ = false;
    vertices_.clear();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const GLuint attribute : {position, uv, color, cast, grey}) glEnableVertexAttribArray(attribute);
}

void Batch::add(unsigned texture, const Corners& positions, const Corners& uvs, const DrawState& state) {
    // Has to come before `texture_` and `needsEffects_` change, since the flush reads both for the
    // quads already queued.
    if (texture != texture_ || vertices_.size() == kMostQuads * 4) flush();
    texture_ = texture;
    // One such quad switches the whole run to the effects program. The others carry a grey and a
    // cast alpha of 0, which that program leaves unchanged.
    needsEffects_ |= state.grey || state.cast.a > 0;
    const Color tint = premultiplied(state);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vec2 point = state.transform.apply(positions[i]);
        // An x of 0 becomes -1, `screen::cx` becomes 0 and twice that becomes 1.
        vertices_.push_back({static_cast<float>(point.x * (1 / screen::cx) - 1),
                             static_cast<float>(point.y * (1 / screen::cy) - 1), static_cast<float>(uvs[i].x),
                             static_cast<float>(uvs[i].y), tint, state.cast, state.grey ? 1.0f : 0.0f});
    }
}

void Batch::flush() {
    if (vertices_.empty()) return;
    const Vertex& first = vertices_.front();
    const int quads = static_cast<int>(vertices_.size() / 4);
    glUseProgram(cutout_ ? cutoutProgram_ : needsEffects_ ? effectsProgram_ : plainProgram_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // These pointers lead straight into `vertices_`, so the vector must not change until
    // glDrawElements has read it.
    glVertexAttribPointer(position, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.x);
    glVertexAttribPointer(uv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.u);
    glVertexAttribPointer(color, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glVertexAttribPointer(cast, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.cast);
    glVertexAttribPointer(grey, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.grey);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_SHORT, indices_.data());
    if (observer_) observer_(texture_, vertices_);
    stats_.drawCalls += 1;
    stats_.quads += quads;
    vertices_.clear();
    needsEffects_ = false;
}

// Quads queued so far are drawn with the program they were added under.
void Batch::setCutout(bool cutout) {
    flush();
    cutout_ = cutout;
}

}  // namespace ms
