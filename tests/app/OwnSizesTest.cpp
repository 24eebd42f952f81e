#include <gmock/gmock.h>

#include <ranges>

#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/scenes/shared/ClaimRow.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/nodes/Label.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

class OwnSizes : public testing::Test {
protected:
    OwnSizes() {
        journey.play(
            "admin skip-tutorial \n admin vip 3 \n login 孙伯符 \n until scene MainScene \n admin clear 30 \n"
            "admin unlock-all \n admin set diamond 5000 \n wait 1");
    }

    void enter(const std::string& way) {
        journey.play("open MainScene \n until scene MainScene \n wait 1 \n" + way + " \n wait 1");
    }

    /// The node at a path of names, each found below the one before.
    const Node* shown(std::string_view path) const {
        const Node* node = &app.scene();
        for (const auto part : std::views::split(path, '/')) {
            if (!node) break;
            node = node->find(std::string_view(part.begin(), part.end()));
        }
        return node;
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// Digits, icons, portraits and texts that their screens draw without a scale of their own keep the size of their
// pictures and fonts.
TEST_F(OwnSizes, PicturesAndTextsStandAtTheirOwnSize) {
    struct Case {
        const char* screen;
        std::string way;
        std::vector<const char*> nodes;
        bool defeated = false;
    };
    const Case cases[] = {
        {"the profile's VIP level", "tap head \n until scene GeniusScene", {"profileVip"}},
        {"the hero top-up progress", "tap heroEvent \n until node pay", {"diamond", "progress"}},
        {"the general strip",
         "tap gamble \n until scene EnlistScene \n tap owned \n until scene EnlistRisePrice",
         {"rollList/frame", "rollList/portrait"}},
        {"the defeat hint", "open LoadingToScene \n until node guide", {"guide"}, true},
        {"the exchange's stock tiles",
         "open ExchangeShopScene \n until node forgePage \n tap nextPage \n until node arenaPage",
         {"stockTile/goods"}},
        {"the slot panel's rows",
         "admin wear dao_w_1 1 \n admin grant dao_w_1 2 \n tap equipBox \n until scene HeroEquipScene \n"
         "tap hero1/slot1 \n tap change \n until node equipBar",
         {"candidate/goods"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        if (c.defeated) {
            // The city offers the hint once, on its next entry.
            app.editUser().isDefeat = true;
            journey.play(c.way);
        } else {
            enter(c.way);
        }
        for (const char* name : c.nodes) {
            const Node* node = shown(name);
            ASSERT_NE(node, nullptr) << name;
            EXPECT_EQ(node->scale(), (Vec2{1, 1})) << name;
        }
    }
}

// The lottery's price lines, in the chests and under a result, show the currency icon at its own size.
TEST_F(OwnSizes, TheSummoningPricesShowTheirIconsAtTheirOwnSize) {
    const auto priceIcons = [this] {
        std::vector<const Node*> icons;
        for (const Node* node : allUnder<Node>(app.scene())) {
            if (node->name() == "priceIcon" && node->visible()) icons.push_back(node);
        }
        return icons;
    };
    enter("tap equipLottery \n until scene LotteryScene");
    EXPECT_EQ(priceIcons().size(), 4U) << "both chests' single and ten draws";
    for (const Node* icon : priceIcons()) EXPECT_EQ(icon->scale(), (Vec2{1, 1}));

    journey.play("tap goldOne \n until node recruit \n wait 4 \n tap recruit \n until node resultOk");
    const std::vector<const Node*> result = priceIcons();
    ASSERT_FALSE(result.empty());
    for (const Node* icon : result) EXPECT_EQ(icon->scale(), (Vec2{1, 1}));
}

// Where a picture or text at its own size would overrun its place, it is fitted: the rename price's diamond would
// stand twice as tall as its figure, a long stage name would run under the roster card's button, and the carnival's
// rewards would cover each other and stand out of their row.
TEST_F(OwnSizes, WhatWouldOverrunItsPlaceIsFittedToIt) {
    enter(
        "tap head \n until scene GeniusScene \n tap rename \n until node newName \n tap newName \n type 江东小霸王 \n"
        "tap modify \n until text 修改成功！ \n tap ok \n tap rename \n until node priceIcon");
    const Node& diamond = *shown("priceIcon");
    const std::vector<const Label*> figures = allUnder<Label>(*diamond.parent());
    ASSERT_EQ(figures.size(), 1U);
    EXPECT_EQ(figures.front()->text(), "300");
    EXPECT_LT(diamond.boundsInScene().height, 2 * figures.front()->boundsInScene().height);

    enter("tap gamble \n until scene EnlistScene");
    int stageTexts = 0;
    for (const Label* text : allUnder<Label>(app.scene())) {
        if (text->name() != "stageNeeded") continue;
        ++stageTexts;
        const Node* button = text->parent()->find("try");
        ASSERT_NE(button, nullptr);
        EXPECT_LE(text->boundsInScene().right(), button->boundsInScene().x) << text->text();
    }
    EXPECT_GT(stageTexts, 0);

    enter("tap carnival \n until node task");
    const Node& row = *shown("task");
    std::vector<Rect> rewards;
    for (const Node* child : row.children()) {
        if (child->name() == "reward") rewards.push_back(child->boundsInScene());
    }
    ASSERT_GE(rewards.size(), 2U);
    const Rect frame = row.boundsInScene();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_GE(rewards[i].y, frame.y);
        EXPECT_LE(rewards[i].top(), frame.top());
        if (i > 0) {
            EXPECT_LE(rewards[i - 1].right(), rewards[i].x);
        }
    }
}

// A carnival row's title stands at its size, however long it is.
TEST_F(OwnSizes, AClaimRowsTitleKeepsItsSize) {
    auto& row = app.scene().add<ClaimRow>(
        app,
        ClaimRowOptions{
            .title = "累计获得一百三十颗关卡星", .claimPicture = "data/carnival/claim.png", .textWidth = 100},
        ClaimState::pending);
    const Node& title = *row.find("title");
    EXPECT_GT(title.width(), 100);
    EXPECT_EQ(title.scale(), (Vec2{1, 1}));
}

// The exchange pages and the players' list stand on the screen's backdrop, with no board of their own under them.
TEST_F(OwnSizes, TheExchangePagesAndThePlayersListHaveNoBoardUnderThem) {
    for (const char* way : {"open ExchangeShopScene \n until node forgePage",
                            "tap friends \n until scene FriendScene \n"
                            "tap recommend \n until node playerRow"}) {
        SCOPED_TRACE(way);
        enter(way);
        for (const Board* board : allUnder<Board>(app.scene())) EXPECT_LT(board->width(), 1000) << board->name();
    }
}

}  // namespace
}  // namespace ms
