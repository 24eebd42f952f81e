#include "soak/Pool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include "engine/base/Log.h"

namespace ms::soak {
namespace {

/// A seed that runs in a child, which writes its tally to the pipe when it passes.
struct Child {
    Plan plan;
    int pipe = -1;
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

pid_t start(const Plan& plan, const std::function<std::optional<Tally>(const Plan&)>& runOne, int& readEnd) {
    int ends[2];
    if (::pipe(ends) != 0) throw Error("soak: no pipe for a seed");
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid < 0) throw Error("soak: cannot start a process for seed {}", plan.seed);
    if (pid == 0) {
        ::close(ends[0]);
        const std::optional<Tally> tally = runOne(plan);
        // The tally is a few words, far below what a pipe takes at once.
        if (tally && ::write(ends[1], &*tally, sizeof(Tally)) != sizeof(Tally)) std::exit(1);
        ::close(ends[1]);
        // exit, not _exit, so that the leak check runs for this seed too.
        std::exit(tally ? 0 : 1);
    }
    ::close(ends[1]);
    readEnd = ends[0];
    return pid;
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
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0 && wrote;
    if (passed) {
        add(result, child.plan, tally);
        return true;
    }
    ++result.failures;
    if (WIFSIGNALED(status)) {
        fmt::print("FAILED seed {}: its process died of signal {}\n", child.plan.seed, WTERMSIG(status));
    } else if (wrote) {
        // It passed its inputs and then failed at the exit, as a leak check does.
        fmt::print("FAILED seed {}: its process ended with status {}\n", child.plan.seed, WEXITSTATUS(status));
    }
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
    std::map<pid_t, Child> running;
    for (const Plan& plan : plans) {
        if (result.failures > 0 || !mayStart()) break;
        if (static_cast<int>(running.size()) == jobs) finishOne(running, result);
        if (result.failures > 0) break;
        int pipe = -1;
        const pid_t pid = start(plan, runOne, pipe);
        running.emplace(pid, Child{plan, pipe});
    }
    while (!running.empty()) finishOne(running, result);
    return result;
}

}  // namespace ms::soak
