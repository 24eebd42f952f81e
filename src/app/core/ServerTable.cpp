/*
 * Turns the login server's table into the list to choose from, and keeps the last pick in a local
 * text file as a position in that list. `rememberServer` writes the position, `oldServer` looks it
 * up in the present list, and `seedOldServer` acts only while the file is missing or empty.
 */
#include "app/core/ServerTable.h"

#include <algorithm>

#include "app/net/messages/Login.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace ms {
namespace {

constexpr auto kOldServerFile = "oldServer.txt";

}  // namespace

ServerTable::ServerTable(const msg::SendServerTable& table) {
    for (const auto& server : table.allServerList) {
        // A state outside the range goes to its nearest end, 0 to 1 and 7 to 4. The size is read
        // before the entry is added, so the first server gets index 1.
        allServer.push_back({.id = server.id,
                             .name = server.name,
                             .state = std::clamp(server.state, 1, ServerEntry::kClosed),
                             .index = static_cast<int>(allServer.size()) + 1,
                             .recommended = std::ranges::count(table.recommendServerId, server.id) > 0});
    }
    for (const auto& [serverId, roles] : table.serverRoleList) {
        const auto server = std::ranges::find(allServer, serverId, &ServerEntry::id);
        // Filed under another server, a role would be chosen there, on an account of a server it is not on.
        if (server == allServer.end()) continue;
        // Set before the roles are looked at, so that a server whose roles are all dropped holds
        // an empty list, not an absent one.
        server->roles.emplace();
        for (const auto& role : roles) {
            if (!role.roleId.empty() && !role.roleName.empty()) server->roles->push_back(role.roleName);
        }
    }
}

// The pointer leads into `allServer` and holds only while that list is unchanged.
const ServerEntry* ServerTable::oldServer(const Files& files) const {
    const std::optional<double> index = parseNumber(trim(files.readLocal(kOldServerFile).value_or("")));
    // An absent number equals no index, nor does a fraction such as 2.5.
    const auto server = std::ranges::find_if(allServer, [&](const ServerEntry& entry) { return entry.index == index; });
    return server == allServer.end() ? nullptr : &*server;
}

void ServerTable::rememberServer(const Files& files, const ServerEntry& server) {
    files.writeLocal(kOldServerFile, std::to_string(server.index));
}

void ServerTable::seedOldServer(const Files& files, Random& random) const {
    if (!files.readLocal(kOldServerFile).value_or("").empty()) return;
    const int id = random.between(1, static_cast<int>(allServer.size()));
    const auto server = std::ranges::find(allServer, id, &ServerEntry::id);
    if (server != allServer.end()) rememberServer(files, *server);
}

}  // namespace ms
