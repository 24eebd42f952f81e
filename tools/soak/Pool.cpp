#include "soak/Pool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace ms::soak {
namespace {

/// The child's status when it has printed its own failure.
constexpr int kReportedFailure = 3;

/// A seed that runs in a child, which writes its tally to the pipe when it passes. All it prints, a sanitizer's
/// report too, goes to a file of its own, shown whole when it ends, so that seeds that end together do not mingle.
struct Child {
    Plan plan;
    int pipe = -1;
    Path report;
};

void add(PoolResult& result, const Plan& plan, const Tally& tally) {
    result.total.inputs += tally.inputs;
    result.total.kills += tally.kills;
    result.total.killsChecked += tally.killsChecked;
    result.total.escapes += tally.escapes;
    result.total.compared += tally.compared;
    ++result.seeds;
    if (plan.start == Start::newcomer) ++result.newcomers;
}

/// One description of the file for both, so that neither writes over the other.
void printOnto(const Path& file) {
    const int opened = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (opened < 0 || ::dup2(opened, STDOUT_FILENO) < 0 || ::dup2(opened, STDERR_FILENO) < 0) std::exit(1);
    ::close(opened);
}

pid_t start(Child& child, const std::function<std::optional<Tally>(const Plan&)>& runOne) {
    const Plan& plan = child.plan;
    int ends[2];
    if (::pipe(ends) != 0) throw Error("soak: no pipe for a seed");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) throw Error("soak: cannot start a process for seed {}", plan.seed);
    if (pid == 0) {
        ::close(ends[0]);
        printOnto(child.report);
        const std::optional<Tally> tally = runOne(plan);
        // The tally is a few words, far below what a pipe takes at once.
        if (tally && ::write(ends[1], &*tally, sizeof(Tally)) != sizeof(Tally)) std::exit(1);
        ::close(ends[1]);
        // exit, not _exit, so that the leak check runs for this seed too.
        std::exit(tally ? 0 : kReportedFailure);
    }
    ::close(ends[1]);
    child.pipe = ends[0];
    return pid;
}

void show(const Path& report) {
    std::ifstream in(report);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    fmt::print("{}", text);
    std::fflush(stdout);
    std::filesystem::remove(report);
}

/// Waits for any child; answers whether it passed.
bool finishOne(std::map<pid_t, Child>& running, PoolResult& result) {
    int status = 0;
    const pid_t pid = ::waitpid(-1, &status, 0);
    const auto found = running.find(pid);
    if (found == running.end()) throw Error("soak: lost track of a seed's process");
    const Child child = found->second;
    running.erase(found);
    Tally tally;
    const bool wrote = ::read(child.pipe, &tally, sizeof(Tally)) == sizeof(Tally);
    ::close(child.pipe);
    show(child.report);
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0 && wrote;
    if (passed) {
        add(result, child.plan, tally);
        return true;
    }
    ++result.failures;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kReportedFailure) return false;
    // A crash, a sanitizer's report, or a leak found at the exit after the inputs passed.
    const std::string how = WIFSIGNALED(status) ? fmt::format("died of signal {}", WTERMSIG(status))
                                                : fmt::format("ended with status {}", WEXITSTATUS(status));
    fmt::print("FAILED seed {}: its process {}{}\nReplay: {}\n", child.plan.seed, how,
               wrote ? " after its inputs passed" : "", replayCommand(child.plan));
    std::fflush(stdout);
    return false;
}

}  // namespace

PoolResult runPool(const std::vector<Plan>& plans, int jobs, const std::function<bool()>& mayStart,
                   const std::function<std::optional<Tally>(const Plan&)>& runOne) {
    PoolResult result;
    if (jobs <= 1) {
        for (const Plan& plan : plans) {
            if (!mayStart()) break;
            const std::optional<Tally> tally = runOne(plan);
            if (!tally) {
                ++result.failures;
                break;
            }
            add(result, plan, *tally);
        }
        return result;
    }
    const TemporaryDir reports;
    std::map<pid_t, Child> running;
    for (const Plan& plan : plans) {
        if (result.failures > 0 || !mayStart()) break;
        if (static_cast<int>(running.size()) == jobs) finishOne(running, result);
        if (result.failures > 0) break;
        Child child{plan, -1, reports.path() / fmt::format("seed-{}.txt", plan.seed)};
        const pid_t pid = start(child, runOne);
        running.emplace(pid, child);
    }
    while (!running.empty()) finishOne(running, result);
    return result;
}

}  // namespace ms::soak
