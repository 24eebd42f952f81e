// The live match. No request of the client asks for one, so an administrator pairs two players who are online;
// the relay and the rendezvous carry the rest.

#include "app/net/messages/RivalState.h"
#include "server/Hooks.h"
#include "server/features/Unarmed.h"

namespace ms::server {
namespace {

constexpr int kRealPlayer = 0;

/// The online player of that name, or else the one other online player who is no bot.
const Player& opponentFor(Request& request, Arguments& arguments) {
    const std::string name = arguments.empty() ? std::string() : arguments.rest();
    for (const Player* player : request.everyone()) {
        if (player->id() == request.player().id() || player->isBot() || !request.isOnline(player->id())) continue;
        if (name.empty() || player->user.name == name) return *player;
    }
    refuse(name.empty() ? "nobody else is online" : name + " is not online");
}

msg::SendRoomInfoMessage roomPush(const LiveRooms& rooms, const LiveRoom& room, int seat) {
    const LiveSeat& own = room.seats[seat];
    const LiveSeat& other = room.seats[1 - seat];
    return {.roomHashId = room.id,
            .roomToken = room.token,
            .userinfo = {other.hashId, kRealPlayer, room.hostSeat != seat},
            .currentUserId = own.hashId,
            .serverAddr = rooms.relayAddress,
            .serverPort = rooms.relayPort};
}

/// The player who gives the command hosts the match.
void pair(Request& request, Arguments& arguments) {
    const std::string opponent = opponentFor(request, arguments).id();
    LiveRooms& rooms = request.liveRooms();
    const LiveRoom& room = rooms.open(request.player().id(), opponent, request.random());
    request.reply(roomPush(rooms, room, 0));
    request.sendTo(opponent, roomPush(rooms, room, 1));
}

/// A client that cannot reach the relay gives the match up; its room no longer admits either player.
void leave(Request& request, const msg::RevClientChangePvpState&) {
    request.liveRooms().closeRoomsOf(request.player().id());
}

/// The player's own ship fires nothing in the matches to come, which then end by a fallen ship only when the other
/// side shoots, or else by the clock or a link event.
void unarmed(Request& request, Arguments&) {
    unarm(request.user());
}

const Registration registration("live", [](Hooks& hooks) {
    hooks.command("live [OPPONENT_NAME]", pair);
    hooks.on(leave);
    hooks.command("live-unarmed", unarmed);
});

}  // namespace
}  // namespace ms::server
