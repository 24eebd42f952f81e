#include "drive/Trace.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr std::string_view kScenePrefix = "scene ";
constexpr std::string_view kSendPrefix = "send ";
// A reply from the server: the inputs after it may need what it brought, such as a list to pick from.
constexpr std::string_view kReplyPrefix = "recv ";
// Only what comes this soon after a request counts as its reply; the rest (a heartbeat, news) came on the server's
// own timer, which a window does not keep with the game's time.
constexpr double kReplySeconds = 3;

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
    lastRequest_.reset();
}

void Trace::logLine(std::string_view line) {
    if (line.starts_with(kScenePrefix)) return write(line);
    if (line.starts_with(kSendPrefix)) {
        // The answer to what the server sent unasked asks for nothing.
        if (line.substr(kSendPrefix.size()) != lastReply_) lastRequest_ = now();
        return;
    }
    if (!line.starts_with(kReplyPrefix)) return;
    lastReply_ = line.substr(kReplyPrefix.size());
    if (lastRequest_ && now() - *lastRequest_ <= kReplySeconds) write(line);
}

double Trace::now() {
    // Between the two halves of a restart there is no game, and so no time.
    return detail::currentEngine ? engine().time() : 0;
}

void Trace::write(std::string_view what) {
    out_ << fmt::format("{:.3f} {}\n", now(), what) << std::flush;
}

}  // namespace ms
