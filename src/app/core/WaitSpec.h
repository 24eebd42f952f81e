#pragma once

#include <chrono>
#include <vector>

#include "app/net/MessageBook.h"

namespace ms {

using namespace std::chrono_literals;

/// Asks `send` to block the screen until the named messages have arrived or time is up.
struct WaitSpec {
    using Seconds = std::chrono::duration<double>;
    static constexpr Seconds kDefaultTimeout{30};

    /// Empty ends the wait at the next message of any kind.
    std::vector<MsgID> ret;
    Seconds timeout = kDefaultTimeout;
};

inline WaitSpec waitForAck(WaitSpec::Seconds timeout = WaitSpec::kDefaultTimeout) {
    return {{MsgID::OPERATE_RESULT}, timeout};
}

/// `waitFor<msg::SendMailInfo>(10s)`
template <MessageRecord... Replies>
WaitSpec waitFor(WaitSpec::Seconds timeout = WaitSpec::kDefaultTimeout) {
    return {{Replies::kId...}, timeout};
}

}  // namespace ms
