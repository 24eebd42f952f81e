#pragma once

#include "app/net/NetInterface.h"

namespace ms {

/// The link to the relay of a live match: the logic link's, with one more way to send.
class PvpNetInterface : public NetInterface {
public:
    using NetInterface::NetInterface;

    /// A message for the opponent inside one for the relay (`REPEAT_DATA`, or `FIGHTEND_APPLY` with its notice).
    /// Goes nowhere until the connection is made.
    void transpondSend(const Message& outer, const Message& inner);
};

}  // namespace ms
