#pragma once

#include <functional>

#include "app/db/Database.h"
#include "app/db/Reward.h"
#include "app/net/Message.h"
#include "engine/base/Date.h"
#include "engine/base/Random.h"
#include "server/Player.h"
#include "server/Refusal.h"
#include "server/relay/LiveRooms.h"

namespace ms::server {

class World;

/// What each player is to be sent, by player id.
using Deliveries = std::map<std::string, std::vector<Message>>;

/// One transaction on behalf of one player: all that a handler sees of the server.
///
/// A handler edits copies. When it returns they are stored, and then the player is sent, in this order: the state
/// pushes for whatever changed in `user()`, the replies, the acknowledgement. When it refuses or throws, nothing is
/// kept. References stay valid for the whole request.
class Request {
public:
    /// `asked` is the message to acknowledge, if there is one.
    Request(World& world, const Player& player, std::optional<MsgID> asked = {});

    // The player

    Player& player() { return own_.player; }
    User& user() { return own_.player.user; }
    /// The record as it was when the request began.
    const User& before() const { return own_.before; }

    /// The player's own state of a feature.
    template <State S>
    S& state() {
        return player().states.edit<S>();
    }

    /// Takes a cost, or refuses with the code for its shortage.
    void pay(const Reward& cost);
    void pay(const std::vector<Reward>& costs);
    void grant(const Reward& reward);
    void grant(const std::vector<Reward>& rewards);
    /// Refuses with the code of the bag that is short, unless both take every item of the rewards.
    void requireRoom(const std::vector<Reward>& rewards);

    /// For a change that the client makes by itself or learns from a reply: it is kept but not pushed.
    /// The edit runs twice, on the player's record and on the picture of the client's, so it must draw no chance.
    void quietly(const std::function<void(User&)>& edit);

    // The surroundings

    const Database& db() const;
    Random& random();
    /// The server's time, in seconds; it stands still during a request.
    double now() const { return now_; }
    Date today() const { return Date::at(now_); }

    /// A state that all players share, such as a ladder.
    template <State S>
    S& shared() {
        return shared_.edit<S>();
    }

    // Other players, bots included

    /// Null for an unknown id.
    const Player* findPlayer(const std::string& id) const;
    /// In the order of their ids; this player too.
    std::vector<const Player*> everyone() const;
    /// Refuses an unknown id. A player who is online is pushed what changes in their record.
    Player& editPlayer(const std::string& id);
    bool isOnline(const std::string& id) const;
    /// Rooms are opened at once, whatever becomes of the request.
    LiveRooms& liveRooms();
    /// Dropped when that player is not online.
    void sendTo(const std::string& id, Message message);
    void sendToAll(const Message& message);

    // The answer

    void reply(Message message) { own_.replies.push_back(std::move(message)); }
    /// A reply that must arrive ahead of the state pushes.
    void replyFirst(Message message) { firstReplies_.push_back(std::move(message)); }
    /// Sends the acknowledgement at this point, so that later replies follow it, with a `dwParam` and a text to show.
    void acknowledge(int dwParam = 0, const std::string& text = {});
    /// A refusal is still reported.
    void withoutAck() { asked_.reset(); }
    /// The request to acknowledge, while there is one.
    std::optional<MsgID> asked() const { return asked_; }

    // For the core

    /// Pushes the whole record instead of what changed.
    void pushWholeRecord() { wholeRecord_ = true; }
    /// The client counts the missions by itself, from what it asked for and was pushed. After a change that no
    /// request of its own made, such as an administrator command's, it is sent them as they stand, so that its
    /// count of what it was pushed is put right.
    void pushMissions() { missions_ = true; }
    /// Stores the changes and gives the messages. The request is spent afterwards.
    Deliveries commit();

private:
    struct Draft {
        Player player;
        User before;
        User known;  ///< what the player's client holds
        std::vector<Message> replies;
    };

    Draft& startDraft(const Player& player);
    std::vector<Message> messagesFor(const Draft& draft) const;

    World& world_;
    double now_;
    States shared_;
    std::map<std::string, Draft> drafts_;
    Draft& own_;
    std::optional<MsgID> asked_;
    std::vector<Message> firstReplies_;
    bool wholeRecord_ = false;
    bool missions_ = false;
};

}  // namespace ms::server
