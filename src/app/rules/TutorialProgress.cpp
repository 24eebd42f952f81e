#include "app/rules/TutorialProgress.h"

#include "app/db/TextRows.h"
#include "engine/base/OneBased.h"

namespace ms::PublicMethod {
namespace {

constexpr int kFirstStep = 1;

std::optional<int> stepAfter(const db::NewbieStep& step) {
    return step.next == 0 ? std::nullopt : std::optional(step.next);
}

}  // namespace

const db::NewbieStep* findNewbieStep(const Database& database, int code) {
    return findNth(database.newbieCfg, code);
}

void checkNewbie(User& user, const Database& database) {
    if (user.Newbie_Count == 0) {
        user.newbie = kFirstStep;
        return;
    }
    const db::NewbieStep* saved = findNewbieStep(database, user.Newbie_Count);
    user.newbie = saved ? stepAfter(*saved) : std::nullopt;
    judgeNewbieComplete(user, database);
}

void judgeNewbieComplete(User& user, const Database& database) {
    // Bounded, so that steps which lead back to each other cannot hang the game.
    for (std::size_t passed = 0; user.newbie && passed < database.newbieCfg.size(); ++passed) {
        const db::NewbieStep* step = findNewbieStep(database, *user.newbie);
        if (!step || step->trigger_Scene == "Main") return;
        if (step->trigger_Conditions && !isMeetCondition(user, *step)) return;
        user.newbie = stepAfter(*step);
    }
}

bool isMeetCondition(const User& user, const db::NewbieStep& step) {
    if (!step.trigger_Conditions) return false;
    const auto record = user.task.find(step.trigger_Conditions->stageId);
    return record != user.task.end() && record->second.cleared();
}

}  // namespace ms::PublicMethod
