/*
 * Answers HTTP requests on a background thread with whatever the test has put in a map. The
 * constructor opens the socket and starts the thread, which takes one client at a time, and the
 * destructor stops and joins it. The map is shared between the test and the thread, so a mutex
 * guards it, while the stop flag and the request count are atomic.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace ms {

/// Serves files from memory over HTTP on loopback, on a thread of its own. A file can be cut short: its full length
/// is announced and fewer bytes are sent before the connection closes.
class HttpServer {
public:
    HttpServer() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // The port stays 0, which lets the system pick a free one. `getsockname` then reads back
        // the number that `url()` needs.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(socket_, 8);
        // Started last, when the socket is already listening and `accept` can be called on it.
        thread_ = std::thread([this] { serve(); });
    }

    ~HttpServer() {
        // Set before the shutdown that wakes `accept`, so the loop sees the flag and ends.
        // Otherwise the join would wait for ever.
        stopping_ = true;
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    // Replaces a file already stored under that path. The default `cutAt` sends the whole file,
    // and the path has no leading slash.
    void put(const std::string& path, std::string bytes, std::size_t cutAt = std::string::npos) {
        const std::lock_guard lock(mutex_);
        files_[path] = {std::move(bytes), cutAt};
    }
    void clear() {
        const std::lock_guard lock(mutex_);
        files_.clear();
    }
    int requests() const { return requests_; }

private:
    struct File {
        std::string bytes;
        std::size_t cutAt;
    };

    void serve() {
        while (!stopping_) {
            const int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0) continue;
            answer(client);
            ::close(client);
        }
    }

    void answer(int client) {
        std::string request;
        char buffer[4096];
        // A request may arrive in pieces, so reading goes on until the blank line that ends the
        // headers. A client that leaves earlier is neither counted nor answered.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        ++requests_;
        // Skips the space and the slash: "GET /a.png HTTP/1.1" has its first space at 3, so the
        // path starts at 5 and reads "a.png".
        const std::size_t start = request.find(' ') + 2;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        File file;
        bool found = false;
        {
            // The file is copied under the lock and sent after it is released, so a slow client
            // does not hold up `put` or `clear`.
            const std::lock_guard lock(mutex_);
            if (const auto entry = files_.find(path); entry != files_.end()) {
                file = entry->second;
                found = true;
            }
        }
        const std::string head = found ? "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(file.bytes.size())
                                       : "HTTP/1.1 404 Not Found\r\nContent-Length: 0";
        send(client, head + "\r\nConnection: close\r\n\r\n");
        if (found) send(client, file.bytes.substr(0, file.cutAt));
    }

    static void send(int client, const std::string& bytes) {
        for (std::size_t sent = 0; sent < bytes.size();) {
            // One call may take only part of the bytes, hence the loop. `MSG_NOSIGNAL` turns a
            // closed connection into an error result, where a signal would end the test program.
            const ssize_t done = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (done <= 0) return;
            sent += static_cast<std::size_t>(done);
        }
    }

    int socket_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<int> requests_ = 0;
    std::mutex mutex_;
    std::map<std::string, File> files_;
    std::thread thread_;
};

}  // namespace ms
