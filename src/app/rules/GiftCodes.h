#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/db/Database.h"

// Gift codes and what a granted gift holds, as the client shows it:
// {"gold": 100, "diam": 5, "gas": 10, "mate": [[material id, count]], "equip": [equipment id]}.

namespace ms::PublicMethod {

/// Sixteen ASCII letters and digits, after the spaces around them are dropped.
bool isGiftCode(std::string_view text);
/// Gold first, then diamonds, energy, materials and equipment; none when the text is not such JSON. Rows that the
/// content lacks are left out.
std::vector<Reward> giftRewards(std::string_view json, const Database& database);
/// The JSON of a gift; equipment is listed once for each piece.
std::string describeGift(const std::vector<Reward>& rewards, const Database& database);

}  // namespace ms::PublicMethod
