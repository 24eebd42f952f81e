#include <gmock/gmock.h>

#include <fmt/format.h>

#include "app/core/MyApp.h"
#include "app/net/messages/Draws.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"

namespace ms {
namespace {

/// What a node and everything inside it cover on the screen.
Rect coverOf(const Node& node) {
    Rect cover = node.boundsInScene();
    for (const Node* child : node.children()) {
        if (!child->visible()) continue;
        const Rect inner = coverOf(*child);
        if (inner.empty()) continue;
        const double left = std::min(cover.x, inner.x);
        const double bottom = std::min(cover.y, inner.y);
        const double right = std::max(cover.x + cover.width, inner.x + inner.width);
        const double top = std::max(cover.y + cover.height, inner.y + inner.height);
        cover = Rect::between({left, bottom}, {right, top});
    }
    return cover;
}

/// Ten things drawn with gold, their results on the screen.
class DrawResults : public testing::Test {
protected:
    DrawResults() {
        journey.play(R"(admin skip-tutorial
login 赵子龙
until scene MainScene
admin unlock-all
admin set gold 13500
tap equipLottery
until scene LotteryScene
tap goldTen
until node result
wait 3)");
    }

    Rig rig;
    Journey journey{rig};
};

TEST_F(DrawResults, TenThingsEachWithItsNameAndStarsOverlapNothing) {
    const std::vector<Node*> drawn = ScreenReader::find("result/drawn");
    ASSERT_EQ(drawn.size(), 10U);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            SCOPED_TRACE(fmt::format("{} and {}", i + 1, j + 1));
            EXPECT_FALSE(coverOf(*drawn[i]).intersects(coverOf(*drawn[j])));
        }
    }
}

// The chests' band spans the screen, and the top bar stands at depth 10 under the recruit veil that comes later.
TEST(DrawBand, TheBandSpansTheScreenUnderATopBarAtDepthTen) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n login 赵子龙 \n until scene MainScene \n admin unlock-all \n tap equipLottery \n"
        "until scene LotteryScene \n wait 1");
    EXPECT_DOUBLE_EQ(ScreenReader::find("chests/band").front()->width(), 1280);
    ASSERT_TRUE(rig.app().scene().top);
    EXPECT_EQ(rig.app().scene().top->z(), 10);
}

// The detail opens as the finger comes down on a drawn thing, and closes only by its close button.
TEST_F(DrawResults, TheDetailOpensOnTouchDownWithItsCloseButton) {
    const std::vector<Node*> drawn = ScreenReader::find("result/drawn");
    ASSERT_FALSE(drawn.empty());
    const Vec2 at = drawn.front()->boundsInScene().center();
    engine().touch(TouchPhase::began, at, 0);
    rig.step();
    EXPECT_FALSE(ScreenReader::find("goodsDetail").empty()) << "open before the finger lifts";
    engine().touch(TouchPhase::ended, at, 0);
    journey.play("wait 1 \n tap close \n wait 1");
    EXPECT_TRUE(ScreenReader::find("goodsDetail").empty());
}

// The header's digits name the layout: one for a single draw, ten for any other count.
TEST_F(DrawResults, TheHeaderReadsOneOrTen) {
    for (const auto& [drawn, shown] : {std::pair{1, "1"}, std::pair{10, "10"}, std::pair{5, "10"}}) {
        SCOPED_TRACE(drawn);
        rig.app().onMsg(Message(msg::DrawEquipResult{.itemId = 0, .itemNum = drawn, .item = {}}));
        rig.step();
        const std::vector<Node*> count = ScreenReader::find("result/drawCount");
        ASSERT_EQ(count.size(), 1U);
        EXPECT_EQ(count.front()->shownText(), shown);
    }
}

}  // namespace
}  // namespace ms
