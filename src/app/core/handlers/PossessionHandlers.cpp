// Generals, bags and motherships.

#include <algorithm>

#include "app/core/handlers/Handlers.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/Mothership.h"
#include "app/rules/Carnival.h"
#include "app/rules/Inventory.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/ShipGrowth.h"
#include "app/rules/Snapshots.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

// The server names the general's row by its ID, while the record keeps the row's code. Without a
// row there is no general, and both callers then leave the record as it was.
std::optional<Hero> heroOf(const Database& database, const msg::HeroData& data) {
    const db::Gun* row = database.guns.findById(data.dwHeroID);
    if (!row) return std::nullopt;
    return Hero{data.dwIndex, row->code,       data.wLv,           data.starLv,
                data.exp,     data.gradeIndex, data.activeSkillID, data.heroSkills};
}

void heroInfo(const PushTarget& to, const msg::HeroInfo& info) {
    for (const msg::HeroData& data : info.sData) {
        // Any change other than an addition erases by index. It needs no row, so a general whose
        // row is gone from the content can still be removed.
        if (info.wType != msg::HeroInfo::Change::add) {
            to.user.heros.erase(data.dwIndex);
        } else if (const auto hero = heroOf(to.database, data)) {
            PublicMethod::putHero(to.user, to.database, *hero);
        }
    }
}

void resHeroUpgrade(const PushTarget& to, const msg::ResHeroUpgrade& upgrade) {
    // Only the first entry is read. An empty list, a general without a row or one that the record
    // does not hold ends the work here, so an upgrade never adds a general.
    const auto hero = upgrade.sData.empty() ? std::nullopt : heroOf(to.database, upgrade.sData.front());
    Hero* known = hero ? to.user.findHero(hero->index) : nullptr;
    if (!known) return;
    *known = *hero;
    // The star mission is counted only when the answer brings the general at level 1. An answer
    // with level 20 still replaces the record but counts nothing here; the feeding itself is
    // counted by generalFed.
    if (hero->lv == 1) PublicMethod::updateTask(to.user, to.database, TaskCode::generalOfStar, {.star = hero->star});
}

void gunskillUp(const PushTarget& to, const msg::ResGunSkill& upgrade) {
    if (Hero* hero = to.user.findHero(upgrade.heroIndex)) {
        for (SkillLevel& skill : hero->skills) {
            if (skill.skillID == upgrade.skillId) skill.skillLv = upgrade.skillLv;
        }
    }
    // The carnival is updated even when the general or the skill was not found above.
    PublicMethod::updateCarnivalTask(to.user, to.database, to.files, db::CarnivalType::skillUpgrades);
}

void skillPoints(const PushTarget& to, const msg::SendSkillPoint& points) {
    to.user.skillPointNum = points.skillPointNum;
    to.user.nextTime = points.nextTime;
}

void teamInfo(const PushTarget& to, const msg::SquadInfo& info) {
    // Seats count from 1, so seat 1 takes the first entry sent. Each seat is overwritten, whatever
    // it held.
    for (const Seat seat : kSeats) to.user.teams[seat] = nth(info.sData, static_cast<int>(seat)).dwIndex;
}

// Puts the items in the bag and works out whether the push was a pure gain or also touched items
// already held. Three new items count 3 for the mission. Two new ones and one known leave gained
// at 2 but allNew false, so the mission gets nothing and only the carnival is updated.
void addItems(const PushTarget& to, const std::vector<msg::EquipInfo::Item>& items) {
    int gained = 0;
    bool allNew = true;
    for (const auto& sent : items) {
        const db::Equip* row = to.database.equip.findById(sent.id);
        // An item without a row counts neither as gained nor as known.
        if (!row) continue;
        const EquipItem item{sent.index, sent.id, row->code, sent.lv, sent.exp, sent.intensifyLv, sent.intensifyExp};
        const bool isNew = PublicMethod::putEquip(to.user, to.database, item);
        gained += isNew;
        allNew &= isNew;
    }
    // A push that only refreshes known items moves neither the missions nor the carnival.
    if (gained == 0) return;
    if (allNew) PublicMethod::updateTask(to.user, to.database, TaskCode::itemsGained, {.equip = gained});
    PublicMethod::updateCarnivalTask(to.user, to.database, to.files, db::CarnivalType::equipment);
}

void equipInfo(const PushTarget& to, const msg::EquipInfo& info) {
    if (info.handleType == msg::EquipInfo::Change::add) addItems(to, info.sData);
    // An addition is finished by now, and any other change that is not a removal has nothing to do
    // below.
    if (info.handleType != msg::EquipInfo::Change::remove) return;
    // The wear table follows in its own push.
    for (const auto& sent : info.sData) {
        const auto first = std::ranges::find(to.user.gunEquip, sent.index, &EquipItem::index);
        // An index that the bag does not hold is passed over; erasing at the end of the list would
        // be undefined.
        if (first != to.user.gunEquip.end()) to.user.gunEquip.erase(first);
    }
}

/// The advanced item takes its new row and keeps its intensify; an index the record lacks comes in as a new item.
void itemAdvanced(const PushTarget& to, const msg::EquipUpgradeResult& result) {
    const auto& sent = result.sEquipData;
    const db::Equip* row = to.database.equip.findById(sent.id);
    if (!row) return;
    if (EquipItem* item = to.user.findItem(sent.index)) {
        item->equipId = sent.id;
        item->equipCode = row->code;
        item->equipLv = sent.lv;
        item->currExp = sent.exp;
    } else {
        // The two intensify fields are not given, so they take their defaults.
        to.user.gunEquip.push_back({sent.index, sent.id, row->code, sent.lv, sent.exp});
    }
    // The star is read from the new row, and the mission is updated on both paths above. The
    // advance as such is counted apart from this, by the handler of the same name for the
    // acknowledged request.
    PublicMethod::updateTask(to.user, to.database, TaskCode::itemOfStar, {.star = row->star});
}

void itemInfo(const PushTarget& to, const msg::ItemInfo& info) {
    using Change = msg::ItemInfo::Change;
    // Without this, materials missing from the new list would stay in the bag, since the loop
    // below only adds what was sent.
    if (info.handleType == Change::replace) to.user.material.clear();
    for (const GoodsCount& goods : info.sData) {
        if (info.handleType == Change::consume) {
            PublicMethod::consumeMaterial(to.user, goods.id, goods.goodNum);
        } else if (info.handleType == Change::add || info.handleType == Change::replace) {
            PublicMethod::addMaterial(to.user, to.database, goods.id, goods.goodNum);
        }
    }
}

void equipWear(const PushTarget& to, const msg::EquipWear& wear) {
    // The wear table is rebuilt whole, so a general left out of the push wears nothing afterwards.
    to.user.equip.clear();
    to.user.shortWear.clear();
    for (const msg::ReceivedWear& entry : wear.sData) {
        WornItems& slots = to.user.equip[entry.heroIndex];
        // If a general comes twice, this keeps the first entry's items from showing through a
        // shorter second one.
        slots = {};
        // The smaller size bounds the copy on both sides: a list that is too long is cut off. Were
        // there six slots and four indexes sent, the first four would be filled, the rest left at
        // their default and the general noted in shortWear.
        const std::size_t given = std::min(entry.equipIndex.size(), slots.size());
        std::copy_n(entry.equipIndex.begin(), given, slots.begin());
        if (given < slots.size()) to.user.shortWear.push_back(entry.heroIndex);
    }
}

void equipForge(const PushTarget& to, const msg::EquipForge& forges) {
    to.user.forgeEquip = {};
    for (const auto& entry : forges.item) {
        // findNth gives null for a type outside the table, and that entry is skipped. Types not
        // sent stay at the default set above.
        if (int* count = findNth(to.user.forgeEquip, entry.equipType)) *count = entry.forgeCount;
    }
}

void freeDraws(const PushTarget& to, const msg::EquipFreeExtractCount& info) {
    // Both parts must be there: a message with only one of them changes neither the count nor the
    // times.
    if (!info.freeCount || !info.freeDraw) return;
    to.user.freeCount = *info.freeCount;
    to.user.remainingTime.clear();
    for (const auto& offer : *info.freeDraw) to.user.remainingTime[offer.index] = offer.freeTime;
}

void freeForges(const PushTarget& to, const msg::SendFreeEquipForgeCounts& info) {
    to.user.counts = info.counts;
    to.user.FreeForgeEquip.clear();
    for (const auto& forge : info.FreeForge) to.user.FreeForgeEquip[forge.type] = forge.time;
}

void freeGambles(const PushTarget& to, const msg::FreeGambleList& list) {
    to.user.freeGamble.clear();
    for (const auto& entry : list.sData) {
        // An ID sent twice is kept once, at the place where it first came.
        if (std::ranges::find(to.user.freeGamble, entry.dwID) == to.user.freeGamble.end())
            to.user.freeGamble.push_back(entry.dwID);
    }
}

void drawn(const PushTarget& to, const msg::DrawEquipResult& draw) {
    // One draw of ten items counts as 10 if the result gives that as its itemNum.
    PublicMethod::updateTask(to.user, to.database, TaskCode::draw, {.num = draw.itemNum});
}

/// The k-th lock belongs to the k-th unit sent.
UnitLocks locksInOrder(const msg::MotherData& ship) {
    UnitLocks locks;
    // The loop ends with the shorter of the two lists: surplus units are ignored, and a station
    // without a unit keeps its default lock. The match is by place in the list, whereas motherInfo
    // finds the part by the unit's Id.
    for (std::size_t k = 0; k < ship.sData.size() && k < kStations.size(); ++k)
        locks[kStations[k]] = ship.sData[k].lock;
    return locks;
}

/// Sets the units sent and leaves the levels of the others. Every remould list is padded for the active ship's type,
/// whichever ship it belongs to.
void motherInfo(const PushTarget& to, const msg::MotherInfo& info) {
    User& user = to.user;
    // The locks are cleared for all ships, but the bases are not: a ship left out of the push
    // keeps its parts.
    user.position.clear();
    user.currBase = info.activateMotherCode;
    for (const msg::MotherData& ship : info.motherData) {
        user.position[ship.motherCode] = locksInOrder(ship);
        MotherBase& base = user.bases[ship.motherCode];
        // Remould lists are emptied for every part, including those not sent, whose level and
        // experience stay.
        for (const PartKind kind : kPartKinds) base[kind].remould.clear();
        for (const msg::MotherUnit& unit : ship.sData) {
            const std::optional<PartKind> kind = PublicMethod::partAt(unit.Id);
            if (!kind) continue;
            MotherPart& part = base[*kind];
            part.lv = unit.lv;
            part.exp = unit.exp;
            // This part takes only its level and experience: its remould list stays empty and no
            // part mission is updated for it.
            if (*kind == PartKind::sparta) continue;
            const Station station = stationOf(*kind);
            part.remould = PublicMethod::remouldList(
                unit, PublicMethod::findRemould(to.database, info.activateMotherCode, station));
            PublicMethod::updatePartTask(user, to.database, *kind, part.lv);
        }
    }
}

/// The unit of a base that a remould answer names, or none when the record has no such base or unit.
MotherPart* remouldedUnit(User& user, const std::string& motherCode, int positionId) {
    // A plain lookup is used because indexing the map would create an empty base for an unknown
    // code.
    const auto base = user.bases.find(motherCode);
    const std::optional<PartKind> kind = PublicMethod::partAt(Station{positionId});
    if (base == user.bases.end() || !kind) return nullptr;
    // The pointer leads into user.bases, so it holds only while that base stays in the map; both
    // callers use it at once.
    return &base->second[*kind];
}

// The server changes its record quietly on these two answers: the client's copy takes them itself.
void variantBought(const PushTarget& to, const msg::MotherRemakeResult& result) {
    if (MotherPart* unit = remouldedUnit(to.user, result.motherCode, result.positionId))
        PublicMethod::addVariant(*unit, result.partId);
}

void variantActivated(const PushTarget& to, const msg::ActivateMotherPartResult& result) {
    // As with a purchase, an answer for a base or unit that is not found changes nothing.
    if (MotherPart* unit = remouldedUnit(to.user, result.motherCode, result.positionId))
        PublicMethod::activateVariant(*unit, result.partId);
}

}  // namespace

void applyPossessionPush(const PushTarget& target, const Message& message) {
    // The itemAdvanced listed here takes EquipUpgradeResult. Its namesake in AnswerHandlers.cpp is
    // a separate function, as both sit in unnamed namespaces.
    dispatchPush(target, message, heroInfo, resHeroUpgrade, gunskillUp, skillPoints, teamInfo, equipInfo, itemAdvanced,
                 itemInfo, equipWear, equipForge, freeDraws, drawn, freeForges, freeGambles, motherInfo, variantBought,
                 variantActivated);
}

}  // namespace ms
