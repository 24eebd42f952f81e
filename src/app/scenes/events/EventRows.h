#pragma once

#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/scenes/shared/ClaimRow.h"
#include "app/user/User.h"

namespace ms {

/// What a row's button does once its goal is met, or what leads towards the goal while it is not.
enum class EventAction {
    claim,
    /// Costs `price` diamonds, which the player must hold; the server takes the price, or refuses.
    buy,
    /// To the diamond store, through the recharge feature's gate.
    recharge,
    /// Straight to the diamond store.
    rechargeDirect,
};

/// One row of an event page, worked out from the player's record and the event's state as the server last sent it.
struct EventRow {
    /// Names the row's node; a fund step's is the fund's id and the step's place from 1.
    std::string key;
    /// Sent with the claim and kept in the claimed list: the row's id, or a fund step's place from 0.
    int claimId = 0;
    ClaimRowOptions look;
    ClaimState state = ClaimState::pending;
    EventAction ready = EventAction::claim;
    EventAction pending = EventAction::recharge;
    /// Diamonds that a buy checks first.
    int price = 0;
    /// Whether the claim first asks for room in the bag.
    bool checksBag = false;
    /// What the popup shows once claimed, unless the server says otherwise.
    std::vector<Reward> rewards;
};

/// The rows of an event's page, in the order of the table; a fund step is a row of its own. Empty for type 8.
std::vector<EventRow> eventRows(db::EventType type, const User& user, const Database& database);

/// The state of an event: what the server last sent, or nothing claimed and zeros.
const RechargeRecord& eventRecord(const User& user, db::EventType type);
/// The entry of `info` at a place from 1; a missing one reads as zeros.
RechargeCount infoAt(const RechargeRecord& record, int place);

}  // namespace ms
