#include <gmock/gmock.h>

#include <set>

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/missions/MissionOrder.h"
#include "app/scenes/missions/TaskCard.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/platform/Audio.h"
#include "engine/widgets/CheckBox.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

/// The daily mission that one gold purchase completes.
constexpr int kGoldMission = 10161;

void collectCards(const Node& node, std::vector<int>& ids) {
    for (const Node* child : node.children()) {
        if (const auto* card = dynamic_cast<const TaskCard*>(child))
            ids.push_back(card->missionId());
        else
            collectCards(*child, ids);
    }
}

class MissionBoard : public testing::Test {
protected:
    MissionBoard() {
        journey.play(
            "admin skip-tutorial \n admin unlock-all \n login 黄汉升 \n until scene MainScene \n tap missions \n"
            "until node mission \n wait 2");
    }

    std::vector<int> cardOrder() {
        std::vector<int> ids;
        collectCards(app.scene(), ids);
        return ids;
    }

    bool marked(const char* tab) {
        const Node* node = app.scene().find(tab);
        for (const Node* child : node ? node->children() : std::vector<Node*>{}) {
            if (dynamic_cast<const RedDot*>(child)) return child->visible();
        }
        return false;
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// A tab is chosen by a release on it: lifted just beside it, however near its press, the touch chooses nothing. A
// talent is chosen as the finger comes down on it.
TEST_F(MissionBoard, ATabIsChosenByAReleaseOnItAndATalentByThePress) {
    const auto* story = dynamic_cast<const CheckBox*>(app.scene().find("story"));
    ASSERT_NE(story, nullptr);
    const Rect box = story->boundsInScene();
    const Vec2 edge{box.x + box.width - 3, box.y + box.height / 2};
    const auto touch = [&](TouchPhase phase, Vec2 at) {
        engine().touch(phase, at);
        rig.step();
    };
    touch(TouchPhase::began, edge);
    touch(TouchPhase::moved, edge + Vec2{12, 0});
    touch(TouchPhase::ended, edge + Vec2{12, 0});
    EXPECT_FALSE(story->selected());
    // Lifted 25 px from its press but still on it, the touch chooses it.
    const Vec2 middle = box.center();
    touch(TouchPhase::began, middle);
    touch(TouchPhase::moved, middle + Vec2{25, 0});
    touch(TouchPhase::ended, middle + Vec2{25, 0});
    EXPECT_TRUE(story->selected());

    journey.play("admin level 12 \n open GeniusScene \n until scene GeniusScene \n until node talent1008 \n wait 1");
    const auto& talent = *dynamic_cast<const Control*>(app.scene().find("talent1008"));
    ASSERT_TRUE(talent.enabled()) << "another talent is chosen at first";
    touch(TouchPhase::began, talent.boundsInScene().center());
    EXPECT_FALSE(talent.enabled()) << "chosen, before the finger lifts";
    touch(TouchPhase::ended, talent.boundsInScene().center());
}

// A deed done while the board is open completes a card, but the cards keep their places through tab touches
// until the server's next list; that list puts the claimable card ahead of the unfinished ones.
TEST_F(MissionBoard, OnlyANewListReordersTheCards) {
    // The gold mission is handed out from its level on.
    journey.play("admin level 20 \n wait 2");
    const std::vector<int> before = cardOrder();
    const auto gold = std::ranges::find(before, kGoldMission);
    ASSERT_NE(gold, before.end());
    ASSERT_NE(gold, before.begin());

    PublicMethod::updateTask(app.editUser(), app.db(), TaskCode::goldBought);
    journey.play("tap story \n wait 2 \n tap daily \n wait 2");
    EXPECT_EQ(cardOrder(), before);

    journey.play("admin mission 10161 1 \n wait 2");
    const std::vector<int> after = cardOrder();
    const auto moved = std::ranges::find(after, kGoldMission);
    ASSERT_NE(moved, after.end());
    EXPECT_LT(moved - after.begin(), gold - before.begin());
}

// The tab marks are taken when the board opens and after each claim, not from a list that comes between.
// Three reward lines stand at 55, 75 and 95, the first lowest; the jump area carries nothing of its own.
TEST_F(MissionBoard, AnUnfinishedCardStacksItsLinesAndAddsNoMarks) {
    const db::Mission* three = nullptr;
    const db::Mission* jumping = nullptr;
    for (const db::Mission& row : app.db().tasks2) {
        const auto rewards = row.rewards();
        if (!row.systemScene.empty()) jumping = &row;
        if (std::ranges::count_if(rewards, [](const Reward& reward) { return !reward.isItem(); }) >= 3) three = &row;
    }
    ASSERT_TRUE(three && jumping);
    auto& card = app.scene().add<TaskCard>(app, Mission{three->id, 0}, [](int) {});
    std::vector<double> heights;
    for (const Node* child : card.children()) {
        if (child->name() == "reward") heights.push_back(child->position().y);
    }
    EXPECT_THAT(heights, testing::ElementsAre(55, 75, 95));
    auto& jump = app.scene().add<TaskCard>(app, Mission{jumping->id, 0}, [](int) {});
    for (const Node* child : jump.children()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(child)) {
            EXPECT_NE(sprite->picture()->path, "data/kit/arrow.png");
        }
        EXPECT_EQ(dynamic_cast<const Board*>(child), nullptr) << "no ring behind the fill";
    }
}

// A complete card raises its title by 10; its description stays where an unfinished card has it.
TEST_F(MissionBoard, ACompleteCardRaisesOnlyItsTitle) {
    const db::Mission* counted = nullptr;
    for (const db::Mission& row : app.db().tasks2) {
        if (row.taskNum) counted = &row;
    }
    ASSERT_NE(counted, nullptr);
    auto& open = app.scene().add<TaskCard>(app, Mission{counted->id, 0}, [](int) {});
    auto& done = app.scene().add<TaskCard>(app, Mission{counted->id, *counted->taskNum}, [](int) {});
    const auto y = [](const Node& card, const char* name) { return card.find(name)->position().y; };
    EXPECT_EQ(y(done, "missionName") - y(open, "missionName"), 10);
    EXPECT_EQ(y(done, "missionDescription"), y(open, "missionDescription"));
}

TEST_F(MissionBoard, TheTabMarksFollowTheClaims) {
    const auto* daily = dynamic_cast<const CheckBox*>(app.scene().find("daily"));
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->selected()) << "the board opens on the daily tab";
    EXPECT_TRUE(marked("daily"));
    EXPECT_FALSE(marked("story"));
    journey.play("admin mission 20101 1 \n wait 2 \n tap story \n until node mission/claim \n tap daily \n wait 1");
    EXPECT_FALSE(marked("story"));
    journey.play("until node mission/claim \n tap mission/claim \n until node rewards \n wait 1");
    EXPECT_TRUE(marked("story"));
}

// Four rewards stand in one row of four, where other popups split them two and two, on a panel that grows to
// 660 x (140 x rows + 100); every amount is "x" and its number at 32, and the popup comes with its sound, at depth
// 100 over a dim of 178, without a pop-in.
// The complete card's claim is a picture with its word, and its light loops over it.
TEST_F(MissionBoard, TheClaimIsAPictureWithItsLightOverIt) {
    journey.play("admin level 20 \n wait 2 \n admin mission 10161 1 \n wait 2 \n tap story \n wait 1 \n tap daily");
    journey.play("until node mission/claim");
    Node& claim = *app.scene().find("mission")->find("claim");
    EXPECT_THAT(picturesOf(claim), testing::Contains("data/task/claim.png"));
    for (const Label* caption : allUnder<Label>(claim)) EXPECT_EQ(caption->text(), "") << "the word is in the picture";
    const auto* light = dynamic_cast<const ArmatureNode*>(claim.find("light"));
    ASSERT_TRUE(light);
    EXPECT_TRUE(light->playing());
    for (const Sprite* face : allUnder<Sprite>(claim)) {
        if (face->picture() && face->picture()->path == "data/task/claim.png") {
            EXPECT_TRUE(ScreenReader::drawnAbove(*light, *face));
        }
    }
}

TEST_F(MissionBoard, AClaimsPopupFillsRowsOfFourOnAPanelThatGrows) {
    const auto rowsOf = [](const RewardPopup& popup) {
        std::set<double> heights;
        std::vector<std::string> amounts;
        std::vector<const Node*> open{&popup};
        while (!open.empty()) {
            const Node* node = open.back();
            open.pop_back();
            if (dynamic_cast<const GoodsIco*>(node)) heights.insert(node->position().y);
            if (const auto* label = dynamic_cast<const Label*>(node); label && node->name() == "amount") {
                EXPECT_EQ(label->style().size, 32);
                amounts.push_back(label->text());
            }
            for (const Node* child : node->children()) open.push_back(child);
        }
        return std::pair{heights.size(), amounts};
    };
    const std::vector<Reward> four{
        {RewardKind::playerExp, {}, 50}, Reward::gold(1000), Reward::diamond(20), Reward::energy(5)};
    const long soundsBefore = engine().audio().effectsAskedFor();
    const RewardPopup& popup = showRewards(app, four, claimPopup());
    EXPECT_GT(engine().audio().effectsAskedFor(), soundsBefore);
    const auto [rows, amounts] = rowsOf(popup);
    EXPECT_EQ(rows, 1u);
    EXPECT_THAT(amounts, testing::UnorderedElementsAre("x50", "x1000", "x20", "x5"));
    EXPECT_EQ(popup.find("panel")->size(), (Size{660, 240}));
    EXPECT_EQ(popup.find("clickScrn"), nullptr);
    const auto* layer = dynamic_cast<const ModalLayer*>(popup.parent());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->z(), 100);
    EXPECT_EQ(layer->color().a, 178);
    EXPECT_DOUBLE_EQ(popup.scale().x, 1.0) << "no pop-in";
    const auto* title = dynamic_cast<const Sprite*>(popup.find("title"));
    ASSERT_TRUE(title && title->picture());
    EXPECT_EQ(title->picture()->path, "data/task/rewardTitle.png");

    std::vector<Reward> five = four;
    five.push_back(Reward::equipment(app.db().equip.begin()->code, 1));
    const RewardPopup& taller = showRewards(app, five, claimPopup());
    EXPECT_EQ(taller.find("panel")->size(), (Size{660, 380}));
    EXPECT_EQ(rowsOf(taller).second.size(), 4u) << "a single piece of equipment shows no amount";
}

}  // namespace
}  // namespace ms
