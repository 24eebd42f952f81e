#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "server/Server.h"

namespace ms {

/// The server in a process of its own, so that stopping it is a real kill, with nothing flushed or closed on the way
/// out. It runs in step with its owner: it handles what has arrived only when polled, on the owner's clock.
class ServerProcess {
public:
    /// Throws `Error` with the server's own line when it cannot start.
    ServerProcess(const server::ServerOptions& options, const Database& database, double now);
    /// Kills it with SIGKILL.
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    std::uint16_t port() const { return port_; }
    void poll(double now);
    /// Throws `Error` when the command is refused.
    void admin(double now, const std::string& command);

private:
    /// Sends one line and waits for its answer; throws `Error` with the server's text when that is a refusal.
    void ask(const std::string& line);
    void end();
    std::string readLine();

    pid_t process_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    std::string unread_;
    std::uint16_t port_ = 0;
};

}  // namespace ms
