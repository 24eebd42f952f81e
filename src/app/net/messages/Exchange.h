#pragma once

#include <optional>

#include "app/net/Message.h"

// The exchange shop: three pages whose shelves the server stocks, and the forge boxes paid in battlefield shards.

namespace ms::msg {

/// The shelves of a page. 2 is a legion's page, which no version of the game shows.
enum class ShopType { arena = 1, legion, gold, diamond };

/// Goods are numbered 1 diamonds, 2 gold, 3 energy, and otherwise by the id of an equipment or material row.
struct ShopEntry {
    /// Names the entry in a purchase; a new stock numbers its entries anew.
    int index = 0;
    int id = 0;
    int num = 0;
    int consumeNum = 0;
    int isExchange = 0;  ///< 1 once bought.

    bool operator==(const ShopEntry&) const = default;
    MS_FIELDS(index, id, num, consumeNum, isExchange)
};

struct ReqPvpShopSwapInfo {
    ShopType shopType = ShopType::arena;
    MS_MESSAGE(REQ_PVP_SHOP_SWAP_INFO, shopType)
};

/// The stock of one page, the answer to looking and to a paid refresh.
struct ReqPvpShopSwap {
    std::vector<ShopEntry> pvpShopList;
    int useRefreshCounts = 0;                     ///< Paid refreshes today.
    std::optional<std::string> nextRefreshCTime;  ///< "21:00:00"
    MS_MESSAGE(REQ_PVP_SHOP_SWAP, pvpShopList, useRefreshCounts, nextRefreshCTime)
};

struct SendPvpShopSwap {
    ShopType shopType = ShopType::arena;
    int index = 0;
    MS_MESSAGE(SEND_PVP_SHOP_SWAP, shopType, index)
};

struct SendImmediatelyRefresh {
    ShopType shopType = ShopType::arena;
    MS_MESSAGE(SEND_IMMEDIATELY_REFRESH, shopType)
};

struct SwapPiece {
    int type = 0;  ///< The box, from 1.
    MS_MESSAGE(SWAP_PIECE, type)
};

/// What a forge box gave, ahead of its acknowledgement: goods ids, one for each piece.
struct SwapPieceResult {
    std::vector<int> equipCode;
    std::optional<int> num;  ///< A count that each of them comes in.
    MS_MESSAGE(SWAP_PIECE_RESULT, equipCode, num)
};

}  // namespace ms::msg
