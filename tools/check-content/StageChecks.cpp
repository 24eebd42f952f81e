/*
 * Checks stages and what is built around them: their scripts and goals, the chapter pages, the
 * order of campaign ids, activity series and the monster book. Both stage tables go through one
 * template, which loads a stage's script and hands it on to the goal checks. One script checker
 * serves the whole run, so its record of checked names carries over from the tables to the search
 * for scripts that no stage names. That search must therefore come after both tables.
 */
#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/db/MonsterRows.h"
#include "app/db/ShipRows.h"
#include "check-content/Checks.h"
#include "check-content/ScriptChecks.h"
#include "check-content/StarChecks.h"

namespace ms::check {
namespace {

constexpr std::size_t kResultChests = 3;
constexpr std::size_t kStagesPerPage = 10;
constexpr std::size_t kDifficulties = 3;
constexpr int kBookTabs = 3;

void checkStageBase(const Database& database, const RowCheck& row, const db::StageBase& stage) {
    // Campaign and activity stages share the kind "stage", so an id may not occur in both tables.
    row.uniqueId("stage", stage.id);
    checkBackground(database, row, stage.map);

    // One entry fewer than the chests: 3 chests need 2 entries.
    row.length("doubleDrop", stage.doubleDrop, kResultChests - 1);
    // More than three drops are accepted, fewer are not.
    row.expect(stage.drop.size() >= kResultChests, "drop", "has {} of {} chests", stage.drop.size(), kResultChests);
}

template <class Row>
void checkStageTable(const Database& database, Report& report, ScriptChecks& scripts, const db::Table<Row>& table) {
    for (const Row& stage : table) {
        const RowCheck row = report.row(table.name(), stage.code);
        checkStageBase(database, row, stage);
        // Goals are measured against the script's waves, so they are skipped when it could not be
        // loaded; `named` has then reported the fault.
        if (const db::StageScript* script = scripts.named(row, "worldcode", stage.worldcode)) {
            checkGoals(database, row, stage, *script);
        }
    }
}

void checkChapters(const Database& database, Report& report, std::string_view file,
                   const std::vector<db::Chapter>& chapters) {
    for (int chapter = 0; const db::Chapter& pages : chapters) {
        ++chapter;
        for (int number = 0; const db::StageGroup& page : pages) {
            // Labels count from 1, so the second page of the first chapter is "1.2".
            const RowCheck row = report.row(file, fmt::format("{}.{}", chapter, ++number));
            row.length("list", page.list, kStagesPerPage);
            // The layout depends on the page's number alone: page 2 of every chapter uses "map2",
            // which must have a point for each of the 10 stages.
            const std::string layout = fmt::format("map{}", number);
            report.row("selectTaskPos", layout).length("points", database.selectTaskPos.at(layout), kStagesPerPage);
        }
    }
}

/// A gate of n cleared stages names the stage n + 1 places up the ids, past the first battle's: the campaign's ids must
/// be the lowest, in the order of the chapters.
void checkCampaignIds(const Database& database, Report& report) {
    // Pointers let the stages be sorted by id without copying them or disturbing the table.
    std::vector<const db::Stage*> byId;
    for (const db::Stage& stage : database.taskInfo) byId.push_back(&stage);
    std::ranges::sort(byId, {}, &db::Stage::id);
    // Place 0 belongs to the first battle, which has the lowest id and stands on no page. The
    // first code of the first chapter must be `byId[1]`, the next `byId[2]`.
    std::size_t place = 1;
    for (const db::Chapter& pages : database.tasks) {
        for (const db::StageGroup& page : pages) {
            for (const std::string& code : page.list) {
                // The bound is tested first, as the pages may list more codes than there are
                // stages.
                const bool inOrder = place < byId.size() && byId[place]->code == code;
                // The first stage out of place moves all after it.
                if (!report.row("Task", code)
                         .expect(inOrder, "id", "is out of the chapters' order, where it is stage {}", place))
                    return;
                ++place;
            }
        }
    }
}

void checkSeries(const Database& database, const RowCheck& row, const db::ActivitySeries& series) {
    row.uniqueId("activity series", series.id);
    row.resource("icon", "data/select/", series.icon, ".png");
    row.length("activeGroup", series.activeGroup, kDifficulties);
    for (const auto& difficulty : series.activeGroup) {
        const auto& monsters = database.activity.at(difficulty.activity).monsters;
        // `front` below needs at least one monster.
        if (!row.notEmpty("activeGroup.monsters", monsters)) continue;
        // Only the first monster's card picture is tested. If its row or its look is not found,
        // the picture is skipped.
        const db::Monster* first = database.monsters.find(monsters.front());
        const db::MonsterRes* look = first ? database.monsterRes.find(first->resCode) : nullptr;
        if (look) row.resource("activeGroup.monsters", "", look->cardPicture());
    }
}

void checkCard(const Database& database, const RowCheck& row, const db::Introduction& card) {
    row.uniqueId("card", card.code, "code");
    // The same picture name must exist in both folders.
    row.resource("viewpic", "data/icon/monster/", card.viewpic);
    row.resource("viewpic", "data/icon/monstericon/", card.viewpic);
    row.expect(card.style >= 1 && card.style <= kBookTabs, "style", "the book has no tab {}", card.style);

    // Distinct orders within the tab's size leave no gap.
    const auto inTab = std::ranges::count(database.introduceNew, card.style, &db::Introduction::style);
    // The tab is part of the kind, so page 1 may occur once in each tab. In a tab of 5 cards, five
    // different orders from 1 to 5 must use every page.
    row.uniqueId(fmt::format("page of tab {}", card.style), card.order, "order");
    row.expect(card.order >= 1 && card.order <= inTab, "order", "is {} in a tab of {}", card.order, inTab);
}

}  // namespace

void checkStages(const Database& database, Report& report) {
    ScriptChecks scripts(database, report);
    checkStageTable(database, report, scripts, database.taskInfo);
    checkStageTable(database, report, scripts, database.activity);
    // "World" does not take in the scripts of "WorldActivities", since the rest of the name must
    // be digits.
    for (const std::string_view family : {"World", "EliteWorld", "WorldActivities"}) scripts.unnamed(family);
    checkChapters(database, report, "TotalTask", database.tasks);
    checkChapters(database, report, "EliteTotalTask", database.eliteTasks);
    // Runs on the campaign's chapters only; the elite pages are not part of the id order.
    checkCampaignIds(database, report);
    for (const db::ActivitySeries& series : database.sumActivity)
        checkSeries(database, report.row(database.sumActivity.name(), series.code), series);
    for (int position = 0; const db::Introduction& card : database.introduceNew)
        checkCard(database, report.row("IntroduceNew", ++position), card);
}

}  // namespace ms::check
