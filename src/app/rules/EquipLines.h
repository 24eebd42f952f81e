#pragma once

#include <string>
#include <vector>

#include "app/db/Database.h"
#include "app/user/User.h"

namespace ms::PublicMethod {

/// The detail cards write "修复 1" and "机枪攻击 2"; the slot panel writes its own words straight before the number:
/// "修复值1", "机枪伤害2".
enum class EquipLabels { detail, slotPanel };

/// The first three properties that an equipment has at a level, in words: "攻击 34". When `item` is given and worn,
/// they include the talent's share.
std::vector<std::string> getEquipPar(const User& user, const Database& database, const db::Equip& row, int level,
                                     const EquipItem* item = nullptr, EquipLabels labels = EquipLabels::detail);

}  // namespace ms::PublicMethod
