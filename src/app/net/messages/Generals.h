#pragma once

#include "app/net/messages/PossessionState.h"

// The requests of the generals' hall and of a general's own screen: recruiting, levels, stars, classes, skills and
// what each general wears. Each is answered by the state pushes and an OPERATE_RESULT.

namespace ms::msg {

/// Recruits the general of that row from his star tokens.
struct ReqCallHero {
    int lv = 1;
    int heroId = 0;  ///< The numeric id of the `Guns` row.
    MS_MESSAGE(REQ_CALL_HERO, lv, heroId)
};

/// Feeds souls of one kind to a general.
struct HeroUpgrade {
    int index = 0;
    std::string materialCode;
    int materialNum = 0;
    MS_MESSAGE(HERO_UPGRADE, index, materialCode, materialNum)
};

struct HeroUpgradeStar {
    int index = 0;
    MS_MESSAGE(HERO_UPGRADE_STAR, index)
};

/// Consumes the five items that the general wears, which the client names in slot order.
struct HeroUpgradeGrade {
    int index = 0;
    std::array<int, 5> equipList{};
    MS_MESSAGE(HERO_UPGRADE_GRADE, index, equipList)
};

/// Asks for the skills panel; the acknowledgement opens it.
struct OpenSkillInterface {
    MS_MESSAGE(OPEN_SKILL_INTERFACE)
};

/// Raises one skill of a general by a level, for skill points and gold.
struct GunSkillUp {
    int heroIndex = 0;
    int skillId = 0;
    MS_MESSAGE(GUN_SKILL, heroIndex, skillId)
};

/// Fills the skill points up to their cap, for diamonds.
struct ActiveSkill {
    MS_MESSAGE(ACTIVE_SKILL)
};

/// The whole wear table as the client has edited it.
struct EquipSave {
    std::vector<HeroWear> sData;
    MS_MESSAGE(EQUIP_SAVE, sData)
};

}  // namespace ms::msg
