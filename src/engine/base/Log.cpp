/*
 * Passes each log line to the chosen sink, or to standard output, flushed line by line, when none
 * is set.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace ms {
namespace {

// Created on first use, so logging works even during static initialization.
LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

}  // namespace

void setLogSink(LogSink sink) {
    currentSink() = std::move(sink);
}

void writeLog(std::string_view line) {
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace ms
