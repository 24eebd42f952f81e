#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "app/net/messages/Records.h"
#include "engine/base/Random.h"

namespace ms::server {

/// One player of a room.
struct LiveSeat {
    std::string playerId;
    HashId hashId;
};

/// A live match that the logic server has set up and the relay is to carry.
struct LiveRoom {
    std::uint32_t id = 0;
    std::string token;  ///< presented once by each player
    std::array<LiveSeat, 2> seats;
    int hostSeat = 0;  ///< the first player hosts
};

/// The rooms that are open, and where their players reach the relay and the rendezvous. Held in memory only:
/// a room does not outlive the server.
class LiveRooms {
public:
    std::string relayAddress = "127.0.0.1";
    std::uint16_t relayPort = 0;

    /// A new room for the two players, with fresh ids and token.
    const LiveRoom& open(const std::string& host, const std::string& guest, Random& random);
    /// Null for an unknown id.
    const LiveRoom* find(std::uint32_t id) const;
    /// Players are in one room at a time: the rooms that had either of them are closed.
    void closeRoomsOf(const std::string& playerId);
    void close(std::uint32_t id) { rooms_.erase(id); }

private:
    std::map<std::uint32_t, LiveRoom> rooms_;
};

}  // namespace ms::server
