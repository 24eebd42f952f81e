/*
 * Drives the game through scripted journeys and checks event pages, reward rows and popups by
 * looking up named nodes in the scene tree. Each test starts from a new fixture that is already
 * logged in and standing in MainScene. Some tests then add a view straight to the scene or build
 * one from a hand-made row, while others tap through RechargeScene and wait for nodes to appear.
 * Steps sent through the journey must finish before the tree is read, since waits and taps are
 * what move the game on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/net/messages/HubState.h"
#include "app/scenes/events/EventPageHead.h"
#include "app/scenes/events/EventRowView.h"
#include "app/scenes/generals/RecruitReveal.h"
#include "app/scenes/shared/RewardPopup.h"
#include "drive/Journey.h"
#include "engine/assets/Picture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using db::EventType;

class EventScreens : public testing::Test {
protected:
    EventScreens() { journey.play("admin skip-tutorial \n admin unlock-all \n login 周公瑾 \n until scene MainScene"); }

    /// The texts of a node's labels that start with "x": the amounts under the rewards.
    static std::vector<std::string> amounts(const Node& node) {
        // Looks at direct children only, so a label nested deeper is left out; allAmounts covers
        // that case.
        std::vector<std::string> texts;
        for (const Node* child : node.children()) {
            const auto* label = dynamic_cast<const Label*>(child);
            if (label && label->text().starts_with("x")) texts.push_back(label->text());
        }
        return texts;
    }
    /// The same, through the whole tree under the node.
    static void allAmounts(const Node& node, std::vector<std::string>& texts) {
        // Appends to what the caller passes in. Each label is picked up once, as a child of its
        // parent, so a label given as the root itself is not counted.
        for (const std::string& text : amounts(node)) texts.push_back(text);
        for (const Node* child : node.children()) allAmounts(*child, texts);
    }
    // A missing node answers false just as a hidden one does; a test that must tell them apart
    // uses find.
    static bool shown(const Node& root, const char* name) {
        const Node* node = root.find(name);
        return node && node->visible();
    }
    // Gives an empty string when the node is missing, is no sprite or has no picture.
    static std::string pictureOf(const Node& root, const char* name) {
        const auto* sprite = dynamic_cast<const Sprite*>(root.find(name));
        return sprite && sprite->picture() ? sprite->picture()->path : "";
    }
    bool covered(EventType type) {
        // The enum's number names the node: a type of value 3 is looked up as "tab3".
        const Node* tab = app.scene().find(fmt::format("tab{}", static_cast<int>(type)));
        return tab && shown(*tab, "cover");
    }

    // The order of these members matters: journey and app are both made from rig, and all three
    // are ready before the constructor's body plays its script.
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// The hero event's welcome plays its lights at the centre, the burst giving way to the backdrop at its event.
TEST_F(EventScreens, TheHeroEventsWelcomeLightsTheCentre) {
    const db::Gun& general = *app.db().guns.begin();
    auto& reveal = app.scene().add<RecruitReveal>(app, general, RecruitReveal::kHeroEvent);
    // ASSERT rather than EXPECT, because the next line dereferences the node.
    ASSERT_NE(reveal.find("burst"), nullptr);
    EXPECT_EQ(reveal.find("burst")->position(), Vec2(0, 0));
    journey.play("wait 1.5");
    EXPECT_EQ(reveal.find("burst"), nullptr);
    ASSERT_NE(reveal.find("backdrop"), nullptr);
    EXPECT_EQ(reveal.find("backdrop")->position(), Vec2(0, 0));
}

// The counting pages keep the head's room with nothing to count; the fund's banner carries no words of its own.
TEST_F(EventScreens, PageHeadsTakeTheirRoomAsTheirTypeSays) {
    for (const int type : {1, 5, 7, 9, 10, 11, 12, 13}) {
        // Types 5 to 12 count down: 7 expects kCountdownHeight, while 1 and 13 expect a height of
        // 0.
        const bool counting = type >= 5 && type <= 12;
        auto& head = app.scene().add<EventPageHead>(app, static_cast<EventType>(type), 600.0);
        EXPECT_EQ(head.height(), counting ? EventPageHead::kCountdownHeight : 0) << type;
        EXPECT_EQ(head.find("countdown"), nullptr) << "nothing to count: " << type;
        head.remove();
    }
    auto& fund = app.scene().add<EventPageHead>(app, EventType::growthFund, 600.0);
    EXPECT_EQ(fund.height(), EventPageHead::kFundHeight);
    std::vector<std::string> words;
    // A lambda cannot call itself by name, so it is handed itself as self. Unlike allAmounts, it
    // also reads the node it starts from.
    const auto collect = [&](const auto& self, const Node& node) -> void {
        if (const auto* label = dynamic_cast<const Label*>(&node)) words.push_back(label->text());
        for (const Node* child : node.children()) self(self, *child);
    };
    collect(collect, fund);
    EXPECT_THAT(words, testing::Not(testing::Contains(testing::HasSubstr("成长基金"))));
}

TEST_F(EventScreens, OnlyTheAnsweredTabStandsUndimmed) {
    journey.play("tap rechargeEvents \n until scene RechargeScene \n wait 1");
    for (EventType type : {EventType::rechargeRebate, EventType::vipGift, EventType::levelReward})
        EXPECT_FALSE(covered(type)) << "no tab is dimmed before the first answer";
    // Waiting for row3001 makes sure the page's content is up before the covers are read.
    journey.play("tap tab3 \n until node row3001 \n wait 1");
    EXPECT_FALSE(covered(EventType::levelReward));
    EXPECT_TRUE(covered(EventType::rechargeRebate));
    EXPECT_TRUE(covered(EventType::vipGift));
}

// A claim that the server acknowledges after another page came up still shows what it gave, and the page shown
// stays the new one.
TEST_F(EventScreens, AClaimAcknowledgedOnAnotherPageStillShowsItsRewards) {
    rig.restart();
    // The server is frozen before the tap, so the claim is still unanswered when the page changes.
    journey.play(
        "admin skip-tutorial \n admin level 5 \n admin charge 30 \n login 孙伯符 \n until scene MainScene \n"
        "tap rechargeEvents \n until scene RechargeScene \n until node row1001/claim \n server freeze \n"
        "tap row1001/claim \n wait 0.5");
    // Fetched anew after the restart instead of using the fixture's app, which was bound before
    // it.
    MyApp& restarted = rig.app();
    // Handed to the app directly, so the page changes while the server is still frozen.
    restarted.onMsg(Message(msg::SendRechargeGainedCodes{.type = static_cast<int>(EventType::levelReward)}));
    journey.play("wait 0.5");
    // Only now can the held claim be answered, with the other page already showing.
    rig.thawServer();
    journey.play("until node rewards");
    EXPECT_NE(restarted.scene().find("row3001"), nullptr);
    EXPECT_EQ(restarted.scene().find("row1001"), nullptr);
}

// The pages of thresholds label every amount but equipment's; the activities leave an amount of 1 unsaid.
TEST_F(EventScreens, AmountsUnderTheRewardsFollowTheKindOfPage) {
    EventRow threshold;
    // One reward of each kind: gold and material at 1 give the two "x1", and the equipment's 2
    // must not appear.
    threshold.look.strip = {Reward::gold(1), Reward::material("50001111", 1), Reward::equipment("E1", 2)};
    EXPECT_THAT(amounts(EventRowView(app, threshold)), testing::ElementsAre("x1", "x1"));

    EventRow activity = threshold;
    // The same rewards now give the opposite result: both amounts of 1 drop out and the
    // equipment's 2 is written.
    activity.look.countsOne = false;
    EXPECT_THAT(amounts(EventRowView(app, activity)), testing::ElementsAre("x2"));
}

TEST_F(EventScreens, TheClaimPopupWritesXBeforeEachCount) {
    const RewardOptions options{.countMark = "x"};
    auto& popup =
        showRewards(app, {Reward::gold(500), Reward::equipment("E1", 1), Reward::equipment("E2", 2)}, options);
    std::vector<std::string> texts;
    allAmounts(popup, texts);
    // Three rewards give two texts, as the single E1 gets none. The order in the tree is left
    // open.
    EXPECT_THAT(texts, testing::UnorderedElementsAre("x500", "x2"));
}

TEST_F(EventScreens, AClaimedRowShowsItsStampOnTheClaimedBackground) {
    EventRow row;
    row.key = "7";
    row.state = ClaimState::ready;
    row.look.divider = true;
    EventRowView view(app, row);
    EXPECT_TRUE(shown(view, "claim"));
    EXPECT_FALSE(shown(view, "claimed"));
    EXPECT_EQ(pictureOf(view, "divider"), "data/rechargeActivety/rechargeLine.png");
    // Swaps the button for the stamp and changes the background and divider pictures on the
    // existing view, without building it again.
    view.markClaimed();
    EXPECT_FALSE(shown(view, "claim"));
    EXPECT_TRUE(shown(view, "claimed"));
    EXPECT_EQ(pictureOf(view, "claimed"), "data/rechargeActivety/receive.png");
    EXPECT_EQ(pictureOf(view, "background"), "data/rechargeActivety/rechargeBase2.png");
    EXPECT_EQ(pictureOf(view, "divider"), "data/rechargeActivety/rechargeLine2.png");

    // A limited purchase is never stamped: it can be bought again.
    row.look.stampPicture.clear();
    // A second view is built because the row's look has changed. The check is on find, since
    // without a stamp picture the node must not exist at all, not merely be hidden.
    EventRowView again(app, row);
    again.markClaimed();
    EXPECT_EQ(again.find("claimed"), nullptr);
}

}  // namespace
}  // namespace ms
