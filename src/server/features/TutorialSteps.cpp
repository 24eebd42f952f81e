// Sets a player down at a step of the tutorial, as if the steps before it had been played.

#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

/// tutorial-step [LAST_DONE]; without a step, past the whole chain. Unlike skip-tutorial, it leaves the side lessons.
void setStep(Request& request, Arguments& arguments) {
    const auto& steps = request.db().newbieCfg;
    const int end = steps.empty() ? 0 : steps.back().code;
    const int last = arguments.numberOr(end, 0, end);
    User& user = request.user();
    user.initialTask = true;
    user.isDrama = true;
    user.Newbie_Count = last;
}

const Registration registration("tutorialSteps",
                                [](Hooks& hooks) { hooks.command("tutorial-step [LAST_DONE]", setStep); });

}  // namespace
}  // namespace ms::server
