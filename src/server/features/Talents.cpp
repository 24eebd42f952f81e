// Talent points: learning one at a time, and taking them all back for diamonds.

#include <algorithm>

#include "app/db/SkillRows.h"
#include "app/net/messages/Talents.h"
#include "app/rules/TalentLearning.h"
#include "app/rules/TeamPower.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

FailType refusalOf(PublicMethod::TalentBlock block) {
    using enum PublicMethod::TalentBlock;
    switch (block) {
        case level: return FailType::ADD_TALENT_PLAYER_LV_NOT_PASS;
        case prerequisite: return FailType::ADD_TALENT_PREV_TSLENT_LV_NOT_PASS;
        case capped: return FailType::ADD_TALENT_POINTS_IS_MAX;
        case noPoints: return FailType::SYSTEM_ERROR;
        case none: break;
    }
    return FailType::OK;
}

/// The client takes the point off when it is acknowledged, so the change is not pushed ahead of that.
void learn(Request& request, const msg::AddTalent& order) {
    const auto row = std::ranges::find(request.db().talent, order.id, &db::TalentRow::id);
    require(row != request.db().talent.end(), FailType::TALENT_ID_NOT_FOUND_IN_CONFIG);
    // A talent with no prerequisite passes at once. One that names a prerequisite must have it
    // found in the tables before talentBlock judges the player.
    const bool knownFirst = !row->preTalent || PublicMethod::prerequisiteOf(request.db(), *row);
    require(knownFirst, FailType::ADD_TALENT_PREV_TSLENT_NOT_FOUND);
    const PublicMethod::TalentBlock block = PublicMethod::talentBlock(request.user(), *row);
    require(block == PublicMethod::TalentBlock::none, refusalOf(block));

    // The new total is fixed here, so the stored entry and the reply carry the same number: if the
    // player has 2 points in the talent, both say 3.
    const int points = PublicMethod::talentPoints(request.user().talent, order.id) + 1;
    request.quietly([&](User& user) {
        const auto entry = std::ranges::find(user.talent, order.id, &TalentLevel::id);
        // A talent gets its entry with its first point; later points overwrite the total in place,
        // so no id is listed twice.
        if (entry == user.talent.end()) {
            user.talent.push_back({order.id, points});
        } else {
            entry->num = points;
        }
        --user.currTalent;
    });
    request.reply(msg::AddTalentResult{order.id, points});
    PublicMethod::updateStrength(request.user(), request.db());
}

// Refuses a player with nothing spent, so that nobody pays for an empty reset. The price is asked
// while the talents still stand, before they are cleared.
void reset(Request& request, const msg::ResetTalent&) {
    require(PublicMethod::spentTalentPoints(request.user()) > 0, FailType::SYSTEM_ERROR);
    request.pay(Reward::diamond(PublicMethod::talentResetPrice(request.user())));
    User& user = request.user();
    user.talent.clear();
    // Set to the full sum, not added to: with 10 points in all and 3 free, the pool goes back to
    // 10.
    user.currTalent = user.sumTalent;
    PublicMethod::updateStrength(user, request.db());
}

const Registration registration("talents", [](Hooks& hooks) {
    hooks.on(learn);
    hooks.on(reset);
});

}  // namespace
}  // namespace ms::server
