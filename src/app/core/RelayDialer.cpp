/*
 * Counts the failures of one connect callback: `pvpNetLoginConnect` drops a pending retry and
 * starts from zero, and `onFailed` sends its message at exactly the third failure.
 */
#include "app/core/RelayDialer.h"

#include "app/core/MyApp.h"
#include "app/net/messages/RivalState.h"

namespace ms {
namespace {

constexpr int kAttempts = 3;
constexpr double kRetrySeconds = 3;

}  // namespace

void RelayDialer::pvpNetLoginConnect() {
    failures_ = 0;
    retry_.cancel();
    connect_();
}

void RelayDialer::onFailed() {
    if (++failures_ < kAttempts) retry_ = engine().after(kRetrySeconds, connect_);
    if (failures_ == kAttempts) app_.send(msg::RevClientChangePvpState{});
}

}  // namespace ms
