#pragma once

#include <map>
#include <vector>

#include "app/user/Possessions.h"

namespace ms {

class MyApp;
class Node;

/// What the generals wear, as the player edits it on a screen. Edits change `equip` of `User` at once; the server
/// hears of them only through `save`, which the host calls on the ways out that keep them and before any request that
/// depends on what is worn. Both the general's screen and the equipment screen hold one.
class WearEditor {
public:
    /// What the host makes of the server's side after a save. A refusal leaves the edits in place either way.
    enum class Answers {
        /// A success reports the power.
        followed,
        /// The answers are the application's.
        ignored,
    };

    /// Takes the table as it stands; `owner` is the host, whose life bounds the answers' handling.
    WearEditor(MyApp& app, Node& owner, Answers answers = Answers::followed);

    /// The items of the bag that may stand in that slot, from 1: the general's own first, then by colour and star.
    std::vector<const EquipItem*> candidates(const Hero& hero, int slot) const;
    /// Puts the item in the slot, taking it off whoever wore it; one item stands in one slot only.
    void putOn(const Hero& hero, int slot, int itemIndex);
    void takeOff(const Hero& hero, int itemIndex);
    /// After a synthesis from a slot: the item made goes into that slot, in place of what it held, when any class of
    /// the general asks for its code.
    void putOnSynthesised(const Hero& hero, int slot, int itemIndex);
    /// After a synthesis for an empty slot: puts on the piece that it made, if it is new to the bag, nobody wears it
    /// and it fits. `before` lists the item indices that the bag held before.
    void putOnMade(const Hero& hero, int slot, const std::vector<int>& before);
    /// Puts the best free item in each slot that can take one or a better one. False when no slot holds a fitting
    /// item afterwards, so that there was nothing to put on.
    bool equipBest(const Hero& hero);

    /// Whether the table differs from the one held when the screen was made; later pushes do not move that mark.
    bool edited() const;
    /// Whether `save` would send: when the table has been edited, and after a first save of the visit whenever the
    /// table has an entry: each request that follows a save then finds on the server what is worn.
    bool pending() const;
    /// Sends the table when `pending`, without a wait. A refusal leaves the edits in place.
    void save();

private:
    MyApp& app_;
    Node& owner_;
    Answers answers_;
    std::map<int, WornItems> accepted_;
    bool saved_ = false;
};

}  // namespace ms
