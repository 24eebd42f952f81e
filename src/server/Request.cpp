/*
 * Works out one request on copies and hands them to the world only at the end. The constructor
 * drafts the asking player and copies the shared states, and `editPlayer` drafts others when they
 * are first touched; a handler's payments, grants and replies gather in these drafts. `commit`
 * then turns the draft of each online player into messages, by comparing `known` with the edited
 * record, and stores all drafts together. Until then a throw costs nothing but the copies, except
 * that draws from `random` and changes to `liveRooms` act on the world itself.
 */
#include "server/Request.h"

#include "app/db/ItemRows.h"
#include "app/net/MsgPacker.h"
#include "app/net/messages/System.h"
#include "app/rules/Bag.h"
#include "app/rules/Energy.h"
#include "app/rules/Inventory.h"
#include "server/StatePushes.h"
#include "server/World.h"

namespace ms::server {
namespace {

// Checks before it subtracts, so a shortage leaves `held` as it was. Holding 5 against a cost of 5
// passes and leaves 0.
void take(int& held, int amount, FailType shortage) {
    require(held >= amount, shortage);
    held -= amount;
}

}  // namespace

// `own_` refers into `drafts_`, so the map must be declared, and thus built, before it. Drafts
// added later do not move a map's elements, which keeps `own_` and the references given to
// handlers valid.
Request::Request(World& world, const Player& player, std::optional<MsgID> asked)
    : world_(world), now_(world.now()), shared_(world.shared()), own_(startDraft(player)), asked_(asked) {}

Request::Draft& Request::startDraft(const Player& player) {
    Draft& draft = drafts_[player.id()];
    draft.player = player;
    // The client counts its energy up by itself, so this is no change to push.
    PublicMethod::regenerateEnergy(draft.player.user, db(), now_);
    draft.before = draft.known = draft.player.user;
    return draft;
}

void Request::pay(const Reward& cost) {
    // A negative cost would pass the test in `take` and add to the holding: 10 held less -5 makes
    // 15.
    require(cost.count >= 0, FailType::SYSTEM_ERROR);
    switch (cost.kind) {
        case RewardKind::gold: return take(user().money, cost.count, FailType::GOLD_OR_DIAMOND_LESS);
        case RewardKind::diamond: return take(user().diamond, cost.count, FailType::DIAMOND_LESS);
        case RewardKind::collide: return take(user().collide, cost.count, FailType::ITEM_LESS);
        case RewardKind::energy:
            return require(PublicMethod::spendEnergy(user(), db(), cost.count, now_), FailType::GAS_IS_ZERO);
        case RewardKind::material:
            return require(PublicMethod::takeMaterial(user(), db().material.at(cost.code).id, cost.count),
                           FailType::ITEM_LESS);
        case RewardKind::equipment:
        case RewardKind::playerExp: throw Error("equipment and experience are no currency");
    }
}

// A shortage at the second cost leaves the first already taken from the draft. Only dropping the
// whole request undoes it, so a handler must not catch the refusal and carry on.
void Request::pay(const std::vector<Reward>& costs) {
    for (const Reward& cost : costs) {
        pay(cost);
    }
}

void Request::grant(const Reward& reward) {
    require(reward.count >= 0, FailType::SYSTEM_ERROR);
    PublicMethod::grant(user(), db(), reward);
}

void Request::grant(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) {
        grant(reward);
    }
}

void Request::requireRoom(const std::vector<Reward>& rewards) {
    const BagRoom room = PublicMethod::roomNeeded(rewards);
    require(PublicMethod::judgeEquipBag(user(), db()) >= room.items, FailType::EQUIP_BAG_SIZE);
    require(PublicMethod::judgeMaterialBag(user(), db()) >= room.stacks, FailType::ITEM_BAG_SIZE);
}

void Request::quietly(const std::function<void(User&)>& edit) {
    edit(own_.player.user);
    edit(own_.known);
}

const Database& Request::db() const {
    return world_.database();
}

Random& Request::random() {
    return world_.random();
}

// Drafts come first, so that a handler sees its own edits. A pointer got before `editPlayer`
// drafted that player still shows the world's record, without the edits.
const Player* Request::findPlayer(const std::string& id) const {
    if (const auto draft = drafts_.find(id); draft != drafts_.end()) return &draft->second.player;
    const auto held = world_.players().find(id);
    return held == world_.players().end() ? nullptr : &held->second;
}

std::vector<const Player*> Request::everyone() const {
    std::vector<const Player*> players;
    for (const auto& [id, player] : world_.players()) {
        players.push_back(findPlayer(id));
    }
    return players;
}

Player& Request::editPlayer(const std::string& id) {
    const auto draft = drafts_.find(id);
    if (draft != drafts_.end()) return draft->second.player;
    return startDraft(found(findPlayer(id), FailType::VALIDATE_MSG_FAIL)).player;
}

bool Request::isOnline(const std::string& id) const {
    return world_.isOnline(id);
}

LiveRooms& Request::liveRooms() {
    return world_.liveRooms();
}

void Request::sendTo(const std::string& id, Message message) {
    if (!isOnline(id)) return;
    // Called to make sure that there is a draft, which the `at` below relies on. An existing draft
    // is kept with its edits.
    editPlayer(id);
    drafts_.at(id).replies.push_back(std::move(message));
}

void Request::sendToAll(const Message& message) {
    for (const auto& [id, player] : world_.players()) {
        sendTo(id, message);
    }
}

// Works once: it clears `asked_`, so the call in `commit` adds an acknowledgement only if the
// handler neither sent one nor called `withoutAck`.
void Request::acknowledge(int dwParam, const std::string& text) {
    if (!asked_) return;
    reply(msg::OperateResult{*asked_, msg::OperateResult::kSuccess, dwParam, {FailType::OK, text}});
    asked_.reset();
}

std::vector<Message> Request::messagesFor(const Draft& draft) const {
    std::vector<Message> messages;
    if (&draft == &own_) messages = firstReplies_;
    // The whole state ends with the missions, which is why `missions_` adds nothing to it below.
    if (&draft == &own_ && wholeRecord_) {
        pushWholeState(messages, draft.player.user, db());
    } else if (draft.known != draft.player.user) {
        pushChanges(messages, draft.known, draft.player.user, db());
    }
    messages.insert(messages.end(), draft.replies.begin(), draft.replies.end());
    // Last, or the client would count the pushes and replies above as progress once more.
    if (&draft == &own_ && missions_ && !wholeRecord_) messages.push_back(taskInfo(draft.player.user));

    // An answer that cannot be framed must fail while the request can still be undone.
    for (const Message& message : messages) {
        MsgPacker::pack(message);
    }
    return messages;
}

Deliveries Request::commit() {
    acknowledge();
    Deliveries deliveries;
    std::vector<Player> players;
    for (auto& [id, draft] : drafts_) {
        // The messages must be made before the next line moves the player out of the draft. If one
        // fails to pack, the throw comes before `world_.commit`, and nothing is stored.
        if (isOnline(id)) deliveries[id] = messagesFor(draft);
        players.push_back(std::move(draft.player));
    }
    world_.commit(std::move(players), std::move(shared_));
    return deliveries;
}

}  // namespace ms::server
