// The real server, flooded by one logged-in link, or through its relay by many, while another player logs in and asks
// for something.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "Marks.h"
#include "app/net/MsgPacker.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/LiveMatch.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/System.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/Tcp.h"

extern char** environ;

namespace ms::bench {
namespace {

/// Four bytes each, and some two kilobytes answered to each.
constexpr int kFloodRequests = 65'536;

// Runs the server as a child process for the lifetime of the object, with its output going to a
// log in the data directory. The memory figure comes from the system's process table and the relay
// port from that log.
class ServerProcess {
public:
    ServerProcess(const Path& dataDir, std::uint16_t port) : log_(dataDir / "server.log") {
        // The link names the running benchmark, and only its file name is replaced, so the server
        // must be built into the same directory.
        const std::string file = std::filesystem::read_symlink("/proc/self/exe").replace_filename("mothership-server");
        const std::string portText = std::to_string(port);
        // The array holds bare pointers into `file`, `portText` and `dataDir`, which all live past
        // the spawn. The closing null ends the list.
        const char* arguments[] = {file.c_str(),        "--port", portText.c_str(), "--data-dir", dataDir.c_str(),
                                   "--rendezvous-port", "0",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int failed =
            posix_spawn(&process_, file.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The destructor does not run for an object whose constructor throws, so nothing is killed
        // or waited for after a failed start.
        if (failed != 0) throw Error("cannot start {}", file);
    }
    // SIGKILL cannot be caught, so the wait that follows is sure to end; without the wait the
    // child would stay behind as a zombie.
    ~ServerProcess() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

    double residentMegabytes() const {
        std::ifstream status(fmt::format("/proc/{}/status", process_));
        for (std::string line; std::getline(status, line);) {
            // The system gives this figure in kB: 51200 comes out as 50. `stod` skips the blanks
            // before the number and stops at the unit.
            if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
        }
        // A process that has ended has no such line, and then counts as 0.
        return 0;
    }

    /// As the server logs it once it listens.
    std::uint16_t relayPort() const {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < giveUp) {
            // The log is opened anew and read from its start on each pass, until the line has been
            // written or 20 seconds are over.
            std::ifstream log(log_);
            for (std::string line; std::getline(log, line);) {
                // The prefix is nine characters long, so the number starts at index 9.
                if (line.starts_with("relay on ")) return static_cast<std::uint16_t>(std::stoi(line.substr(9)));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        throw Error("the server named no relay port");
    }

private:
    Path log_;
    pid_t process_ = 0;
};

class Link {
public:
    // Blocks until the connection is open. A server that has just been started may not listen yet,
    // so a refused stream is replaced by a new one and tried again, for up to 20 seconds.
    explicit Link(std::uint16_t port) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!stream_ || stream_->state() != TcpStream::State::open) {
            if (std::chrono::steady_clock::now() > giveUp) throw Error("the server did not listen");
            if (!stream_ || stream_->state() == TcpStream::State::refused) stream_.emplace("127.0.0.1", port);
            stream_->poll();
        }
    }

    bool isOpen() const { return stream_->state() == TcpStream::State::open; }
    void send(const std::string& bytes) { stream_->send(bytes); }
    void send(const Message& message) { send(MsgPacker::pack(message)); }

    /// Reads what has come, and keeps the last `M`.
    template <MessageRecord M>
    std::optional<M> take(int* count = nullptr) {
        stream_->poll();
        std::optional<M> last;
        // Every waiting frame is consumed, and those of another kind are dropped. A caller must
        // therefore ask for messages in the order in which they come. `count` goes up for each
        // match, though only the last is returned.
        while (const auto frame = stream_->nextFrame()) {
            if (auto wanted = MsgPacker::unpack(*frame)->asWhole<M>()) {
                last = wanted;
                if (count) ++*count;
            }
        }
        return last;
    }

private:
    std::optional<TcpStream> stream_;
};

/// Waits for an `M`, while `beside` goes on.
template <MessageRecord M>
M await(Link& link, const std::function<void()>& beside) {
    // The loop polls without sleeping, and `beside` runs after each try that found nothing. It
    // must return soon, because the deadline is looked at only between tries.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (auto wanted = link.take<M>()) return *wanted;
        beside();
    }
    throw Error("no message {} came", numberOf(M::kId));
}

// Login takes two connections. The lobby link names the account, chooses a server and receives a
// role and session; a second link presents these and is the one returned. Each request waits for
// the answer to the one before, and `beside` runs during all of these waits. The lobby link closes
// on return.
std::unique_ptr<Link> logIn(std::uint16_t port, const std::string& account, const std::function<void()>& beside) {
    Link lobby(port);
    lobby.send(msg::UserLogin{.account = account});
    await<msg::SendServerTable>(lobby, beside);
    lobby.send(msg::SelectServer{1, 1});
    const auto gateway = await<msg::GatewayInfo>(lobby, beside);
    auto link = std::make_unique<Link>(port);
    link->send(msg::NoticeGateLogin{.roleId = gateway.roleId, .sessionID = gateway.sessionID});
    await<msg::OperateResult>(*link, beside);
    return link;
}

// One logged-in link sends all its requests in a single write, then another player logs in and
// sends one request. The time until that player has its answer is the figure, while memory is
// sampled along the way.
void serverFlood(benchmark::State& state) {
    const TemporaryDir dataDir;
    // Port 0 lets the system pick a free port. The temporary listener is gone at the end of the
    // statement, so the server can then bind the same number.
    const std::uint16_t port = TcpListener("127.0.0.1", 0).port();
    const ServerProcess server(dataDir.path(), port);
    std::string requests;
    // The requests are packed ahead, so that packing costs nothing within the timed part.
    for (int i = 0; i < kFloodRequests; ++i) requests += MsgPacker::pack(msg::ReqRankInfoMessage{});

    double delay = 0;
    double baseline = 0;
    double peak = 0;
    double after = 0;
    int answered = 0;
    for (auto _ : state) {
        const auto flooder = logIn(port, "flooder", [] {});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Taken with the flooder already logged in, so its connection is not counted as growth.
        baseline = server.residentMegabytes();

        answered = 0;
        // The other player's login calls this inside its waits. That keeps the flooder reading its
        // answers while the login is timed, and gives the samples from which the peak is taken.
        const auto readFlood = [&] {
            flooder->take<msg::RankInfoRespMessage>(&answered);
            peak = std::max(peak, server.residentMegabytes());
        };
        flooder->send(requests);
        delay = secondsOf([&] {
            const auto other = logIn(port, "other", readFlood);
            other->send(msg::ReqRankInfoMessage{});
            await<msg::RankInfoRespMessage>(*other, readFlood);
        });
        // Only the other player's delay counts as the round's time; the remaining answers are read
        // afterwards. Should the server close the flooder's link, that reading ends early and the
        // count falls short of its mark.
        state.SetIterationTime(delay);
        while (answered < kFloodRequests && flooder->isOpen()) readFlood();
        after = server.residentMegabytes();
    }
    markAtMost("server flood, another player's login and request", delay, 0.5, "s");
    markAtMost("server flood, memory growth at its height", peak - baseline, 32, "MB");
    markAtLeast("server flood, answers to the link that floods and reads", answered, kFloodRequests, "answers");
    fmt::print("server flood: {:.1f} MB resident before, {:.1f} MB at most, {:.1f} MB after\n", baseline, peak, after);
}
BENCHMARK(serverFlood)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Links that flood the relay with verifications that no room knows, each answered.
constexpr int kRelayFlooders = 10;

// Here the flood comes from several links on the relay's port, none of them logged in, while the
// other player uses the server's main port. Ten links with 65,536 requests each make 655,360
// answers to wait for.
void relayFlood(benchmark::State& state) {
    const TemporaryDir dataDir;
    const std::uint16_t port = TcpListener("127.0.0.1", 0).port();
    const ServerProcess server(dataDir.path(), port);
    // The server was started with relay port 0, so the number is known only from its log. This
    // also waits until the relay listens.
    const std::uint16_t relayPort = server.relayPort();
    std::string requests;
    for (int i = 0; i < kFloodRequests; ++i) requests += MsgPacker::pack(msg::VerificationClient{{1, 2, 3}, 5, "x"});

    double delay = 0;
    double baseline = 0;
    double peak = 0;
    double after = 0;
    int answered = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<Link>> flooders;
        for (int i = 0; i < kRelayFlooders; ++i) flooders.push_back(std::make_unique<Link>(relayPort));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        baseline = server.residentMegabytes();

        answered = 0;
        const auto readFlood = [&] {
            // One counter serves all the links, so it shows the total and not which link lacks
            // answers.
            for (const auto& flooder : flooders) flooder->take<msg::VerificationClientRes>(&answered);
            peak = std::max(peak, server.residentMegabytes());
        };
        for (const auto& flooder : flooders) flooder->send(requests);
        delay = secondsOf([&] {
            const auto other = logIn(port, "other", readFlood);
            other->send(msg::ReqRankInfoMessage{});
            await<msg::RankInfoRespMessage>(*other, readFlood);
        });
        state.SetIterationTime(delay);
        // The reading below does not look at whether links are still open, so this deadline is
        // what ends it when answers fail to come.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (answered < kRelayFlooders * kFloodRequests && std::chrono::steady_clock::now() < giveUp) readFlood();
        after = server.residentMegabytes();
    }
    markAtMost("relay flood, another player's login and request", delay, 0.5, "s");
    markAtMost("relay flood, memory growth at its height", peak - baseline, 32, "MB");
    markAtLeast("relay flood, answers to the links that flood and read", answered, kRelayFlooders * kFloodRequests,
                "answers");
    fmt::print("relay flood: {:.1f} MB resident before, {:.1f} MB at most, {:.1f} MB after\n", baseline, peak, after);
}
BENCHMARK(relayFlood)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ms::bench
