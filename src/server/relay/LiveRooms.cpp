/*
 * Keeps the open rooms by id. Opening one first closes any room that either player still has, then
 * draws ids until one is unused.
 */
#include "server/relay/LiveRooms.h"

#include <algorithm>

#include "engine/net/Secrets.h"

namespace ms::server {
namespace {

std::uint32_t nonZero(Random& random) {
    return static_cast<std::uint32_t>(random.between(1, 0x7FFFFFFF));
}

}  // namespace

const LiveRoom& LiveRooms::open(const std::string& host, const std::string& guest, Random& random) {
    closeRoomsOf(host);
    closeRoomsOf(guest);
    std::uint32_t id = nonZero(random);
    while (rooms_.contains(id)) id = nonZero(random);

    LiveRoom& room = rooms_[id];
    room.id = id;
    room.token = randomKey();
    // Each hash id holds the room's id, the seat's number (1 for the host, 2 for the guest) and a
    // random number, so the two differ even if the random parts match.
    room.seats = {LiveSeat{host, {id, 1, nonZero(random)}}, LiveSeat{guest, {id, 2, nonZero(random)}}};
    return room;
}

const LiveRoom* LiveRooms::find(std::uint32_t id) const {
    const auto found = rooms_.find(id);
    return found == rooms_.end() ? nullptr : &found->second;
}

void LiveRooms::closeRoomsOf(const std::string& playerId) {
    std::erase_if(rooms_, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.seats, [&](const LiveSeat& seat) { return seat.playerId == playerId; });
    });
}

}  // namespace ms::server
