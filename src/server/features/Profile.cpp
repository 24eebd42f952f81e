// What the core keeps of every player: the daily counters, the progress that the client reports, and the gated
// features.

#include "app/db/PlayerRows.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/PlayerState.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/TeamPower.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

constexpr int kSideTutorials = 5;

void resetDailyCounters(Request& request) {
    User& user = request.user();
    ++user.accumulDay;
    user.dayEnergy = user.dayDekaronReset = 0;
    user.dayBuyDoubleNum = user.dayBuyResurgence = user.dayBuyCollide = 0;
    for (auto* stages : {&user.task, &user.eliteTask}) {
        for (auto& [id, stage] : *stages) {
            stage.sweepCounts = stage.buyCounts = 0;
        }
    }
}

// The client does not wait for its reports, and a screen that waits for something else would take their
// acknowledgement for its own.

void passFirstBattle(Request& request, const msg::PassNewscene& report) {
    request.quietly([&](User& user) { user.initialTask |= report.initialTask == 1; });
    request.withoutAck();
}

void saveTutorialStep(Request& request, const msg::NoobProgress& report) {
    request.quietly([&](User& user) { user.Newbie_Count = report.newbieID; });
    request.withoutAck();
}

void saveSideTutorial(Request& request, const msg::RecvSetProgressStatus& report) {
    const auto [mark, value] = report.sData;
    require(mark >= 1 && mark <= kSideTutorials, FailType::SYSTEM_ERROR);
    request.user().trigger[mark] = value;
    request.withoutAck();
}

void skipStory(Request& request, const msg::SkipPlot& report) {
    request.quietly([&](User& user) { user.isDrama = report.dramaComper == 1; });
    request.withoutAck();
}

/// The reported figures are not trusted: rankings and opponents see what the rules give.
void saveStrength(Request& request, const msg::SavePowerDefense&) {
    PublicMethod::updateStrength(request.user(), request.db());
    request.withoutAck();
}

void enterFunction(Request& request, const msg::ReqIsEnterFunction& report) {
    request.withoutAck();
    if (!PublicMethod::functionCondition(request.db(), Feature{report.funcType})) return;
    request.quietly([&](User& user) { user.functionOpen[report.funcType].isEnter = true; });
}

void unlockFunction(Request& request, const msg::UseDiamondUnlokcFunction& order) {
    const Feature feature{order.funcType};
    const auto& row = found(PublicMethod::functionCondition(request.db(), feature), FailType::DIAMOND_UNLOCK_FUNCTION);
    require(request.db().openToBuy->openState, FailType::DIAMOND_UNLOCK_FUNCTION);
    if (!PublicMethod::isAvailable(request.user(), request.db(), feature)) request.pay(Reward::diamond(row.diamond));
    request.quietly([&](User& user) { user.functionOpen[row.type].state = true; });
    request.reply(msg::UseDiamondUnlokcFunctionResult{row.type});
    request.withoutAck();
}

/// The client goes on into a feature that it has bought only when it already holds a record of it.
void listFunctions(Request& request) {
    for (const db::OpenFunctionCond& row : request.db().openFunctionCond) {
        request.user().functionOpen.try_emplace(row.type);
    }
}

const Registration registration("profile", [](Hooks& hooks) {
    hooks.onNewDay(resetDailyCounters);
    hooks.onLogin(listFunctions);
    hooks.on(passFirstBattle);
    hooks.on(saveTutorialStep);
    hooks.on(saveSideTutorial);
    hooks.on(skipStory);
    hooks.on(saveStrength);
    hooks.on(enterFunction);
    hooks.on(unlockFunction);
});

}  // namespace
}  // namespace ms::server
