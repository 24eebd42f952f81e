/*
 * Builds one map page from the database and the player's records: two pictures at the same centre,
 * then an icon for each known stage code of the page's group. The constructor pairs codes and
 * positions by their one-based place. addIcon looks up the stage and its record, whose mere
 * presence decides between openIcon's button and a lock. A tap passes from that button to onOpen_
 * with the stage id. Icons are built at scale zero and collected in icons_, so they stay invisible
 * until popIn is called.
 */
#include "app/scenes/campaign/MapPage.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/StageRows.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

// The tenth place is drawn as the boss, with a gold button and a larger glow or lock; the stage's
// own data is not asked.
constexpr int kBossPlace = 10;
constexpr Size kStageButton{84, 84};
constexpr Size kBossButton{112, 104};
constexpr double kStarsBelow = 58;
/// The stars that a stage has won, of the three it can.
const StarLook kStageStars{.lit = StarLook::kKitLit, .unlit = StarLook::kKitUnlit, .pitch = 28, .size = 28};
constexpr Vec2 kLevelBadge{62, -34};
constexpr double kLevelDigitScale = 0.45;
constexpr double kPopSeconds = 0.25;
constexpr Vec2 kPictureCentre{645, 295};
// One way of a pulse: the fade down and back up takes 1.6 seconds.
constexpr double kGlowPulse = 0.8;

const std::vector<db::StageGroup>& chapterOf(const Database& database, Difficulty difficulty, int chapter) {
    return nth(difficulty == Difficulty::elite ? database.eliteTasks : database.tasks, chapter);
}

const std::map<int, StageRecord>& recordsOf(const User& user, Difficulty difficulty) {
    return difficulty == Difficulty::elite ? user.eliteTask : user.task;
}

/// Every timed chest of the stage has been taken.
bool allChestsTaken(const db::Stage& stage, const StageRecord& record) {
    // A stage without timed chests never counts as claimed, and there may be fewer flags than
    // chests: with two chests, {1} and {1, 0} fail and {1, 1} passes.
    if (stage.limitDrop.empty() || record.passTimeBox.size() < stage.limitDrop.size()) return false;
    return std::ranges::all_of(record.passTimeBox, [](int flag) { return flag == 1; });
}

}  // namespace

MapPage::MapPage(MyApp& app, int chapter, int page, Difficulty difficulty, std::function<void(int)> onOpen)
    : app_(app), difficulty_(difficulty), onOpen_(std::move(onOpen)) {
    setSize(screen::size);
    add<Sprite>(fmt::format("data/select/map{}.png", page)).anchored(anchor::center).at(kPictureCentre);
    add<Sprite>(fmt::format("data/select/route{}.png", page)).anchored(anchor::center).at(kPictureCentre);
    const db::StageGroup& group = nth(chapterOf(app.db(), difficulty, chapter), page);
    const std::vector<Vec2>& places = app.db().selectTaskPos.at(fmt::format("map{}", page));
    for (int place = 1; place <= std::ssize(group.list); ++place) {
        addIcon(nth(group.list, place), place, nearestNth(places, place));
    }
}

void MapPage::addIcon(const std::string& code, int place, Vec2 at) {
    const db::Stage* stage = app_.db().taskInfo.find(code);
    // An unknown code leaves a gap at its place; later icons keep their numbers, since the place
    // comes from the constructor's loop.
    if (!stage) return;
    auto& icon = add<Node>().at(at).named(fmt::format("stage{}", place));
    const bool boss = place == kBossPlace;
    if (difficulty_ == Difficulty::elite) {
        auto& frame = icon.add<Sprite>("data/kit/selection.png").anchored(anchor::center).fitted(132, 132);
        frame.named("eliteFrame");
        frame.run(act::forever(act::sequence(act::fadeTo(kGlowPulse, 150), act::fadeTo(kGlowPulse, 255))));
    }
    const auto& records = recordsOf(app_.user(), difficulty_);
    const auto record = records.find(stage->id);
    if (record != records.end()) {
        icon.adopt(openIcon(stage->id, place, record->second.starNum()));
        if (allChestsTaken(*stage, record->second)) {
            icon.add<Sprite>("data/select/received.png").anchored(anchor::center).at(36, 40).named("claimed");
        }
    } else {
        icon.add<Sprite>("data/kit/lock.png").anchored(anchor::center).scaled(boss ? 1.4 : 1).named("locked");
    }
    // The badge depends on the level alone, so an open stage can carry it too; a playerLv of 0
    // demands nothing. With playerLv 30, level 29 shows it and level 30 does not.
    if (stage->playerLv > 0 && app_.user().lv < stage->playerLv) {
        auto& badge = icon.add<Row>(2).anchored(anchor::center).at(kLevelBadge).named("levelBadge");
        badge.append<Sprite>("data/select/stageLv.png");
        badge.append<DigitStrip>(Digits::white).show(stage->playerLv).scaled(kLevelDigitScale);
        badge.append<Sprite>("data/select/unlockLv.png");
        badge.layOut();
    }
    icon.setScale(0);
    icons_.push_back(&icon);
}

std::unique_ptr<Node> MapPage::openIcon(int stageId, int place, int stars) {
    const bool boss = place == kBossPlace;
    auto holder = std::make_unique<Node>();
    if (stars == 0) {
        // Not won yet: a slow pulse of light behind the button.
        auto& glow = holder->add<Sprite>("data/kit/glow.png").anchored(anchor::center).scaled(boss ? 1.3 : 1);
        glow.run(act::forever(act::sequence(act::fadeTo(kGlowPulse, 80), act::fadeTo(kGlowPulse, 255))));
    }
    auto& button = holder->add<Button>(boss ? ButtonStyle::gold : ButtonStyle::primary,
                                       boss ? "首领" : std::to_string(place), boss ? kBossButton : kStageButton);
    button.named("open");
    button.onTap([this, stageId] {
        playSound("select", "normal");
        onOpen_(stageId);
    });
    holder->add<StarRow>(stars, 3, kStageStars).at(0, -kStarsBelow);
    return holder;
}

void MapPage::popIn(double delay) {
    // These pointers do not own the icons, which are children of the page; an icon removed on its
    // own would have to leave icons_ as well.
    for (Node* icon : icons_) {
        icon->run(act::sequence(act::delay(delay), act::scaleTo(kPopSeconds, 1, Ease::backOut)));
    }
}

}  // namespace ms
