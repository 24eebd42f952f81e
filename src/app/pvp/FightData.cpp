#include "app/pvp/FightData.h"

#include "app/db/GunRows.h"
#include "app/rules/Loadouts.h"
#include "app/rules/Snapshots.h"

namespace ms::pvp {

msg::PvpFightInfo fightInfoOf(const User& user, const Database& database) {
    msg::PvpFightInfo info{.playerId = user.userID,
                           .playerName = user.name,
                           .pic = user.pic,
                           .power = user.power,
                           .defense = user.defense,
                           .score = user.score,
                           .talent = user.talent,
                           .motherData = PublicMethod::motherDataOf(user.currBase, user.base(), user.locks())};
    const Loadout side = PublicMethod::makeLoadout(user);
    for (const auto& general : side.teams) {
        msg::LiveGeneral& seat = info.sData.emplace_back();
        if (!general) continue;
        seat = {database.guns.at(general->id).id, general->lv,    general->star, general->gradeIndex,
                general->activeSkillID,           general->skills};
        info.sEquip.push_back({seat.heroId, general->equip});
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
    for (const msg::LiveWear& wear : info.sEquip) equipment[wear.heroId] = wear.sData;

    std::set<std::string> seated;
    for (std::size_t i = 0; i < kSeats.size() && i < info.sData.size(); ++i) {
        const msg::LiveGeneral& sent = info.sData[i];
        const db::Gun* row = sent.heroId == 0 ? nullptr : database.guns.findById(sent.heroId);
        if (!row || !seated.insert(row->code).second) continue;
        side.teams[kSeats[i]] = Fighter{.id = row->code,
                                        .lv = sent.lv,
                                        .star = sent.star,
                                        .gradeIndex = sent.gradeIndex,
                                        .activeSkillID = sent.activeSkillID,
                                        .skills = sent.heroSkills,
                                        .equip = equipment[sent.heroId]};
    }
    // The score is not the opponent's to tell.
    return {info.playerId, info.playerName, info.pic, 0, std::move(side)};
}

}  // namespace ms::pvp
