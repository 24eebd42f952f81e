/*
 * Starts a helper program and exchanges text with it through two pipes. read() empties the output
 * pipe and cuts the text into lines, which newLines() and lineStartingWith() hand out through one
 * shared position, so a line taken by either is not handed out again, though output() still shows
 * it. ended() reaps the process and keeps its status, and status(), kill() and the destructor rest
 * on it.
 */
#include "pvp/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/base/Log.h"

namespace ms {
namespace {

constexpr int kSignalled = 128;

// Goes by the running test's own path, so the working directory does not matter.
std::string besideThisTest(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

}  // namespace

Program::Program(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string file = besideThisTest(name);
    std::vector<char*> argv{const_cast<char*>(file.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int down[2];
    int up[2];
    if (pipe(down) != 0 || pipe(up) != 0) throw Error("no pipe for {}", name);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, down[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, up[1], STDOUT_FILENO);
    // The child must not keep the write end of its own input, or it would never see that input
    // end.
    for (const int end : {down[0], down[1], up[0], up[1]}) posix_spawn_file_actions_addclose(&actions, end);
    const int failed = posix_spawn(&process_, file.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(down[0]);
    close(up[1]);
    input_ = down[1];
    output_ = up[0];
    // The destructor does not run when a constructor throws, so both ends are closed here.
    if (failed != 0) {
        close(input_);
        close(output_);
        throw Error("cannot start {}", file);
    }
    // Without this, read() would block on an empty pipe and no deadline could be kept.
    fcntl(output_, F_SETFL, fcntl(output_, F_GETFL) | O_NONBLOCK);
}

Program::~Program() {
    // A killed process stays a zombie until it is reaped, which status() does.
    kill();
    status();
    close(input_);
    close(output_);
}

void Program::writeLine(const std::string& line) {
    const std::string text = line + "\n";
    if (write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) throw Error("cannot write");
}

void Program::read() {
    char chunk[4096];
    for (ssize_t got; (got = ::read(output_, chunk, sizeof chunk)) > 0;) unread_.append(chunk, got);
    // An unfinished line waits in unread_: "ab\ncd" gives the line "ab" and keeps "cd".
    for (std::size_t end; (end = unread_.find('\n')) != std::string::npos;) {
        lines_.push_back(unread_.substr(0, end));
        unread_.erase(0, end + 1);
    }
}

std::vector<std::string> Program::newLines() {
    read();
    std::vector<std::string> lines(lines_.begin() + static_cast<long>(taken_), lines_.end());
    taken_ = lines_.size();
    return lines;
}

std::string Program::lineStartingWith(const std::string& start, std::chrono::seconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        read();
        while (taken_ < lines_.size()) {
            const std::string& line = lines_[taken_++];
            if (line.starts_with(start)) return line;
        }
        if (ended()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw Error("no line \"{}...\" came:\n{}", start, output());
}

std::string Program::output() const {
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    return text + unread_;
}

bool Program::ended() {
    if (status_) return true;
    int raw = 0;
    // Gives 0 while the process runs. A process can be reaped only once, hence the stored status_.
    if (waitpid(process_, &raw, WNOHANG) != process_) return false;
    // SIGKILL, signal 9, gives 137.
    status_ = WIFSIGNALED(raw) ? kSignalled + WTERMSIG(raw) : WEXITSTATUS(raw);
    read();
    return true;
}

int Program::status() {
    while (!ended()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return *status_;
}

void Program::kill() {
    // Once reaped, the process number may belong to another process, so it is not signalled.
    if (!ended()) ::kill(process_, SIGKILL);
}

}  // namespace ms
