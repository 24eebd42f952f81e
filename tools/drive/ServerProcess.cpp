#include "drive/ServerProcess.h"

#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <ranges>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr std::string_view kOk = "ok";
constexpr std::string_view kRefused = "error ";

void writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written <= 0) throw Error("the server's process has gone");
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Reads up to a line break, keeping what came after it for the next call; empty at the end of the stream.
std::optional<std::string> readLineFrom(int fd, std::string& unread) {
    for (std::size_t end; (end = unread.find('\n')) == std::string::npos;) {
        std::array<char, 256> chunk{};
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got <= 0) return std::nullopt;
        unread.append(chunk.data(), static_cast<std::size_t>(got));
    }
    const std::size_t end = unread.find('\n');
    std::string line = unread.substr(0, end);
    unread.erase(0, end + 1);
    return line;
}

std::string oneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// The child keeps only its standard streams and its two pipes: a copy of its parent's sockets would keep those
/// connections open after the parent closed them.
void closeInheritedFiles(int keepA, int keepB) {
    const unsigned low = static_cast<unsigned>(std::min(keepA, keepB));
    const unsigned high = static_cast<unsigned>(std::max(keepA, keepB));
    constexpr unsigned kFirstInherited = 3;
    if (low > kFirstInherited) ::close_range(kFirstInherited, low - 1, 0);
    if (high > low + 1) ::close_range(low + 1, high - 1, 0);
    ::close_range(high + 1, UINT_MAX, 0);
}

/// Answers its parent's lines until the parent goes away; never returns.
[[noreturn]] void serve(const server::ServerOptions& options, const Database& database, double now, int in, int out) {
    closeInheritedFiles(in, out);
    try {
        ManualClock clock(now);
        // Turn by turn, at its driver's time: how long a request takes on this machine must not change what the
        // driver sees, so the per-turn work budget counts none.
        const ManualClock stillWork(0);
        server::ServerOptions driven = options;
        if (!driven.workClock) driven.workClock = &stillWork;
        server::Server server(driven, database, clock);
        writeAll(out, fmt::format("{}\n", server.port()));
        std::string unread;
        while (const auto line = readLineFrom(in, unread)) {
            const auto space = line->find(' ');
            const auto second = line->find(' ', space + 1);
            clock.set(std::strtod(line->c_str() + space + 1, nullptr));
            std::string answer(kOk);
            if (line->starts_with("poll")) {
                server.poll();
            } else {
                try {
                    server.admin(line->substr(second + 1));
                } catch (const Error& error) {
                    answer = std::string(kRefused) + oneLine(error.what());
                }
            }
            writeAll(out, answer + "\n");
        }
    } catch (const std::exception& error) {
        const std::string line = std::string(kRefused) + oneLine(error.what()) + "\n";
        // Whoever would read it may be gone.
        [[maybe_unused]] const ssize_t written = ::write(out, line.data(), line.size());
    }
    ::_exit(0);
}

}  // namespace

ServerProcess::ServerProcess(const server::ServerOptions& options, const Database& database, double now) {
    std::array<int, 2> down{};
    std::array<int, 2> up{};
    // A write to a server that has just been killed must fail, not end this process.
    ::signal(SIGPIPE, SIG_IGN);
    if (::pipe(down.data()) != 0 || ::pipe(up.data()) != 0) throw Error("cannot make a pipe to the server");
    process_ = ::fork();
    if (process_ < 0) throw Error("cannot start the server's process");
    if (process_ == 0) {
        ::close(down[1]);
        ::close(up[0]);
        serve(options, database, now, down[0], up[1]);
    }
    ::close(down[0]);
    ::close(up[1]);
    toServer_ = down[1];
    fromServer_ = up[0];
    const std::string first = readLine();
    if (first.starts_with(kRefused)) {
        end();
        throw Error("{}", first.substr(kRefused.size()));
    }
    port_ = static_cast<std::uint16_t>(std::stoi(first));
}

ServerProcess::~ServerProcess() {
    end();
}

void ServerProcess::end() {
    if (process_ > 0) {
        ::kill(process_, SIGKILL);
        ::waitpid(process_, nullptr, 0);
        process_ = -1;
    }
    for (int* fd : {&toServer_, &fromServer_}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

void ServerProcess::poll(double now) {
    ask(fmt::format("poll {:.17g}", now));
}

void ServerProcess::admin(double now, const std::string& command) {
    ask(fmt::format("admin {:.17g} {}", now, oneLine(command)));
}

void ServerProcess::ask(const std::string& line) {
    writeAll(toServer_, line + "\n");
    const std::string answer = readLine();
    if (answer.starts_with(kRefused)) throw Error("{}", answer.substr(kRefused.size()));
}

std::string ServerProcess::readLine() {
    auto line = readLineFrom(fromServer_, unread_);
    if (!line) throw Error("the server's process has gone");
    return *line;
}

}  // namespace ms
