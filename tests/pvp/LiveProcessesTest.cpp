#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "app/db/ModeRows.h"
#include "app/net/MsgPacker.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/RivalState.h"
#include "app/net/messages/System.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/Datagram.h"
#include "engine/net/Tcp.h"
#include "pvp/LiveRig.h"

namespace ms {
namespace {

using Deadline = std::chrono::steady_clock::time_point;

Deadline inSeconds(int seconds) {
    return std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
}

/// The real `mothership-server`, killed when this goes.
class ServerProgram {
public:
    ServerProgram(const Path& dataDir, std::uint16_t port, std::uint16_t rendezvousPort) {
        const std::string file = std::filesystem::read_symlink("/proc/self/exe").replace_filename("mothership-server");
        const std::string portText = std::to_string(port);
        const std::string rendezvousText = std::to_string(rendezvousPort);
        const char* arguments[] = {file.c_str(),
                                   "--admin",
                                   "--port",
                                   portText.c_str(),
                                   "--data-dir",
                                   dataDir.c_str(),
                                   "--rendezvous-port",
                                   rendezvousText.c_str(),
                                   nullptr};
        if (posix_spawn(&process_, file.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw Error("cannot start {}", file);
    }
    ~ServerProgram() {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

private:
    pid_t process_ = 0;
};

/// A player's logic link, as far as a live match needs it: the login road, the room pushes and the settlement.
class Player {
public:
    Player(std::uint16_t port, const std::string& account) : port_(port) {
        open();
        const auto table = ask<msg::SendServerTable>(msg::UserLogin{.account = account});
        (void)table;
        const auto gateway = ask<msg::GatewayInfo>(msg::SelectServer{1, 1});
        open();
        ask<msg::SendMailCounts>(msg::NoticeGateLogin{.roleId = gateway.roleId, .sessionID = gateway.sessionID});
    }

    void send(const Message& message) { stream_->send(MsgPacker::pack(message)); }

    /// Takes what has come.
    std::vector<Message> poll() {
        std::vector<Message> arrived;
        stream_->poll();
        while (const auto frame = stream_->nextFrame()) {
            const auto message = MsgPacker::unpack(*frame);
            if (!message) continue;
            if (auto room = message->as<msg::SendRoomInfoMessage>()) rooms.push_back(*room);
            if (auto result = message->as<msg::OperateResult>(); result && result->wMsgID == MsgID::FIGHTEND_NOTICE)
                ++settlements;
            arrived.push_back(*message);
        }
        return arrived;
    }

    std::vector<msg::SendRoomInfoMessage> rooms;
    int settlements = 0;

private:
    void open() {
        stream_.emplace("127.0.0.1", port_);
        const Deadline deadline = inSeconds(20);
        while (stream_->state() != TcpStream::State::open) {
            if (std::chrono::steady_clock::now() > deadline) throw Error("the server did not open");
            if (stream_->state() == TcpStream::State::refused) stream_.emplace("127.0.0.1", port_);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            stream_->poll();
        }
    }

    template <class Reply>
    Reply ask(const Message& request) {
        send(request);
        const Deadline deadline = inSeconds(20);
        while (std::chrono::steady_clock::now() < deadline) {
            for (const Message& message : poll()) {
                if (message.is<Reply>()) return *message.as<Reply>();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        throw Error("no answer {}", numberOf(Reply::kId));
    }

    std::uint16_t port_;
    std::optional<TcpStream> stream_;
};

/// One client process: plays two matches, the second with `blockedPort` for its rendezvous, and prints a line for
/// each: the link it used and its verdict.
std::string playTwoMatches(std::uint16_t port, std::uint16_t rendezvousPort, std::uint16_t blockedPort, bool hosts) {
    setLogSink([](std::string_view) {});
    const SystemClock clock;
    Player player(port, hosts ? "host" : "guest");
    std::string lines;
    const std::array rendezvousPorts{rendezvousPort, blockedPort};
    for (std::size_t match = 0; match < rendezvousPorts.size(); ++match) {
        const std::uint16_t rendezvous = rendezvousPorts[match];
        const int settledBefore = player.settlements;
        FakeSide side(clock, rendezvous);
        const auto pump = [&](const std::function<bool()>& done) {
            // Generous: the machine may be busy with other tests, or running this under the sanitizers.
            const Deadline deadline = inSeconds(120);
            while (!done()) {
                if (std::chrono::steady_clock::now() > deadline) throw Error("stalled: {}", lines);
                player.poll();
                if (side.controller) side.controller->poll();
                side.runTimers();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        };
        // The host pairs itself with the other as soon as the other is online, asking twice a second.
        auto nextAsk = std::chrono::steady_clock::now();
        pump([&] {
            if (hosts && player.rooms.size() <= match && std::chrono::steady_clock::now() >= nextAsk) {
                player.send(msg::Administor{"live"});
                nextAsk += std::chrono::milliseconds(500);
            }
            return player.rooms.size() > match;
        });
        // A room may come before this side is done with the last match.
        const msg::SendRoomInfoMessage room = player.rooms[match];
        User& user = side.user();
        user.roomID = room.roomHashId;
        user.userHashID = room.currentUserId;
        user.otherUser = OtherUser{room.userinfo.userId, room.userinfo.userType, room.userinfo.isHost};
        user.pvpServeIp = room.serverAddr;
        user.pvpPort = room.serverPort;
        side.controller = std::make_unique<PvpSystemEntry>(side, room.roomToken);
        side.controller->connect([](bool) {});

        pump([&] { return side.scene == "LoadingScene"; });
        side.enterFight();
        pump([&] { return side.fighting.starts == 1; });
        const auto mode = side.controller->linkMode();

        // The guest leaves the app, and so loses; the host reports. It leaves a second into its fight: each side
        // starts on its own clock, and a notice that reaches a host whose fight has not begun gets no answer
        // through the relay, so the guest would never hear that it lost.
        if (!hosts) {
            const auto settled = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            pump([&] { return std::chrono::steady_clock::now() >= settled; });
            side.fighting.background = true;
            side.controller->sendLockNotice();
        }
        pump([&] { return !side.fighting.verdict.empty(); });
        if (hosts) {
            const db::ByOutcome& gold = testDatabase().pvpArena.begin()->rewardGold;
            side.controller->reportResult(gold.win, gold.loss);
        }
        pump([&] { return player.settlements > settledBefore; });
        side.controller->disconnect();
        lines += fmt::format("{} {}\n", mode == msg::LinkMode::peer ? "peer" : "relay", side.fighting.verdict);
    }
    return lines;
}

/// Runs the function in a child process; its text comes back through a pipe.
struct Child {
    pid_t pid = 0;
    int output = -1;

    static Child start(const std::function<std::string()>& run) {
        int ends[2];
        if (pipe(ends) != 0) throw Error("no pipe");
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            std::string text;
            try {
                text = run();
            } catch (const std::exception& error) {
                text = std::string("failed: ") + error.what();
            }
            [[maybe_unused]] const auto written = write(ends[1], text.data(), text.size());
            _exit(0);
        }
        close(ends[1]);
        return {pid, ends[0]};
    }

    std::string finish() const {
        std::string text;
        char buffer[256];
        for (ssize_t got; (got = read(output, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
        close(output);
        waitpid(pid, nullptr, 0);
        return text;
    }
};

TEST(LiveProcesses, TwoClientsPlayToTheSameVerdictOverThePeerLinkAndThenWithDatagramsBlocked) {
    testDatabase();
    const TemporaryDir dataDir;
    const std::uint16_t port = TcpListener("127.0.0.1", 0).port();
    const std::uint16_t rendezvousPort = DatagramHost("127.0.0.1", 0, 1).port();
    const std::uint16_t blockedPort = DatagramHost("127.0.0.1", 0, 1).port();
    const ServerProgram server(dataDir.path(), port, rendezvousPort);

    const Child host = Child::start([&] { return playTwoMatches(port, rendezvousPort, blockedPort, true); });
    const Child guest = Child::start([&] { return playTwoMatches(port, rendezvousPort, blockedPort, false); });
    EXPECT_EQ(host.finish(), "peer win\nrelay win\n");
    EXPECT_EQ(guest.finish(), "peer lose\nrelay lose\n");
}

}  // namespace
}  // namespace ms
