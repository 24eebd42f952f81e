#include "drive/Trace.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr std::string_view kScenePrefix = "scene ";

const char* phaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::began: return "down";
        case TouchPhase::moved: return "move";
        case TouchPhase::ended: return "up";
        case TouchPhase::cancelled: break;
    }
    return "up";
}

}  // namespace

Trace::Trace(const Path& file) : out_(file) {
    if (!out_) throw Error("cannot write {}", file.string());
}

void Trace::touch(TouchPhase phase, Vec2 at) {
    write(fmt::format("{} {:.0f} {:.0f}", phaseName(phase), at.x, at.y));
}

void Trace::type(const std::string& text) {
    write("type " + text);
}

void Trace::key(const std::string& name) {
    write("key " + name);
}

void Trace::restart() {
    write("restart");
}

void Trace::logLine(std::string_view line) {
    if (line.starts_with(kScenePrefix)) write(line);
}

void Trace::write(std::string_view what) {
    // Between the two halves of a restart there is no game, and so no time.
    const double time = detail::currentEngine ? engine().time() : 0;
    out_ << fmt::format("{:.3f} {}\n", time, what) << std::flush;
}

}  // namespace ms
