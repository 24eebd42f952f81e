#include "app/scenes/shared/Tutorial.h"

#include "app/core/MyApp.h"
#include "app/db/TextRows.h"
#include "app/net/messages/PlayerState.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TutorialProgress.h"

namespace ms {
namespace {

constexpr int kFirstLessonStage = kFirstBattleStage + 5;
constexpr std::string_view kGeneralDetailKey = "EnlistRisePrice";

int markOf(SideLesson lesson) {
    return static_cast<int>(lesson) / 1000;
}

bool nextStepIsOn(GameScene& scene) {
    const Database& database = scene.app().db();
    const db::NewbieStep* step = PublicMethod::dueNewbieStep(scene.app().user(), database);
    const db::NewbieStep* next = step ? PublicMethod::findNewbieStep(database, step->next) : nullptr;
    return next && PublicMethod::isStepOf(*next, scene.name());
}

/// A lesson goes on only to a row of this screen; the general detail screen may follow one of the city's.
bool lessonGoesOn(GameScene& scene, const db::NewbieStep& next) {
    return PublicMethod::isStepOf(next, scene.name()) || next.trigger_Scene == kGeneralDetailKey;
}

void showLessonRow(GameScene& scene, const db::NewbieStep& row, int code) {
    const auto touched = [&scene, &row](TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::ended) return;
        scene.app().removeNewbie(scene);
        const auto* next = scene.app().db().triggerNewbie.find(row.next);
        if (next && lessonGoesOn(scene, *next)) showLessonRow(scene, *next, row.next);
    };
    scene.app().addNewbie(scene, {.onTouch = touched, .code = code});
}

}  // namespace

void showNewbie(GameScene& scene, Advance advance) {
    NewbieOptions options;
    if (advance != Advance::onLeaving) {
        options.onTouch = [&scene, advance](TouchPhase phase, const Touch&) {
            const bool done = advance == Advance::atTouch || (phase == TouchPhase::ended && nextStepIsOn(scene));
            if (done) showNewbie(scene, advance);
        };
    }
    scene.app().addNewbie(scene, std::move(options));
}

bool needsLesson(const MyApp& app, SideLesson lesson) {
    const User& user = app.user();
    const auto mark = user.trigger.find(markOf(lesson));
    return PublicMethod::clearance(user, kFirstLessonStage) && (mark == user.trigger.end() || mark->second != 1);
}

void showLesson(GameScene& scene, SideLesson lesson) {
    const int code = static_cast<int>(lesson);
    const db::NewbieStep* row = scene.app().db().triggerNewbie.find(code);
    // Asking for an overlay removes the one that is there, a step of the chain included.
    if (!needsLesson(scene.app(), lesson)) return;
    // A lesson without a row still takes the place of the one shown before it, and shows nothing.
    if (!row) {
        scene.app().addNewbie(scene, {.code = code});
        return;
    }
    showLessonRow(scene, *row, code);
}

void finishLesson(MyApp& app, SideLesson lesson) {
    if (needsLesson(app, lesson)) app.send(msg::RecvSetProgressStatus{{markOf(lesson), 1}});
}

}  // namespace ms
