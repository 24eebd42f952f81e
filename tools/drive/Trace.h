#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Touch.h"

namespace ms {

/// Writes down the inputs of a journey with the game's time and the scenes that it enters, one line each, so that
/// tools/scripts/play_window.py can give the same inputs to the game in a real window.
class Trace {
public:
    explicit Trace(const Path& file);

    void touch(TouchPhase phase, Vec2 at);
    void type(const std::string& text);
    void key(const std::string& name);
    void restart();
    /// Hears the game's log for the scenes that it enters and the server's replies.
    void logLine(std::string_view line);

private:
    void write(std::string_view what);
    static double now();

    std::ofstream out_;
    std::optional<double> lastRequest_;
    std::string lastReply_;
};

}  // namespace ms
