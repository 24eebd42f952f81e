#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/net/MessageBook.h"

// Recharge: diamond packs and cards bought for money, the cards' daily diamonds and the first-recharge gift.
// Gold packs are bought with `UseDiamond`.

namespace ms {

/// How a card stands for its holder today.
enum class CardState { notHeld = 0, toClaim = 1, claimed = 2 };

/// The values of `RechargeInfo::isRecharge` and `User::rechargeState`.
namespace firstRecharge {
constexpr int notYet = 0;
constexpr int claimable = 1;
constexpr int claimed = 2;
}  // namespace firstRecharge

/// What a first-recharge gift entry gives.
enum class GiftKind { equipment = 1, material, diamond, gold, energy };

}  // namespace ms

namespace ms::msg {

/// Asked with the price of a pack or a card, in yuan; the server answers with what it has credited, which also
/// arrives after a payment in a phone's store.
struct ChargeMoney {
    int dwRMB = 0;
    MS_MESSAGE(CHARGE_MONEY, dwRMB)
};

struct ReqMonthWeekCardInfo {
    MS_MESSAGE(REQ_MONTH_WEEK_CARD_INFO)
};

struct CardInfo {
    int cardType = 0;  ///< 1 month, 2 week
    CardState state = CardState::notHeld;
    int remainingDay = 0;
    MS_FIELDS(cardType, state, remainingDay)
};

struct SendMonthWeekCardInfo {
    std::vector<CardInfo> cardInfo;
    MS_MESSAGE(SEND_MONTH_WEEK_CARD_INFO, cardInfo)
};

struct ReqReceiveMonthWeekCard {
    int cardType = 0;
    MS_MESSAGE(REQ_RECEIVE_MONTH_WEEK_CARD, cardType)
};

struct SendMonthWeekCardRewards {
    int diamondNum = 0;
    MS_MESSAGE(SEND_MONTH_WEEK_CARD_REWARDS, diamondNum)
};

struct ReqReceiveFirstGift {
    MS_MESSAGE(REQ_RECEIVE_FIRST_GIFT)
};

struct FirstGiftItem {
    GiftKind itemType = GiftKind::gold;
    std::string itemCode;  ///< Of equipment or a material; empty for the other kinds.
    int itemNum = 0;
    int itemPlace = 0;  ///< Its slot in the popup, from 1.
    MS_FIELDS(itemType, itemCode, itemNum, itemPlace)
};

struct GetFirstGift {
    std::optional<std::vector<FirstGiftItem>> firstGiftList;
    MS_MESSAGE(GET_FIRST_GIFT, firstGiftList)
};

}  // namespace ms::msg
