/*
 * Converts a player's side of a match to its network form and back. fightInfoOf gathers the
 * mothership, the seated generals and their equipment from the user's record; opponentOf rebuilds
 * a Loadout from the same message and fills its seats through seatSentGenerals. Equipment travels
 * apart from the generals, and heroId joins the two again.
 */
#include "app/pvp/FightData.h"

#include "app/db/GunRows.h"
#include "app/rules/Loadouts.h"
#include "app/rules/Snapshots.h"

namespace ms::pvp {
namespace {

/// Every variant slot of a unit travels, an empty one as 0, so that the opponent's copy has as many as ours.
msg::MotherData motherDataOf(const User& user) {
    const MotherBase base = user.base();
    msg::MotherData data = PublicMethod::motherDataOf(user.currBase, base, user.locks());
    for (const PartKind kind : kPartKinds) {
        for (msg::MotherUnit& unit : data.sData) {
            if (unit.Id != static_cast<int>(stationOf(kind))) continue;
            // Cleared first, so the slots replace whatever the shared conversion put there.
            // Variants with hpindex 3, 0 and 5 give exactly those three parts, in slot order.
            unit.parts.clear();
            for (const Remould& variant : base[kind].remould) unit.parts.push_back(variant.hpindex);
        }
    }
    return data;
}

}  // namespace

msg::PvpFightInfo fightInfoOf(const User& user, const Database& database) {
    msg::PvpFightInfo info{.playerId = user.userID,
                           .playerName = user.name,
                           .pic = user.pic,
                           .power = user.power,
                           .defense = user.defense,
                           .score = user.score,
                           .talent = user.talent,
                           .motherData = motherDataOf(user)};
    const Loadout side = PublicMethod::makeLoadout(user);
    for (const Seat seat : kSeats) {
        // Added before the seat is tested, so an empty seat still sends a default entry and the
        // list keeps one entry per seat.
        msg::LiveGeneral& sent = info.sData.emplace_back();
        const auto& general = side.teams[seat];
        if (!general) continue;
        // The row's numeric id is sent, while this side keys generals by code; opponentOf goes
        // back from the row to the code.
        sent = {database.guns.at(general->id).id, general->lv,    general->star, general->gradeIndex,
                general->activeSkillID,           general->skills};
        // An item's `lv` is its level position, equipment and intensify levels together: the opponent reads the
        // stat lists there, as this side does.
        if (user.equip.contains(user.teams[seat])) info.sEquip.push_back({sent.heroId, general->equip});
    }
    return info;
}

Opponent opponentOf(const Database& database, const msg::PvpFightInfo& info) {
    Loadout side{.code = info.motherData.motherCode,
                 .base = PublicMethod::baseOf(database, info.motherData),
                 .position = PublicMethod::locksOf(info.motherData),
                 .talent = info.talent,
                 .power = info.power,
                 .defense = info.defense};
    std::map<int, std::vector<WornItem>> equipment;
    // Should a heroId come twice, the later list replaces the earlier.
    for (const msg::LiveWear& wear : info.sEquip) equipment[wear.heroId] = wear.sData;

    PublicMethod::seatSentGenerals(database, info.sData, side, [&](const msg::LiveGeneral& sent, const db::Gun& row) {
        return Fighter{.id = row.code,
                       .lv = sent.lv,
                       .star = sent.star,
                       .gradeIndex = sent.gradeIndex,
                       .activeSkillID = sent.activeSkillID,
                       .skills = sent.heroSkills,
                       .equip = equipment[sent.heroId]};
    });
    // The score is not the opponent's to tell.
    return {info.playerId, info.playerName, info.pic, 0, std::move(side)};
}

}  // namespace ms::pvp
