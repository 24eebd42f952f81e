#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/user/Possessions.h"

namespace ms {

using Talents = std::vector<TalentLevel>;

/// A general with all that decides its strength, whoever owns it.
struct Fighter {
    std::string id;  ///< The code of its `Guns` row.
    int lv = 1;
    int star = 1;
    int gradeIndex = 1;
    int activeSkillID = 0;  ///< 0 in arena and expedition snapshots.
    std::vector<SkillLevel> skills;
    std::vector<WornItem> equip;  ///< In slot order.
    bool seated = true;           ///< Some talents count only for generals of the lineup.

    bool operator==(const Fighter&) const = default;
    MS_FIELDS(id, lv, star, gradeIndex, activeSkillID, skills, equip, seated)
};

/// All that one side brings to a battle. The player's is made by `PublicMethod::makeLoadout`, an opponent's arrives
/// as a snapshot; the formulas cannot tell the two apart.
struct Loadout {
    PerSeat<std::optional<Fighter>> teams;
    std::string code;  ///< Of the mothership.
    MotherBase base;
    UnitLocks position;
    Talents talent;
    int power = 0;
    int defense = 0;

    bool operator==(const Loadout&) const = default;
    MS_FIELDS(teams, code, base, position, talent, power, defense)
};

/// The other side of an arena, expedition or live fight.
struct Opponent {
    std::string friendID;
    std::string playerName;
    std::string headicon;
    int score = 0;
    Loadout loadout;

    bool operator==(const Opponent&) const = default;
    MS_FIELDS(friendID, playerName, headicon, score, loadout)
};

}  // namespace ms
