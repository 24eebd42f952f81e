#pragma once

#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/user/User.h"

namespace ms::PublicMethod {

/// The first three properties that an equipment has at a level, in words: "攻击 34". When `item` is given and worn,
/// they include the talent's share.
std::vector<std::string> getEquipPar(const User& user, const Database& database, const db::Equip& row, int level,
                                     const EquipItem* item = nullptr);

}  // namespace ms::PublicMethod
