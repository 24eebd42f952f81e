#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ms {

class Files;
class Random;

namespace msg {
struct SendServerTable;
}

struct ServerEntry {
    static constexpr int kClosed = 4;

    int id = 0;
    std::string name;
    int state = 0;  ///< 1 to 4
    int index = 0;  ///< its position in the list, from 1
    bool recommended = false;
    /// The account's roles here, by name. Absent when the login server said nothing of this server's roles.
    std::optional<std::vector<std::string>> roles;
};

/// The servers that an account can choose from.
struct ServerTable {
    ServerTable() = default;
    /// Roles without an id or a name, or on a server that is not listed, are dropped.
    explicit ServerTable(const msg::SendServerTable& table);

    /// The server picked last on this device; null when the file is missing, damaged or names none.
    const ServerEntry* oldServer(const Files& files) const;
    static void rememberServer(const Files& files, const ServerEntry& server);
    /// On a first start, draws a server to stand as the one picked last.
    void seedOldServer(const Files& files, Random& random) const;

    std::vector<ServerEntry> allServer;
};

}  // namespace ms
