// Captures the calling thread's stack and turns it into text, one line per frame from the
// program's own source. noteTrace keeps the raw frames per thread; takeTrace resolves them, or the
// current stack if none were noted, and then clears them.
#define BACKWARD_HAS_DW 1
#include <backward.hpp>

#include <optional>

#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr std::size_t kDeepest = 24;
thread_local std::optional<backward::StackTrace> noted;

}  // namespace

void noteTrace() {
    noted.emplace().load_here(kDeepest);
}

std::string takeTrace() {
    if (!noted) noteTrace();
    static backward::TraceResolver resolver;
    resolver.load_stacktrace(*noted);
    std::string text;
    for (std::size_t i = 0; i < noted->size(); ++i) {
        const backward::ResolvedTrace call = resolver.resolve((*noted)[i]);
        const std::string& file = call.source.filename;
        const bool ours = !file.empty() && !file.starts_with("/usr/") && file.find("base/Trace.cpp") == file.npos;
        if (ours) text += fmt::format("  {}:{} {:.100}\n", file, call.source.line, call.object_function);
    }
    noted.reset();
    return text;
}

}  // namespace ms
