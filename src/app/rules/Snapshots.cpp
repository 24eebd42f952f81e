/*
 * Turns a player's mothership and lineup into messages and rebuilds a battle side from them.
 * snapshotOf packs a user through motherDataOf and makeLoadout; opponentOf unpacks the result
 * through baseOf, locksOf and seatSentGenerals, and facedBy then adapts that side to the player
 * who fights it. Messages name generals by row id where the game's own structures use codes, so
 * both directions go through the gun table. What the receiver can look up in its own tables, such
 * as the empty remould entries, is not sent.
 */
#include "app/rules/Snapshots.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ShipRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/Loadouts.h"
#include "app/rules/TalentCommFun.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {

namespace {

/// The talents an opponent's side takes from the player who faces him, not from his own list.
constexpr std::array kFacingPlayersTalents{Talent::controlBonus, Talent::equipType1, Talent::equipType2,
                                           Talent::equipType3,   Talent::equipType4, Talent::equipType5,
                                           Talent::seatBonus};

}  // namespace

std::optional<PartKind> partAt(int station) {
    // Searching through stationOf keeps this the exact inverse of that mapping, with nothing to
    // update here when a part is added.
    for (const PartKind part : kPartKinds) {
        if (static_cast<int>(stationOf(part)) == station) return part;
    }
    return std::nullopt;
}

std::vector<Remould> remouldList(const msg::MotherUnit& unit, const db::ShipRemould* row) {
    std::vector<Remould> variants;
    // The entry whose id equals partId is marked as the one in use; if partId is not among the
    // owned ids, none is marked.
    for (const int owned : unit.parts) variants.push_back({.hpindex = owned, .Isremould = owned == unit.partId});
    // The list only grows: 2 owned variants of a row with 4 get 2 empty entries, which addVariant
    // can fill later, while a list longer than the row keeps all its entries.
    if (row && variants.size() < row->res.size()) variants.resize(row->res.size());
    return variants;
}

const db::ShipRemould* findRemould(const Database& database, std::string_view motherCode, Station station) {
    const db::MotherShip* ship = database.motherShip.find(motherCode);
    for (const db::ShipRemould& row : database.shipRemould) {
        // Rows are keyed by the ship's type, not by its code, so an unknown code matches no row
        // and the result is null.
        if (ship && row.ship == ship->type && row.part == station) return &row;
    }
    return nullptr;
}

msg::MotherData motherDataOf(const std::string& motherCode, const MotherBase& base, const UnitLocks& locks) {
    msg::MotherData data{.motherCode = motherCode};
    for (const Station station : kStations) {
        // Every station gets an entry, so the lock of a station without a part travels too; its
        // level, exp and variants keep their defaults.
        msg::MotherUnit& unit = data.sData.emplace_back();
        unit.Id = static_cast<int>(station);
        unit.lock = locks[station];
        const std::optional<PartKind> kind = partAt(unit.Id);
        if (!kind) continue;

        const MotherPart& part = base[*kind];
        unit.lv = part.lv;
        unit.exp = part.exp;
        unit.partId = part.activeVariant();
        for (const Remould& variant : part.remould) {
            // An hpindex of 0 marks an empty entry; remouldList puts these back on the other side.
            if (variant.hpindex != 0) unit.parts.push_back(variant.hpindex);
        }
    }
    return data;
}

MotherBase baseOf(const Database& database, const msg::MotherData& data) {
    MotherBase base;
    for (const msg::MotherUnit& unit : data.sData) {
        const std::optional<PartKind> kind = partAt(unit.Id);
        if (!kind) continue;
        // This replaces the whole part, its remould list included, so the list has to be filled
        // afterwards.
        base[*kind] = {.lv = unit.lv, .exp = unit.exp};
        // The Sparta part has no remould row, so its list is left at the default.
        if (kind == PartKind::sparta) continue;
        base[*kind].remould = remouldList(unit, findRemould(database, data.motherCode, stationOf(*kind)));
    }
    return base;
}

UnitLocks locksOf(const msg::MotherData& data) {
    UnitLocks locks;
    for (const msg::MotherUnit& unit : data.sData) {
        // This relies on a station's number being its 1-based place in kStations, as motherDataOf
        // writes the number itself. Numbers outside the list are ignored.
        if (const Station* station = findNth(kStations, unit.Id)) locks[*station] = unit.lock;
    }
    return locks;
}

msg::PlayerSnapshot snapshotOf(const User& user, const Database& database) {
    msg::PlayerSnapshot snapshot{.playerId = user.userID,
                                 .playerName = user.name,
                                 .pic = user.pic,
                                 .power = user.power,
                                 .defense = user.defense,
                                 .score = user.score,
                                 .talent = user.talent,
                                 .motherData = motherDataOf(user.currBase, user.base(), user.locks())};
    const Loadout side = makeLoadout(user);
    for (const auto& general : side.teams) {
        auto& seat = snapshot.sData.emplace_back();
        // The default entry stays in the list for an empty seat, so the generals after it keep
        // their places.
        if (!general) continue;
        const int heroId = database.guns.at(general->id).id;
        seat = {heroId, general->lv, general->star, general->gradeIndex, general->skills};
        // Equipment travels in a list of its own that skips empty seats, so it must be matched by
        // hero id and not by index.
        snapshot.heroEquipWear.push_back({heroId, general->equip});
    }
    return snapshot;
}

Opponent opponentOf(const Database& database, const msg::PlayerSnapshot& snapshot) {
    Loadout side{.code = snapshot.motherData.motherCode,
                 .base = baseOf(database, snapshot.motherData),
                 .position = locksOf(snapshot.motherData),
                 .talent = snapshot.talent,
                 .power = snapshot.power,
                 .defense = snapshot.defense};
    seatSentGenerals(database, snapshot.sData, side, [&](const auto& sent, const db::Gun& row) {
        Fighter fighter{
            .id = row.code, .lv = sent.lv, .star = sent.star, .gradeIndex = sent.gradeIndex, .skills = sent.heroSkills};
        for (const auto& wear : snapshot.heroEquipWear) {
            // The search runs to the end, so the last entry for a hero wins; a hero without one
            // keeps the default equipment.
            if (wear.heroId == sent.heroId) fighter.equip = wear.pvpEquipWear;
        }
        return fighter;
    });
    return {snapshot.playerId, snapshot.playerName, snapshot.pic, snapshot.score, std::move(side)};
}

Loadout facedBy(const User& player, const Database& database, Loadout opponent) {
    for (const Talent talent : kFacingPlayersTalents) {
        const db::TalentRow* row = TalentCommFun::getTalentInfo(database, talent);
        if (!row) continue;
        // The opponent's level goes even if the player lacks the talent. If the opponent has level
        // 5 and the player level 3, 3 remains; if the player has none, the talent is gone.
        std::erase_if(opponent.talent, [&](const TalentLevel& entry) { return entry.id == row->id; });
        if (const TalentLevel* own = TalentCommFun::judgeIsExist(database, player.talent, talent))
            opponent.talent.push_back(*own);
    }
    for (auto& general : opponent.teams) {
        const db::Gun* row = general ? database.guns.find(general->id) : nullptr;
        // `seated` is worked out from the player's own heroes, not the opponent's. A general
        // without a row here keeps the value he came with.
        if (row) general->seated = getHeroStar(player, database, *row);
    }
    return opponent;
}

std::vector<TeamMember> teamMembersOf(const User& user, const Database& database) {
    std::vector<TeamMember> members;
    for (const Seat seat : kSeats) {
        // An empty seat still adds a default member, so a member's index matches its seat's place
        // in kSeats.
        TeamMember& member = members.emplace_back();
        const Hero* hero = user.heroAt(seat);
        if (hero) member = {database.guns.at(hero->id).id, hero->lv, hero->star, hero->gradeIndex};
    }
    return members;
}

}  // namespace ms::PublicMethod
