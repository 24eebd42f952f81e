#include "app/db/GunRows.h"
#include "app/db/PlayerRows.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/PlayerState.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/HeroExperience.h"
#include "engine/base/OneBased.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

constexpr int kZhangfei = 1;  // the general that every player starts with

using AdminServer = ServerTest;

TEST_F(AdminServer, ACommandPushesWhatItChangedTheMissionsToo) {
    const std::vector<Mission> missions = user().task_info;
    std::optional<msg::ResTaskInfo> pushed;
    for (const char* command : {"level 40", "clear 40", "heroes 40 3", "unlock-all", "vip 5"}) {
        const Answer answer = admin(command);
        if (answer.has<msg::ResTaskInfo>()) pushed = answer.get<msg::ResTaskInfo>();
        const std::string line = command;
        EXPECT_TRUE(line != "clear 40" || answer.has<msg::ChapterInfo>());
        EXPECT_TRUE(line != "unlock-all" || answer.has<msg::ReqFunctionInfo>());
    }
    ASSERT_NE(user().task_info, missions) << "the commands count towards some mission";
    ASSERT_TRUE(pushed.has_value());
    EXPECT_EQ(pushed->type, msg::ResTaskInfo::Change::replace);
    EXPECT_EQ(pushed->sData, user().task_info);
}

TEST_F(AdminServer, GeneralsAreSetAsSoulsWouldHaveRaisedThem) {
    const int top = static_cast<int>(db.playData->player.size());
    for (const int level : {30, 5, top}) {
        admin("heroes " + std::to_string(level) + " 3");
        const Hero& zhangfei = user().heros.at(kZhangfei);
        const int expected = std::min(level, PublicMethod::maxHeroLevel(db, zhangfei));
        EXPECT_EQ(zhangfei.lv, expected) << level;
        EXPECT_LE(zhangfei.lv, user().lv) << level;
        EXPECT_EQ(PublicMethod::expFraction(db, zhangfei), 0) << level;
        EXPECT_EQ(zhangfei.exp, nth(db.guns.at(zhangfei.id).lvexp, zhangfei.lv - 1)) << level;
    }

    admin("heroes 20");
    admin("grant jh_2x_02 1");
    const Answer fed = send(msg::HeroUpgrade{kZhangfei, "jh_2x_02", 1});
    ASSERT_TRUE(fed.ok());
    EXPECT_GE(user().heros.at(kZhangfei).lv, 20) << "a soul never lowers a level";
}

}  // namespace
}  // namespace ms::server
