/*
 * Offers one server message to the four topic appliers in turn, each of which ignores the types it
 * has no handler for.
 */
#include "app/core/handlers/Handlers.h"

namespace ms {

void applyPush(const PushTarget& target, const Message& message) {
    applyPlayerPush(target, message);
    applyPossessionPush(target, message);
    applyHubPush(target, message);
    applyRivalPush(target, message);
}

}  // namespace ms
