/*
 * Checks the tutorial, story, music and video tables and reports faults on the rows of a Report.
 * checkTexts is the entry: it runs the tutorial checks first, then walks the other tables.
 * Pictures and sounds go to the row's resource check with the folder they belong to.
 */
#include "app/db/StageRows.h"
#include "app/db/StageScript.h"
#include "app/db/TextRows.h"
#include "check-content/Checks.h"

namespace ms::check {
namespace {

void checkStep(const RowCheck& row, const db::NewbieStep& step) {
    row.expect(step.click || step.type == db::NewbieStyle::boxWithButton, "click", "without it nothing can be touched");
}

void checkTutorial(const Database& database, Report& report) {
    for (int position = 1; const db::NewbieStep& step : database.newbieCfg) {
        const RowCheck row = report.row("NewbieCfg", position);
        checkStep(row, step);
        row.expect(step.code == position, "code", "must be the step's position");
        // Zero names no step. With five steps, step 3 may name 4 or 5, while 2, 3 or 6 is a fault.
        // As a step can only point forward, no chain can loop.
        row.expect(step.next == 0 || (step.next > position && step.next <= std::ssize(database.newbieCfg)), "next",
                   "names no later step");
        ++position;
    }
    for (const auto& lesson : database.triggerNewbie) {
        checkStep(report.row("triggerNewbie", lesson.trigger_Scene), lesson);
    }
    for (int position = 1; const db::NewbieTip& tip : database.newbieTips) {
        report.row("newbietips", position++).resource("pic", "data/newbietips/", tip.pic, ".png");
    }
}

void checkStory(const RowCheck& row, const db::Story& story) {
    if (story.type == db::StoryType::dialogue) {
        row.notEmpty("talk", story.talk);
    } else {
        row.notEmpty("instantPlot", story.instantPlot);
    }
    // The type decides only which list must be filled. Portraits are checked in both lists,
    // whatever the type.
    for (const auto& line : story.talk) row.resource("talk", "data/icon/", line.portrait);
    for (const auto& line : story.instantPlot) row.resource("instantPlot", "data/icon/", line.portrait);
}

}  // namespace

void checkTexts(const Database& database, Report& report) {
    checkTutorial(database, report);
    for (const auto& story : database.storyData) checkStory(report.row("story", story.id), story);
    for (const auto& [group, sounds] : database.musicData->groups) {
        for (const auto& [key, file] : sounds) report.row("Music", group).resource(key, "music/", file);
    }
    for (const auto& title : database.video->titles) report.row("video", "titles").resource("res", "", title.res);
}

}  // namespace ms::check
