/*
 * Nests the opponent's message in the relay's frame and sends it under the outer identifier.
 */
#include "app/net/pvpNet/PvpNetInterface.h"

#include "app/net/pvpNet/PvpMsgPacker.h"

namespace ms {

void PvpNetInterface::transpondSend(const Message& outer, const Message& inner) {
    sendFrame(outer.id(), PvpMsgPacker::transpondPack(outer, inner));
}

}  // namespace ms
