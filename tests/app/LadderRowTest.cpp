#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/scenes/arena/UnparalleledIcon.h"
#include "app/user/User.h"
#include "drive/Rig.h"
#include "engine/nodes/Label.h"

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

}  // namespace
}  // namespace ms
