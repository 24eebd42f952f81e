#pragma once

#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace ms {

/// Remembers the current call stack for `takeTrace`.
void noteTrace();
/// The stack of the latest `Error` not yet asked for, else the caller's own: one line for each call.
std::string takeTrace();

/// A failure with a message fit for a log line or a terminal.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {
        noteTrace();
    }
};

using LogSink = std::function<void(std::string_view line)>;

/// Sends log lines somewhere other than standard output; an empty sink restores that.
void setLogSink(LogSink sink);
void writeLog(std::string_view line);

template <class... Args>
void logLine(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace ms
