// The monster picture on an activity series' card.
#include <gmock/gmock.h>

#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "app/scenes/activity/ActivityScene.h"
#include "support/Content.h"

namespace ms {
namespace {

// The picture keeps the folders of the art's path, under data/icon, and a closing .xml becomes
// .png. A path without an extension gets none.
TEST(ActivityCardTest, ThePortraitIsTheIconOfTheFirstMonstersArtWhereverItLies) {
    Database database = testDatabase();
    const db::ActivitySeries& series = *database.sumActivity.begin();
    const db::ActivityStage& stage = database.activity.at(series.activeGroup.front().activity);
    const db::Monster& monster = database.monsters.at(stage.monsters.front());
    // The row is rewritten in place, so that only the path differs between the cases and the way
    // from series to stage to monster stays the same.
    auto& art = const_cast<db::MonsterRes&>(database.monsterRes.at(monster.resCode));
    const std::pair<const char*, const char*> cases[] = {
        {"monster/zaw.xml", "data/icon/monster/zaw.png"},
        {"boss/great/dragon.xml", "data/icon/boss/great/dragon.png"},
        {"monster/zaw", "data/icon/monster/zaw"},
    };
    for (const auto& [res, picture] : cases) {
        art.res = res;
        EXPECT_EQ(ActivityScene::portraitOf(database, series), picture) << res;
    }
}

}  // namespace
}  // namespace ms
