// Recharge: diamond packs and the month and week cards. No money exists here, so a purchase is credited as soon as
// it is asked for, but only at a listed price. What was recharged raises the VIP level and earns the first-recharge
// gift, which can be claimed once.

#include "app/db/ServerRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Shops.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Numbers.h"
#include "app/rules/Vip.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

/// The packs' rate, by which a card's price counts towards the VIP level.
constexpr int kDiamondsAYuan = 10;

// A default card has endDay 0, which reads as not held. endDay is exclusive: a card bought on day
// 100 with a term of 30 gets endDay 130, gives on days 100 to 129 and can be bought again on day
// 130.
struct Card {
    /// The day of the purchase, as `Date::dayNumber`, and the first day that it no longer gives.
    int firstDay = 0;
    int endDay = 0;
    /// The last day whose diamonds were claimed.
    int claimedDay = 0;
    MS_FIELDS(firstDay, endDay, claimedDay)
};

// An entry stays in the map after its card has run out, so finding one does not mean that the card
// is held: endDay has to be compared with today as well.
struct CardsState {
    static constexpr auto kName = "cards";

    /// By card type.
    std::map<int, Card> cards;
    MS_FIELDS(cards)
};

// A null card stands for a type without a record, and is told to the client just like one that has
// run out. With endDay 130, day 129 reports 1 day left and day 130 reports notHeld.
msg::CardInfo infoOf(const Card* card, int type, int today) {
    if (!card || card->endDay <= today) return {type, CardState::notHeld, 0};
    // The claim is stored as a day and not as a flag, so it lapses by itself when the day changes
    // and needs no daily reset.
    return {type, card->claimedDay == today ? CardState::claimed : CardState::toClaim, card->endDay - today};
}

// Lists a card for each row of the table, held or not. The lookup uses find and not the index
// operator, so that asking for the list leaves no empty records in the player's state.
msg::SendMonthWeekCardInfo cardInfo(Request& request) {
    const auto& cards = request.state<CardsState>().cards;
    const int today = request.today().dayNumber();
    msg::SendMonthWeekCardInfo info;
    for (const db::DiamondCard& row : request.db().diamondCard) {
        const int type = static_cast<int>(row.type);
        const auto held = cards.find(type);
        info.cardInfo.push_back(infoOf(held == cards.end() ? nullptr : &held->second, type, today));
    }
    return info;
}

// Packs and cards both come through here, so this running total is what the VIP level and the
// first gift depend on. It grants no diamonds itself.
void recharged(Request& request, int diamonds) {
    User& user = request.user();
    user.rechargeDiamond = cappedSum(user.rechargeDiamond, diamonds);
    // The maximum keeps a level that is already higher than the total would give.
    user.vipLv = std::max(user.vipLv, PublicMethod::vipLevelFor(request.db(), user.rechargeDiamond));
    // A missing state counts as notYet. Only notYet moves on to claimable, so a later recharge
    // cannot bring back a gift that was already claimed.
    if (user.rechargeState.value_or(firstRecharge::notYet) == firstRecharge::notYet)
        user.rechargeState = firstRecharge::claimable;
}

// A running card is refused and not extended. The purchase overwrites the old record whole, and
// claimedDay 0 lets the first day's diamonds be claimed at once.
void startCard(Request& request, const db::DiamondCard& row) {
    Card& card = request.state<CardsState>().cards[static_cast<int>(row.type)];
    const int today = request.today().dayNumber();
    require(card.endDay <= today, "这张卡还在有效期内");
    card = {today, today + request.db().serverTerms->cardDays.at(static_cast<int>(row.type)), 0};
    // The price counts towards the VIP level without being paid out: a card of 30 yuan adds 300 to
    // rechargeDiamond, while its diamonds come day by day through claimCard.
    recharged(request, row.cost * kDiamondsAYuan);
}

/// Credits a listed price in yuan, as the payment service would after a payment.
void credit(Request& request, int yuan) {
    const Database& database = request.db();
    require(database.openToBuy->openState, "本次测试不支持充值");
    // The price alone identifies the product. Packs are searched first, so a card is reached only
    // at a price that no pack has; keep the prices in both tables distinct.
    const auto pack = std::ranges::find(database.shop->diamond, yuan, &db::ShopPack::cost);
    if (pack != database.shop->diamond.end()) {
        request.grant(Reward::diamond(pack->value));
        recharged(request, pack->value);
        // The recharge task is advanced here with the pack's diamonds; the card branch makes no
        // such call.
        PublicMethod::updateTask(request.user(), database, TaskCode::recharged, {.diamond = pack->value});
    } else {
        const auto card = std::ranges::find(database.diamondCard, yuan, &db::DiamondCard::cost);
        require(card != database.diamondCard.end(), "没有这个价格的商品");
        startCard(request, *card);
        // The new card list goes out ahead of the ChargeMoney reply that ends both branches.
        request.reply(cardInfo(request));
    }
    request.reply(msg::ChargeMoney{yuan});
}

void chargeMoney(Request& request, const msg::ChargeMoney& order) {
    credit(request, order.dwRMB);
    request.withoutAck();
}

void tellCards(Request& request, const msg::ReqMonthWeekCardInfo&) {
    request.reply(cardInfo(request));
    request.withoutAck();
}

// The type comes from the client, so it has to match a row of the table before the record is
// looked up. A missed day is lost, since one claim grants the row's value once, however long ago
// the last claim was.
void claimCard(Request& request, const msg::ReqReceiveMonthWeekCard& order) {
    const auto& rows = request.db().diamondCard;
    const auto row = std::ranges::find(rows, order.cardType,
                                       [](const db::DiamondCard& card) { return static_cast<int>(card.type); });
    require(row != rows.end(), FailType::SYSTEM_ERROR);
    auto& cards = request.state<CardsState>().cards;
    const auto held = cards.find(order.cardType);
    const int today = request.today().dayNumber();
    require(held != cards.end() && held->second.endDay > today, "还没有购买这张卡");
    require(held->second.claimedDay != today, "今天已经领取过了");

    // Set before cardInfo is built below, which then reports the card as claimed.
    held->second.claimedDay = today;
    request.grant(Reward::diamond(row->value));
    request.reply(msg::SendMonthWeekCardRewards{row->value});
    request.reply(cardInfo(request));
    request.withoutAck();
}

// Translates a reward into the client's own kinds. A kind without a case is shown as gold, so a
// new kind in the gift table needs a case here.
msg::FirstGiftItem giftItem(const db::RechargeGift& gift) {
    const Reward& reward = gift.reward;
    const GiftKind kind = [&] {
        switch (reward.kind) {
            case RewardKind::equipment: return GiftKind::equipment;
            case RewardKind::material: return GiftKind::material;
            case RewardKind::diamond: return GiftKind::diamond;
            case RewardKind::energy: return GiftKind::energy;
            default: return GiftKind::gold;
        }
    }();
    return {kind, reward.code, reward.count, gift.place};
}

void claimFirstGift(Request& request, const msg::ReqReceiveFirstGift&) {
    User& user = request.user();
    // Two checks tell the two refusals apart: no recharge yet, or the gift already taken. After
    // the first one the optional is known to hold a value.
    require(user.rechargeState.value_or(firstRecharge::notYet) != firstRecharge::notYet, "首次充值后才能领取");
    require(user.rechargeState == firstRecharge::claimable, "首充礼包已经领取过了");
    std::vector<Reward> rewards;
    std::vector<msg::FirstGiftItem> list;
    for (const db::RechargeGift& gift : request.db().rechargeGift) {
        rewards.push_back(gift.reward);
        list.push_back(giftItem(gift));
    }
    // Room is asked for the whole list before anything is granted or marked as claimed.
    request.requireRoom(rewards);
    request.grant(rewards);
    user.rechargeState = firstRecharge::claimed;
    request.reply(msg::GetFirstGift{std::move(list)});
}

// Takes the same path as the client's purchase, so the amount must be a listed price here too.
void chargeCommand(Request& request, Arguments& arguments) {
    credit(request, arguments.number());
}

const Registration registration("recharge", [](Hooks& hooks) {
    hooks.on(chargeMoney);
    hooks.on(tellCards);
    hooks.on(claimCard);
    hooks.on(claimFirstGift);
    hooks.command("charge YUAN", chargeCommand);
});

}  // namespace
}  // namespace ms::server
