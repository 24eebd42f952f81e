#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/TextRows.h"
#include "check-content/Checks.h"

namespace ms::check {
namespace {

/// The stage exists, and its script reaches the wave.
void checkMoment(const Database& database, const RowCheck& row, const db::StageWave& moment) {
    constexpr std::string_view kField = "trigger_Conditions";
    if (!row.namesId(kField, moment.stageId, database.taskInfo) || !moment.wave) return;
    const std::string& name = database.taskInfo.atId(moment.stageId).worldcode;
    try {
        const auto waves = std::ssize(database.script(name));
        row.expect(*moment.wave >= 1 && *moment.wave <= waves, kField, "{} has no wave {}", name, *moment.wave);
    } catch (const Error& error) {
        row.fail(kField, error.what());
    }
}

void checkStep(const Database& database, const RowCheck& row, const db::NewbieStep& step) {
    if (step.trigger_Conditions) checkMoment(database, row, *step.trigger_Conditions);
    row.expect(step.click || step.type == db::NewbieStyle::boxWithButton, "click", "without it nothing can be touched");
}

void checkTutorial(const Database& database, Report& report) {
    for (int position = 1; const db::NewbieStep& step : database.newbieCfg) {
        const RowCheck row = report.row("NewbieCfg", position);
        checkStep(database, row, step);
        row.expect(step.code == position, "code", "must be the step's position");
        row.expect(step.next == 0 || (step.next > position && step.next <= std::ssize(database.newbieCfg)), "next",
                   "names no later step");
        ++position;
    }
    for (const auto& lesson : database.triggerNewbie) {
        checkStep(database, report.row("triggerNewbie", lesson.trigger_Scene), lesson);
    }
    for (int position = 1; const db::NewbieTip& tip : database.newbieTips) {
        const RowCheck row = report.row("newbietips", position++);
        checkMoment(database, row, tip.trigger_Conditions);
        row.resource("pic", "data/newbietips/", tip.pic, ".png");
    }
}

void checkStory(const Database& database, const RowCheck& row, const db::Story& story) {
    if (const auto& trigger = story.trigger_Conditions) {
        checkMoment(database, row, {trigger->stageId, trigger->wave + trigger->phase - 1});
    }
    if (story.trigger_Animation) row.namesId("trigger_Animation", story.trigger_Animation->stageId, database.taskInfo);
    if (story.type == db::StoryType::dialogue) {
        row.notEmpty("talk", story.talk);
    } else {
        row.notEmpty("instantPlot", story.instantPlot);
    }
    for (const auto& line : story.talk) row.resource("talk", "data/icon/", line.portrait);
    for (const auto& line : story.instantPlot) row.resource("instantPlot", "data/icon/", line.portrait);
}

}  // namespace

void checkTexts(const Database& database, Report& report) {
    checkTutorial(database, report);
    for (const auto& story : database.storyData) checkStory(database, report.row("story", story.id), story);
    for (const auto& [group, sounds] : database.musicData->groups) {
        for (const auto& [key, file] : sounds) report.row("Music", group).resource(key, "music/", file);
    }
    for (const auto& title : database.video->titles) report.row("video", "titles").resource("res", "", title.res);
}

}  // namespace ms::check
