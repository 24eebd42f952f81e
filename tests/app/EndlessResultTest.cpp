#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/scenes/results/EndlessResultPanel.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"

namespace ms {
namespace {

/// The endless result of a player who has just passed a friend on the board.
class EndlessResult : public testing::Test {
protected:
    EndlessResult() { journey.play("admin skip-tutorial \n login 赵子龙 \n until scene MainScene"); }

    EndlessResultPanel& show(int formerPlace, const msg::EndlessFinishBack& back) {
        const std::vector<EndlessEntry> board{{.name = "friend", .playerId = "孙仲谋", .weekRecord = 9000},
                                              {.name = "me", .playerId = "赵子龙", .weekRecord = 300},
                                              {.name = "other", .playerId = "曹孟德", .weekRecord = 100}};
        return app.scene()
            .add<EndlessResultPanel>(app, ms::EndlessResult{.score = 9500, .wave = 7}, back, board, formerPlace)
            .atZ(kResultBoxZ);
    }

    std::string textOf(const std::string& card) {
        std::string text;
        const Node* node = app.scene().find("endlessResult")->find("overtaking")->find(card);
        for (const Node* child : node->children()) text += child->shownText() + " ";
        return text;
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(EndlessResult, AClimbShowsTheOvertakenFriendBelowThePlayersNewPlace) {
    show(2, {.ranking = 1, .awardGas = 5});
    journey.play("tap 640 360 \n wait 1");
    EXPECT_EQ(textOf("friendRank"), "第2名 孙仲谋 本周最高 9000分 ");
    EXPECT_EQ(textOf("ownRank"), "第1名 赵子龙 本周最高 9500分 ");
    journey.play("expect text ×5");
    journey.play("expect node ok");
}

}  // namespace
}  // namespace ms
