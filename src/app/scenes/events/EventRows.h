#pragma once

#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/scenes/shared/ClaimRow.h"
#include "app/scenes/shared/GoodsIco.h"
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

/// One piece of a line of text: words, a small diamond, or a value that stands out in red.
struct LinePiece {
    enum class Kind { words, diamond, red };
    Kind kind = Kind::words;
    std::string text;

    static LinePiece words(std::string text) { return {Kind::words, std::move(text)}; }
    static LinePiece diamond() { return {Kind::diamond, {}}; }
    static LinePiece red(std::string text) { return {Kind::red, std::move(text)}; }
    bool operator==(const LinePiece&) const = default;
};
using TextLine = std::vector<LinePiece>;
/// The words of a line, without its pictures.
std::string plainText(const TextLine& line);

/// How a row is drawn: its head, its rewards, and what stands at its right end in each state.
struct EventRowLook {
    TextLine title;
    /// Beside the title, such as what is still to recharge.
    TextLine hint;
    /// Over the head; the title is then empty.
    int vipBadge = 0;
    /// Types 9 to 14 draw a divider under the head.
    bool divider = false;
    /// The struck-through list price and the offer price.
    std::optional<db::OfferPrice> offer;
    /// Icons left to right; `countsOne` also labels an amount of 1, equipment aside.
    std::vector<Reward> strip;
    bool countsOne = true;
    /// Gold and diamonds in the strip: on a small slot, or the rebate's picture alone.
    CurrencyLook currency = CurrencyLook::slot;
    /// A reward drawn as its picture and the amount in big digits, instead of a strip.
    std::optional<Reward> big;
    /// The big digits' step; without one, each digit's width less the overlap.
    std::optional<double> bigPitch;
    std::string mealPicture;
    /// While pending, in the button's place: a plate with this line, a rank in big digits, or a recharge button.
    TextLine plate;
    int rank = 0;
    bool rechargeButton = false;
    std::string goPicture = "data/rechargeActivety/recharge.png";
    std::string readyPicture = "data/rechargeActivety/get.png";
    /// Shown under the buy button.
    int priceBelow = 0;
    /// Empty where a row is never claimed.
    std::string stampPicture = "data/rechargeActivety/receive.png";
};

/// One row of an event page, worked out from the player's record and the event's state as the server last sent it.
struct EventRow {
    /// Names the row's node; a fund step's is the fund's id and the step's place from 1.
    std::string key;
    /// Sent with the claim and kept in the claimed list: the row's id, or a fund step's place from 0.
    int claimId = 0;
    EventRowLook look;
    ClaimState state = ClaimState::pending;
    EventAction ready = EventAction::claim;
    EventAction pending = EventAction::recharge;
    /// Diamonds that a buy checks first.
    int price = 0;
    /// Whether the claim first asks for room in the bag.
    bool checksBag = false;
    /// What the popup shows once claimed, unless the server says otherwise, each in its place in the row.
    std::vector<Reward> rewards;
};

/// The rows of an event's page, in the order of the table; a fund step is a row of its own. Empty for type 8.
std::vector<EventRow> eventRows(db::EventType type, const User& user, const Database& database);

/// The state of an event: what the server last sent, or nothing claimed and zeros.
const RechargeRecord& eventRecord(const User& user, db::EventType type);
/// The entry of `info` at a place from 1; a missing one reads as zeros.
RechargeCount infoAt(const RechargeRecord& record, int place);

}  // namespace ms
