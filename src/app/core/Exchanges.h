#pragma once

#include <functional>
#include <list>

#include "app/core/WaitSpec.h"
#include "app/net/FailType.h"
#include "app/net/Message.h"
#include "engine/scene/Handle.h"

namespace ms {

/// A callback that is dropped with the node that it belongs to.
struct MessageCallback {
    Handle<Node> owner;
    std::optional<MsgID> id;  ///< absent for every message
    std::function<void(const Message&)> call;

    template <MessageRecord M>
    static MessageCallback of(Node& owner, std::function<void(const M&)> callback) {
        return {owner, M::kId, [callback = std::move(callback)](const Message& message) {
                    if (const auto record = message.as<M>()) callback(*record);
                }};
    }
};

/// A request that has been sent, and what is to happen when it is answered. Attach the callbacks at once:
///
///     app.send(msg::Harvest{}, waitForAck(10s)).onSuccess(*this, [this] { refresh(); });
///
/// Each runs at most once, only while its node lives, and after `User` shows the message's effect.
class Exchange {
public:
    Exchange(Message request, const WaitSpec& wait);

    /// The acknowledgement of this very request says yes.
    Exchange& onSuccess(Node& owner, std::function<void()> callback);
    /// It says no. The session has already shown the reason.
    Exchange& onFailure(Node& owner, std::function<void(FailType)> callback);
    Exchange& onFailure(Node& owner, std::function<void()> callback);
    /// Nothing came in time. An answer that comes late is still handled.
    Exchange& onTimeout(Node& owner, std::function<void()> callback);

    /// The next message of that kind, unless the request is refused first.
    template <MessageRecord M>
    Exchange& onReply(Node& owner, std::function<void(const M&)> callback) {
        onReply_.push_back(MessageCallback::of<M>(owner, std::move(callback)));
        return *this;
    }

private:
    friend class Exchanges;

    Message request_;
    std::vector<MsgID> awaited_;
    double secondsLeft_;
    bool answered_ = false;
    bool acknowledged_ = false;
    std::vector<MessageCallback> onAck_;
    std::vector<MessageCallback> onReply_;
    std::vector<MessageCallback> onTimeout_;
};

/// Pairs what arrives with the requests that are still open. The server answers in order, so an answer belongs to
/// the oldest request that can take it. Also keeps the nodes that listen for messages which nobody asked for.
class Exchanges {
public:
    Exchange& open(Message request, const WaitSpec& wait);
    void listen(MessageCallback listener) { listeners_.push_back(std::move(listener)); }

    /// What a message makes due.
    struct Match {
        std::vector<MessageCallback> callbacks;
        /// The request that it answers, unless that was refused: the record may need what was asked.
        std::optional<Message> answered;
    };
    /// Notes a message and gives what it makes due. Ask before anything handles the message: requests that the
    /// handlers send cannot have caused it.
    Match match(const Message& message);
    /// Each behind the error trap.
    static void run(const std::vector<MessageCallback>& callbacks, const Message& message);

    void update(double dt);
    /// Forgets the open requests, whose answers can no longer come.
    void abandon() { open_.clear(); }

private:
    void matchAck(const Message& message, Match& due);
    void matchReply(MsgID id, Match& due);

    std::list<Exchange> open_;
    std::vector<MessageCallback> listeners_;
};

}  // namespace ms
