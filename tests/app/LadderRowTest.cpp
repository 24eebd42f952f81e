#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/scenes/arena/UnparalleledIcon.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/Rig.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/ScrollView.h"

namespace ms {
namespace {

std::string textOf(Node& row, const char* name) {
    const Node* node = row.find(name);
    return node ? static_cast<const Label*>(node)->text() : "(none)";
}

TEST(LadderRow, TheOwnRowPastTheLadderShowsNoNumberAndThePowerAsItStandsNow) {
    Rig rig;
    User user;
    user.userID = "me";
    user.power = 900;
    const ArenaPlayer entry{.roleId = "me", .headPic = "", .lv = 3, .rank = 30001, .name = "我", .power = 100};
    UnparalleledIcon own(entry, 30001, UnparalleledIcon::Kind::own, user);
    EXPECT_EQ(textOf(own, "notOnTheList"), "未上榜");
    EXPECT_EQ(textOf(own, "rowPower"), "战斗力 900");
    UnparalleledIcon other(ArenaPlayer{.roleId = "7", .rank = 30001, .power = 100}, 30001,
                           UnparalleledIcon::Kind::other, user);
    EXPECT_EQ(textOf(other, "rowRank"), "30001");
    EXPECT_EQ(textOf(other, "rowPower"), "战斗力 100");
    UnparalleledIcon champion(ArenaPlayer{.roleId = "7"}, 1, UnparalleledIcon::Kind::other, user);
    EXPECT_EQ(textOf(champion, "rowRank"), "冠军");
}

TEST(RankingList, TheRowsFollowTheFingerAndStopAtTheirEnds) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n admin unlock-all \n login 孙尚香 \n until scene MainScene \n drag 900 300 100 300 \n"
        "wait 3 \n tap 800 120 \n until scene UnparalleledReadyScene \n tap ranking \n until node rankingList");
    auto& rows = dynamic_cast<ScrollView&>(*rig.app().scene().find("rankingRows"));
    ASSERT_GT(rows.maxOffset(), 0);
    journey.play("drag 640 600 640 150 \n wait 1");
    EXPECT_DOUBLE_EQ(rows.offset(), 0) << "the first row stays at the top";
    for (int pull = 0; pull < 20; ++pull) journey.play("drag 640 100 640 600 \n wait 0.2");
    EXPECT_DOUBLE_EQ(rows.offset(), rows.maxOffset()) << "the last row stops at the window's bottom";
}

}  // namespace
}  // namespace ms
