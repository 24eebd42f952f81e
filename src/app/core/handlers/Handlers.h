#pragma once

#include "app/db/Database.h"
#include "app/net/Message.h"
#include "app/user/User.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"

namespace ms {

/// A record, with what it takes to apply a push to it.
struct PushTarget {
    User& user;
    const Database& database;
    const Files& files;
    Random& random;
    double now = 0;  ///< The reading of the clock that the energy follows.
};

/// Keeps the record in step with one message of the logic server; any that is no state push is ignored.
/// Entries that name something which the content lacks are skipped.
void applyPush(const PushTarget& target, const Message& message);

// Its four topics, a file each.
void applyPlayerPush(const PushTarget& target, const Message& message);
void applyPossessionPush(const PushTarget& target, const Message& message);
void applyHubPush(const PushTarget& target, const Message& message);
void applyRivalPush(const PushTarget& target, const Message& message);

/// Keeps the record in step with an answer whose effect depends on what was asked: a request acknowledged, or a
/// reply that means another thing for another request. Applied after the answer's own push.
void applyAnswer(const PushTarget& target, const Message& request, const Message& answer);
/// Those of the roads into and out of battles.
void applyBattleAnswer(const PushTarget& target, const Message& request, const Message& answer);

/// Calls the handler when the message is the one that it takes.
template <MessageRecord M>
void offerPush(const PushTarget& target, const Message& message, void (*handler)(const PushTarget&, const M&)) {
    if (const std::optional<M> record = message.as<M>()) handler(target, *record);
}

/// Offers the message to each handler.
template <class... Handler>
void dispatchPush(const PushTarget& target, const Message& message, Handler... handlers) {
    (offerPush(target, message, handlers), ...);
}

/// Calls the handler when the request and its answer are the ones that it takes.
template <MessageRecord Request, MessageRecord Answer>
void offerAnswer(const PushTarget& target, const Message& request, const Message& answer,
                 void (*handler)(const PushTarget&, const Request&, const Answer&)) {
    if (!request.is<Request>() || !answer.is<Answer>()) return;
    const std::optional<Request> asked = request.as<Request>();
    const std::optional<Answer> answered = answer.as<Answer>();
    if (asked && answered) handler(target, *asked, *answered);
}

/// Offers the request and its answer to each handler.
template <class... Handler>
void dispatchAnswer(const PushTarget& target, const Message& request, const Message& answer, Handler... handlers) {
    (offerAnswer(target, request, answer, handlers), ...);
}

}  // namespace ms
