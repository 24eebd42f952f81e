// Generals' skills and the shared pool of skill points, which refills by itself over time or at once for diamonds.

#include <algorithm>
#include <cmath>

#include "app/db/PlayerRows.h"
#include "app/db/SkillRows.h"
#include "app/net/messages/Generals.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Numbers.h"
#include "app/rules/TeamPower.h"
#include "engine/base/OneBased.h"
#include "server/Hooks.h"
#include "server/StatePushes.h"
#include "server/features/CarnivalCount.h"

namespace ms::server {
namespace {

struct SkillPointClock {
    static constexpr auto kName = "skillPoints";
    /// When `nextTime` was last brought up to date.
    double counted = 0;
    MS_FIELDS(counted)
};

int pointPeriod(const Database& database) {
    return database.globle->skillPointsRecovery * 60;
}

/// The countdown is kept in whole seconds; the part of a second left over waits for the next catch-up.
void regenerate(Request& request) {
    User& user = request.user();
    const Database& database = request.db();
    auto& clock = request.state<SkillPointClock>();
    const int cap = database.globle->skillPoints;
    // A full pool, or one that was never counted, starts a whole period from now.
    if (user.skillPointNum >= cap || clock.counted == 0) {
        clock.counted = request.now();
        if (user.skillPointNum >= cap || user.nextTime <= 0) user.nextTime = pointPeriod(database);
        return;
    }
    // The client counts the same way while its panel is open, and hears the figures whenever the panel opens.
    request.quietly([&](User& player) {
        const double whole = std::floor(request.now() - clock.counted);
        player.nextTime -= cappedInt(whole);
        while (player.nextTime <= 0 && player.skillPointNum < cap) {
            ++player.skillPointNum;
            player.nextTime += pointPeriod(database);
        }
        // A pool that has just filled waits a whole period, as a full one does at the next catch-up.
        if (player.skillPointNum >= cap) player.nextTime = pointPeriod(database);
        player.nextTime = std::min(player.nextTime, pointPeriod(database));
    });
    clock.counted += std::floor(request.now() - clock.counted);
}

/// The panel counts down from what it is told as it opens.
void openSkills(Request& request, const msg::OpenSkillInterface&) {
    request.reply(skillPoints(request.user()));
}

void raiseSkill(Request& request, const msg::GunSkillUp& order) {
    User& user = request.user();
    Hero& hero = found(user.findHero(order.heroIndex), FailType::HERO_INDEX_NOT_EXIST);
    const auto skill = std::ranges::find(hero.skills, order.skillId, &SkillLevel::skillID);
    require(skill != hero.skills.end(), FailType::SKILL_ID_NOT_FOUND_IN_DB);
    const db::GunSkill& row = found(request.db().gunSkill.find(order.skillId), FailType::SKILL_ID_NOT_FOUND_IN_CONFIG);
    require(skill->skillLv > 0, FailType::SKILL_NOT_UNLOCK);
    require(skill->skillLv < std::ssize(row.star), FailType::SKILL_LV_IS_MAX);
    require(nth(row.star, skill->skillLv + 1) <= hero.gradeIndex, FailType::SKILL_UPGRADE_STAR_LESS);
    const int points = nearestNth(row.lvPiece, skill->skillLv);
    require(points <= user.skillPointNum, "技能点不足");
    request.pay(Reward::gold(nearestNth(row.lvCost, skill->skillLv)));
    user.skillPointNum -= points;
    ++skill->skillLv;
    PublicMethod::updateTask(user, request.db(), TaskCode::skillUpgrade);
    countCarnivalDeed(request, db::CarnivalType::skillUpgrades);
    PublicMethod::updateStrength(user, request.db());
}

void refillPoints(Request& request, const msg::ActiveSkill&) {
    User& user = request.user();
    require(PublicMethod::missingSkillPoints(user, request.db()) > 0, "技能点已满");
    request.pay(Reward::diamond(PublicMethod::skillRefillPrice(user, request.db())));
    user.skillPointNum = request.db().globle->skillPoints;
    user.nextTime = pointPeriod(request.db());
}

const Registration registration("skills", [](Hooks& hooks) {
    hooks.onCatchUp(regenerate);
    hooks.on(openSkills);
    hooks.on(raiseSkill);
    hooks.on(refillPoints);
});

}  // namespace
}  // namespace ms::server
