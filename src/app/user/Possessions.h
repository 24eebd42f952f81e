#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/net/messages/Records.h"
#include "app/user/EnumTable.h"

// What a player owns: generals, items, materials and motherships.

namespace ms {

/// A general that the player owns.
struct Hero {
    int index = 0;   ///< Unique for the player; the lineup and the wear table refer to it.
    std::string id;  ///< The code of its `Guns` row.
    int lv = 1;
    int star = 1;
    int exp = 0;
    int gradeIndex = 1;  ///< Its class.
    int activeSkillID = 0;
    std::vector<SkillLevel> skills;

    bool operator==(const Hero&) const = default;
    MS_FIELDS(index, id, lv, star, exp, gradeIndex, activeSkillID, skills)
};

/// The index of the general on each seat, 0 for an empty one.
using Lineup = PerSeat<int>;

struct EquipItem {
    int index = 0;  ///< Unique for the player; the wear table refers to it.
    int equipId = 0;
    std::string equipCode;
    int equipLv = 1;
    int currExp = 0;
    int intensifyLv = 0;
    int intensifyExp = 0;

    /// Where its values stand in the stat lists of its row.
    int levelPosition() const { return equipLv + intensifyLv; }

    bool operator==(const EquipItem&) const = default;
    MS_FIELDS(index, equipId, equipCode, equipLv, currExp, intensifyLv, intensifyExp)
};

inline constexpr int kEquipSlots = 5;

/// The index of the item in each of a general's slots, 0 for an empty one.
using WornItems = std::array<int, kEquipSlots>;

struct MaterialStack {
    int index = 0;  ///< Its position when it was made; not renumbered.
    int materialId = 0;
    std::string materialCode;
    int materialNum = 0;
    /// The full count, while the part upgrade screen holds some of the stack in its feed slots.
    std::optional<int> maxNum{};

    bool operator==(const MaterialStack&) const = default;
    MS_FIELDS(index, materialId, materialCode, materialNum, maxNum)
};

/// One remould variant of a part. Owned variants come first in their list.
struct Remould {
    int hpindex = 0;         ///< The variant's part id, 0 when the player does not own it.
    bool Isremould = false;  ///< This is the variant in use.

    bool operator==(const Remould&) const = default;
    MS_FIELDS(hpindex, Isremould)
};

struct MotherPart {
    int lv = 0;
    int exp = 0;                   ///< Cumulative.
    std::vector<Remould> remould;  ///< Always empty for the Sparta part.

    /// The part id of the variant in use, or 0. A list that came in with several marked takes the last, as the
    /// ship's art, the fight data and the snapshots all read it.
    int activeVariant() const {
        for (auto variant = remould.rbegin(); variant != remould.rend(); ++variant) {
            if (variant->Isremould) return variant->hpindex;
        }
        return 0;
    }

    /// Whether the first entry holding `partId` is the one marked in use.
    bool inUse(int partId) const {
        for (const Remould& variant : remould) {
            if (variant.hpindex == partId) return variant.Isremould;
        }
        return false;
    }

    bool operator==(const MotherPart&) const = default;
    MS_FIELDS(lv, exp, remould)
};

/// The parts of one mothership: `base[PartKind::hull].lv`.
using MotherBase = PerPart<MotherPart>;

}  // namespace ms
