/*
 * Puts a stage's star conditions into words for the player and picks the kill counter that a
 * condition reads. A condition is a variant: `getStarConditions` visits it with a `Describe` that
 * carries the tables and the friendly group count, and gets back the text with its progress base.
 * `killCounterOf` looks in the same variant for the two alternatives that count a kind of kill.
 * `getMonsterNum` works out the friendly group count from the stage's script.
 */
#include "app/rules/StarConditions.h"

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageScript.h"

namespace ms::PublicMethod {
namespace {

constexpr int kFull = 100;

std::string minutesAndSeconds(double seconds) {
    // The fraction is cut off, not rounded: 95.7 seconds become 95 and show as 01:35.
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

struct Describe {
    const Database& database;
    int friendlyGroups;

    StarText operator()(db::star::Pass) const { return {"存活"}; }
    StarText operator()(db::star::Kills kills) const { return {fmt::format("歼灭天祸{}", kills.count)}; }
    StarText operator()(db::star::DefeatBoss) const { return {"打败boss"}; }
    StarText operator()(db::star::RecommendedTeam) const { return {"推荐队伍"}; }

    StarText operator()(db::star::ProtectFriends protect) const {
        // With 5 friendly groups and `losses` at 2, the number shown is 5 - 2 + 1 = 4.
        return {fmt::format("保护友军{}", friendlyGroups - protect.losses + 1), kFull};
    }

    StarText operator()(const db::star::ProtectGeneral& protect) const {
        const auto* general = database.gunsRes.find(protect.resCode);
        return {"保护" + (general ? general->name : "")};
    }

    StarText operator()(db::star::Survive survive) const {
        return {"存活" + minutesAndSeconds(survive.seconds), kFull};
    }

    StarText operator()(db::star::ClearInTime clear) const {
        return {"限时" + minutesAndSeconds(clear.seconds), kFull};
    }

    StarText operator()(db::star::ElementKills kills) const {
        if (kills.killId == db::kKillByCold) return {fmt::format("冻杀天祸{}", kills.count)};
        if (kills.killId == db::kKillByFire) return {fmt::format("焰杀天祸{}", kills.count)};
        // A kill id other than cold or fire gets the bomb wording.
        return {fmt::format("炸弹杀怪{}", kills.count)};
    }

    StarText operator()(db::star::GeneralKills kills) const {
        return {getStarDes(database, kills.generalType, kills.count)};
    }
};

}  // namespace

StarText getStarConditions(const Database& database, const db::StarCondition& condition, int friendlyGroups) {
    // The visit needs an overload for each alternative, so a new kind of condition must get its
    // own in `Describe`.
    return std::visit(Describe{database, friendlyGroups}, condition);
}

std::optional<KillCounter> killCounterOf(const db::StarCondition& condition) {
    if (const auto* kills = std::get_if<db::star::ElementKills>(&condition)) {
        return KillCounter{KillTable::container, kills->killId};
    }
    if (const auto* kills = std::get_if<db::star::GeneralKills>(&condition)) {
        return KillCounter{KillTable::generals, kills->generalType};
    }
    return std::nullopt;
}

std::string getStarDes(const Database& database, int generalType, std::optional<int> count) {
    const auto row = std::ranges::find(database.starDescription, generalType, &db::StarDescription::id);
    // A type without a row gives an empty description, which leaves the count alone as the text.
    const std::string text = row == database.starDescription.end() ? "" : row->des;
    return count ? text + std::to_string(*count) : text;
}

int getMonsterNum(const Database& database, const db::StageBase& stage) {
    int groups = 0;
    for (const db::Wave& wave : database.script(stage.worldcode)) {
        for (const db::MonsterGroup& group : wave.monsterGroup) {
            const db::Monster* monster = database.monsters.find(group.monster);
            if (!monster) break;
            // Adds one for the group, whatever number of monsters it stands for.
            if (monster->isFriendly()) ++groups;
        }
    }
    return groups;
}

}  // namespace ms::PublicMethod
