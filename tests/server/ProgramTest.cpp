/*
 * Runs the real server as a separate process and checks that a change it has confirmed is still
 * there after it is killed. The test logs in over TCP, sets the diamonds, replaces the process by
 * a new one on the same data directory and port, and logs in again to compare.
 */
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "app/net/MsgPacker.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/System.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/net/Tcp.h"

namespace ms::server {
namespace {

/// Throws when the condition has not come true after half a minute.
void await(const std::function<bool()>& condition) {
    // 15,000 waits of 2 milliseconds make 30 seconds. The condition is tested first, so one that
    // already holds costs no wait.
    for (int tries = 0; !condition(); ++tries) {
        if (tries == 15'000) throw Error("the server did not answer");
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

/// The real `mothership-server`, killed without warning when this goes.
class Program {
public:
    Program(const Path& dataDir, std::uint16_t port) {
        // The server is looked for in the directory of the running test program, so the working
        // directory does not matter.
        const std::string file = std::filesystem::read_symlink("/proc/self/exe").replace_filename("mothership-server");
        const std::string portText = std::to_string(port);
        const char* arguments[] = {file.c_str(), "--admin",       "--port", portText.c_str(),
                                   "--data-dir", dataDir.c_str(), nullptr};
        if (posix_spawn(&process_, file.c_str(), nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            throw Error("cannot start {}", file);
        }
    }

    ~Program() {
        // SIGKILL cannot be caught, so the server has no chance to save on its way out. Waiting
        // for the process then makes sure that it is gone before another one takes its port and
        // data.
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }

private:
    pid_t process_ = 0;
};

class Caller {
public:
    explicit Caller(std::uint16_t port) {
        await([&] {
            // A server that was just started may not be listening yet, so a refused connection is
            // replaced by a new attempt.
            if (!stream_ || stream_->state() == TcpStream::State::refused) stream_.emplace("127.0.0.1", port);
            stream_->poll();
            return stream_->state() == TcpStream::State::open;
        });
    }

    template <class Reply>
    Reply ask(const Message& request) {
        stream_->send(MsgPacker::pack(request));
        std::optional<Reply> reply;
        await([&] {
            stream_->poll();
            // Reads all frames that have arrived. Other messages are dropped, and of several
            // fitting replies the last one counts.
            while (const auto frame = stream_->nextFrame()) {
                if (auto wanted = MsgPacker::unpack(*frame)->as<Reply>()) reply = wanted;
            }
            return reply.has_value();
        });
        return *reply;
    }

private:
    std::optional<TcpStream> stream_;
};

msg::NoticeGateLogin ticketFrom(std::uint16_t port) {
    Caller lobby(port);
    lobby.ask<msg::SendServerTable>(msg::UserLogin{.account = "tester"});
    const auto gateway = lobby.ask<msg::GatewayInfo>(msg::SelectServer{1, 1});
    return {.roleId = gateway.roleId, .sessionID = gateway.sessionID};
}

TEST(ServerProgram, WhatWasAcknowledgedSurvivesBeingKilled) {
    const TemporaryDir dataDir;
    // Port 0 lets the system choose a free port. The listener is a temporary and closes at the end
    // of the statement, which frees the port for the server.
    const std::uint16_t port = TcpListener("127.0.0.1", 0).port();

    std::optional<Program> program(std::in_place, dataDir.path(), port);
    Caller game(port);
    const auto before = game.ask<msg::PlayerInfo>(ticketFrom(port));
    // The reply with 4321 is the acknowledgement; from here on the value must not be lost.
    ASSERT_EQ(game.ask<msg::PlayerInfo>(msg::Administor{"set diamond 4321"}).RMB, 4321);

    // emplace destroys the old Program first, which kills it and waits for it, and then starts the
    // new one. The old connection ends with its server, so a new Caller is needed.
    program.emplace(dataDir.path(), port);
    const auto after = Caller(port).ask<msg::PlayerInfo>(ticketFrom(port));
    EXPECT_EQ(after.userID, before.userID);
    EXPECT_EQ(after.RMB, 4321);
}

}  // namespace
}  // namespace ms::server
