#pragma once

#include "app/net/messages/Records.h"

// The pushes that keep the client's generals, bags and motherships in step with the server.

namespace ms::msg {

struct HeroData {
    int dwIndex = 0;
    int dwHeroID = 0;  ///< The numeric id of its `Guns` row.
    int wLv = 0;
    int starLv = 0;
    int exp = 0;
    int gradeIndex = 0;
    int activeSkillID = 0;
    std::vector<SkillLevel> heroSkills;
    MS_FIELDS(dwIndex, dwHeroID, wLv, starLv, exp, gradeIndex, activeSkillID, heroSkills)
};

struct HeroInfo {
    enum class Change { add = 1, remove };

    Change wType = Change::add;
    std::vector<HeroData> sData;
    MS_MESSAGE(HERO_INFO, wType, sData)
};

/// The new state of one general that the player already has; only the first entry counts.
struct ResHeroUpgrade {
    std::vector<HeroData> sData;
    MS_MESSAGE(RES_HERO_UPGRADE, sData)
};

struct ResGunSkill {
    int heroIndex = 0;
    int skillId = 0;
    int skillLv = 0;
    MS_MESSAGE(RES_GUN_SKILL, heroIndex, skillId, skillLv)
};

struct SendSkillPoint {
    int skillPointNum = 0;
    int nextTime = 0;
    MS_MESSAGE(SEND_SKILL_POINT, skillPointNum, nextTime)
};

struct SquadInfo {
    struct Member {
        int dwIndex = 0;
        MS_FIELDS(dwIndex)
    };

    std::array<Member, 5> sData;  ///< In seat order.
    MS_MESSAGE(SQUAD_INFO, sData)
};

struct EquipInfo {
    enum class Change { add = 1, remove };
    struct Item {
        int id = 0;
        int index = 0;
        int lv = 0;
        int exp = 0;
        int intensifyLv = 0;
        int intensifyExp = 0;
        MS_FIELDS(id, index, lv, exp, intensifyLv, intensifyExp)
    };

    Change handleType = Change::add;  ///< Adding a known index replaces that item.
    std::vector<Item> sData;
    MS_MESSAGE(EQUIP_INFO, handleType, sData)
};

struct ItemInfo {
    enum class Change { add = 1, consume, replace };

    Change handleType = Change::add;
    std::vector<GoodsCount> sData;
    MS_MESSAGE(ITEM_INFO, handleType, sData)
};

struct HeroWear {
    int heroIndex = 0;
    std::array<int, 5> equipIndex{};
    MS_FIELDS(heroIndex, equipIndex)
};

/// A general's slots as the server sent them, perhaps fewer than he has.
struct ReceivedWear {
    int heroIndex = 0;
    std::vector<int> equipIndex;
    MS_FIELDS(heroIndex, equipIndex)
};

/// The whole wear table.
struct EquipWear {
    std::vector<ReceivedWear> sData;
    MS_MESSAGE(EQUIP_WEAR, sData)
};

struct EquipForge {
    struct Count {
        int equipType = 0;
        int forgeCount = 0;
        MS_FIELDS(equipType, forgeCount)
    };

    std::vector<Count> item;
    MS_MESSAGE(EQUIP_FORGE, item)
};

struct EquipFreeExtractCount {
    struct Offer {
        int index = 0;
        int freeTime = 0;  ///< Seconds until it is free.
        MS_FIELDS(index, freeTime)
    };

    std::optional<int> freeCount;
    std::optional<std::vector<Offer>> freeDraw;
    MS_MESSAGE(EQUIP_FREE_EXTRACT_COUNT, freeCount, freeDraw)
};

/// The draws that the server marks free, sent under a number that has no name.
struct FreeGambleList {
    struct Entry {
        int dwID = 0;
        MS_FIELDS(dwID)
    };

    std::vector<Entry> sData;
    static constexpr MsgID kId = MsgID{16643};
    MS_FIELDS(sData)
};

struct SendFreeEquipForgeCounts {
    struct Forge {
        int type = 0;
        int time = 0;  ///< Seconds until it is free.
        MS_FIELDS(type, time)
    };

    int counts = 0;
    std::vector<Forge> FreeForge;
    MS_MESSAGE(SEND_FREE_EQUIP_FORGE_COUNTS, counts, FreeForge)
};

/// The free forges alone, which the application keeps and a screen that hears of them leaves for the exchange shop.
struct SendFreeEquipForge {
    std::vector<SendFreeEquipForgeCounts::Forge> FreeForge;
    MS_MESSAGE(SEND_FREE_EQUIP_FORGE, FreeForge)
};

struct MotherUnit {
    int Id = 0;         ///< A `Station`.
    bool lock = false;  ///< True when it is open.
    int lv = 0;
    int exp = 0;
    int partId = 0;          ///< The remould variant in use.
    std::vector<int> parts;  ///< The variants owned.
    MS_FIELDS(Id, lock, lv, exp, partId, parts)
};

struct MotherData {
    std::string motherCode;
    std::vector<MotherUnit> sData;  ///< The seven stations, in order.
    MS_FIELDS(motherCode, sData)
};

struct MotherInfo {
    std::string activateMotherCode;
    std::vector<MotherData> motherData;
    MS_MESSAGE(MOTHER_INFO, activateMotherCode, motherData)
};

}  // namespace ms::msg
