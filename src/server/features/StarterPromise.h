#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/net/MessageBook.h"

namespace ms::server {

/// The starter generals that single draws have promised: each comes free once, after its chest's draw.
struct StarterPromise {
    static constexpr auto kName = "starters";

    std::vector<std::string> promised;
    MS_FIELDS(promised)
};

/// Gold chests promise Guan Yu, diamond chests Zhao Yun.
inline std::string_view starterOf(int chestId) {
    constexpr int kDiamondChests = 3000;
    return chestId >= kDiamondChests ? "zhaoyun_101_1" : "guanyu_101_1";
}

}  // namespace ms::server
