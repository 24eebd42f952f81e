#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace ms {

/// A program of this build, beside the test's own, with its standard input and output on pipes. Its output is read
/// as it comes, without waiting, one line at a time. It is killed when this goes.
class Program {
public:
    Program(const std::string& name, const std::vector<std::string>& arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void writeLine(const std::string& line);
    /// The lines that have come since the last call.
    std::vector<std::string> newLines();
    /// Waits for the next line that begins so, and takes the lines up to it; throws at the deadline or when the
    /// program ends first.
    std::string lineStartingWith(const std::string& start, std::chrono::seconds patience);
    /// All that it has written so far.
    std::string output() const;

    /// Whether it has ended, by itself or killed.
    bool ended();
    /// Its exit code, or 128 plus the signal that ended it; waits for the end.
    int status();
    void kill();

private:
    void read();

    pid_t process_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string unread_;
    std::vector<std::string> lines_;
    std::size_t taken_ = 0;
    std::optional<int> status_;
};

}  // namespace ms
