/*
 * Keeps the requests that await an answer and works out which callbacks an arriving message sets
 * off. The matching collects callbacks without running them, so the message can be applied before
 * they are handed to run; update collects and runs those of requests whose time is up. A callback
 * attached to a request is moved out of it when it falls due, which limits it to one run.
 */
#include "app/core/Exchanges.h"

#include <algorithm>
#include <utility>

#include "app/net/messages/System.h"
#include "engine/Engine.h"

namespace ms {
namespace {

/// How long after its timeout a request is remembered. Some are never answered.
constexpr double kGraceSeconds = 60;

void moveAll(std::vector<MessageCallback>& from, std::vector<MessageCallback>& to) {
    std::ranges::move(from, std::back_inserter(to));
    from.clear();
}

}  // namespace

Exchange::Exchange(Message request, const WaitSpec& wait)
    : request_(std::move(request)), awaited_(wait.ret), secondsLeft_(wait.timeout.count()) {}

Exchange& Exchange::onSuccess(Node& owner, std::function<void()> callback) {
    onAck_.push_back(MessageCallback::of<msg::OperateResult>(owner, [callback](const msg::OperateResult& result) {
        if (result.succeeded()) callback();
    }));
    return *this;
}

Exchange& Exchange::onFailure(Node& owner, std::function<void(FailType)> callback) {
    onAck_.push_back(MessageCallback::of<msg::OperateResult>(owner, [callback](const msg::OperateResult& result) {
        if (!result.succeeded()) callback(result.resMst.ret);
    }));
    return *this;
}

Exchange& Exchange::onFailure(Node& owner, std::function<void()> callback) {
    return onFailure(owner, [callback](FailType) { callback(); });
}

Exchange& Exchange::onTimeout(Node& owner, std::function<void()> callback) {
    onTimeout_.push_back({owner, {}, [callback](const Message&) { callback(); }});
    return *this;
}

Exchange& Exchanges::open(Message request, const WaitSpec& wait) {
    // The list keeps its elements in place, so the reference given to the caller survives the
    // adding or removing of other requests.
    return open_.emplace_back(std::move(request), wait);
}

Exchanges::Match Exchanges::match(const Message& message) {
    std::erase_if(listeners_, [](const MessageCallback& listener) { return !listener.owner; });
    Match due;
    std::ranges::copy_if(listeners_, std::back_inserter(due.callbacks), [&](const MessageCallback& listener) {
        return listener.id.value_or(message.id()) == message.id();
    });
    if (message.is<msg::OperateResult>()) {
        matchAck(message, due);
    } else {
        matchReply(message.id(), due);
    }
    return due;
}

void Exchanges::matchAck(const Message& message, Match& due) {
    const auto result = message.as<msg::OperateResult>();
    if (!result) return;
    const auto exchange = std::ranges::find_if(open_, [&](const Exchange& open) {
        // A request that has had its reply was not refused, though it may never be acknowledged.
        return open.request_.id() == result->wMsgID && !open.acknowledged_ && (result->succeeded() || !open.answered_);
    });
    if (exchange == open_.end()) return;

    exchange->acknowledged_ = exchange->answered_ = true;
    moveAll(exchange->onAck_, due.callbacks);
    for (MessageCallback& callback : exchange->onReply_) {
        // The emptied callback left behind has no id and so matches nothing later; erasing it here
        // would upset the loop.
        if (callback.id == MsgID::OPERATE_RESULT) due.callbacks.push_back(std::exchange(callback, {}));
    }
    // An accepted request stays open for the replies it still awaits; a refused one is dropped
    // together with its reply callbacks.
    if (result->succeeded()) {
        due.answered = exchange->request_;
    } else {
        open_.erase(exchange);
    }
}

void Exchanges::matchReply(MsgID id, Match& due) {
    for (Exchange& exchange : open_) {
        // The id is used up by the first reply: if two open requests await the same one, the first
        // message goes to the older and the second to the younger.
        bool taken = std::erase(exchange.awaited_, id) > 0;
        for (MessageCallback& callback : exchange.onReply_) {
            if (callback.id != id) continue;
            due.callbacks.push_back(std::exchange(callback, {}));
            taken = true;
        }
        exchange.answered_ |= taken;
        if (taken) {
            due.answered = exchange.request_;
            return;
        }
    }
}

void Exchanges::run(const std::vector<MessageCallback>& callbacks, const Message& message) {
    for (const MessageCallback& callback : callbacks) {
        // Asked just before the call, because an earlier callback may have removed this one's
        // node.
        if (callback.owner) engine().guard([&] { callback.call(message); });
    }
}

void Exchanges::update(double dt) {
    std::vector<MessageCallback> due;
    for (Exchange& exchange : open_) {
        exchange.secondsLeft_ -= dt;
        if (exchange.secondsLeft_ <= 0 && !exchange.answered_) moveAll(exchange.onTimeout_, due);
    }
    // With a timeout of 10 seconds a request is dropped once more than 70 have passed, so an
    // answer after 30 still finds it.
    open_.remove_if([](const Exchange& exchange) { return exchange.secondsLeft_ < -kGraceSeconds; });
    // Comes after both passes over the list, because a callback may open requests or abandon them
    // all.
    run(due, Message(MsgID{}));
}

}  // namespace ms
