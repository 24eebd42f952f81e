/*
 * Checks that tutorial steps, tips and stories are triggered at stages and waves that exist.
 * `checkTextReferences` walks the four tables and sends their triggers to `checkMoment`, which
 * needs the script of the stage to count its waves.
 */
#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/TextRows.h"
#include "app/db/refs/Referrer.h"

namespace ms::db {
namespace {

constexpr std::string_view kMoment = "trigger_Conditions";

/// The stage exists, and its script reaches the wave.
void checkMoment(const Database& database, const Referrer& row, const StageWave& moment) {
    // The order matters: `atId` below needs a stage that exists, and `namesId` has already
    // reported one that does not. A moment without a wave needs only the stage.
    if (!row.namesId(kMoment, moment.stageId, database.taskInfo) || !moment.wave) return;
    const std::string& name = database.taskInfo.atId(moment.stageId).worldcode;
    try {
        // `std::ssize` gives a signed count to compare with the wave. A script of 5 waves accepts
        // 1 to 5, so 0 and 6 are reported.
        const auto waves = std::ssize(database.script(name));
        row.expect(*moment.wave >= 1 && *moment.wave <= waves, kMoment, "{} has no wave {}", name, *moment.wave);
    } catch (const Error& error) {
        row.fail(kMoment, error.what());
    }
}

void checkStep(const Database& database, const Referrer& row, const NewbieStep& step) {
    if (step.trigger_Conditions) checkMoment(database, row, *step.trigger_Conditions);
}

void checkStory(const Database& database, const Referrer& row, const Story& story) {
    if (const auto& trigger = story.trigger_Conditions) {
        // Phases count on from the wave: wave 3 with phase 1 is wave 3 of the script, and with
        // phase 2 it is wave 4.
        checkMoment(database, row, {trigger->stageId, trigger->wave + trigger->phase - 1});
    }
    if (story.trigger_Animation) row.namesId("trigger_Animation", story.trigger_Animation->stageId, database.taskInfo);
}

}  // namespace

void checkTextReferences(References& references) {
    const Database& database = references.database;
    for (int position = 1; const NewbieStep& step : database.newbieCfg) {
        checkStep(database, references.row("NewbieCfg", position++), step);
    }
    for (const NewbieStep& lesson : database.triggerNewbie) {
        checkStep(database, references.row("triggerNewbie", lesson.trigger_Scene), lesson);
    }
    for (int position = 1; const NewbieTip& tip : database.newbieTips) {
        checkMoment(database, references.row("newbietips", position++), tip.trigger_Conditions);
    }
    for (const Story& story : database.storyData) checkStory(database, references.row("story", story.id), story);
}

}  // namespace ms::db
