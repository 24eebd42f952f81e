#include <gmock/gmock.h>

#include <set>

#include "app/common/Button.h"
#include "app/common/HeadIcon.h"
#include "app/core/MyApp.h"
#include "app/net/messages/Friends.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/assets/Picture.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

/// A player with eight friends on the friends screen.
class FriendScreen : public testing::Test {
protected:
    FriendScreen() {
        journey.play(
            "admin skip-tutorial \n admin friends 8 \n login 赵子龙 \n until scene MainScene \n tap friends \n"
            "until node friendRow");
    }

    /// The names on the rows shown.
    std::vector<std::string> shownNames() {
        std::vector<std::string> names;
        collect(app.scene(), "friendName", names);
        return names;
    }
    int count(const char* name) {
        std::vector<std::string> found;
        collect(app.scene(), name, found);
        return static_cast<int>(found.size());
    }
    void collect(const Node& node, std::string_view name, std::vector<std::string>& into) {
        for (Node* child : node.children()) {
            if (!child->visible()) continue;
            if (child->name() == name) into.push_back(child->name() == "friendName" ? textOf(*child) : "");
            collect(*child, name, into);
        }
    }
    static void collectPictures(const Node& node, std::vector<std::string>& into) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->picture() && node.visible())
            into.push_back(sprite->picture()->path);
        for (const Node* child : node.children()) collectPictures(*child, into);
    }
    static std::string textOf(const Node& node) { return static_cast<const Label&>(node).text(); }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

/// The daily mission that counts gifts of energy.
constexpr int kGiftMission = 10001;

template <class T>
const T* childOf(const Node& node) {
    for (const Node* child : node.children()) {
        if (const auto* found = dynamic_cast<const T*>(child)) return found;
    }
    return nullptr;
}

// The search box writes at 20, and the confirmation of a deletion wears the delete button's art.
TEST_F(FriendScreen, TheControlsLookAsTheirRecipeSays) {
    journey.play("tap searchBox \n type 12 \n wait 1");
    const Node* window = app.scene().find("searchBox")->children().back();
    const Label* typed = childOf<Label>(*window);
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->style().size, 20);
    // The search button alone searches: the box's own key does not.
    journey.play("tap searchBox \n type 900001 \n key enter \n wait 1");
    EXPECT_EQ(app.scene().name(), "FriendScene");
    const auto art = [this](const char* button) { return childOf<Sprite>(*app.scene().find(button))->picture()->path; };
    EXPECT_EQ(art("confirmDelete"), art("delete"));
    std::vector<std::string> title;
    collectPictures(*app.scene().find("title"), title);
    EXPECT_THAT(title, testing::ElementsAre("data/friend/title.png")) << "the game friends' title picture";
}

// A gift counts for the missions on the server's yes; its result alone, as another screen gets it, does not.
TEST_F(FriendScreen, AGiftCountsForTheMissionsOnItsAcknowledgement) {
    // The gift mission is handed out from this level on.
    journey.play("admin level 20 \n wait 2");
    const auto given = [this] {
        const auto mission = std::ranges::find(app.user().task_info, kGiftMission, &Mission::id);
        return mission == app.user().task_info.end() ? -1 : mission->speed;
    };
    const int before = given();
    ASSERT_GE(before, 0);
    app.onMsg(Message(msg::GiveGasToFriendResult{"nobody", 4}));
    EXPECT_EQ(given(), before);
    journey.play("tap give \n until text 已赠送");
    EXPECT_EQ(given(), before + 1);
}

// The flag that energy waits stays up while a single collection leaves other givers.
TEST_F(FriendScreen, EnergyWaitsUntilTheLastGiftIsCollected) {
    // Bots return a gift at once.
    journey.play("tap give \n until text 已赠送 \n tap give \n wait 1 \n tap back \n until scene MainScene");
    journey.play("tap friends \n until scene FriendScene \n wait 1");
    ASSERT_EQ(app.user().isHaveEnergy, 1) << "the list says whether energy waits, not how much";
    journey.play("tap collect \n until node collectOne \n tap collectOne \n wait 1");
    ASSERT_EQ(count("collectOne"), 1);
    EXPECT_EQ(app.user().isHaveEnergy, 1);
    EXPECT_EQ(count("collect"), 1);
    journey.play("tap collectOne \n wait 1");
    EXPECT_EQ(app.user().isHaveEnergy, 0);
    journey.play("tap close \n wait 1 \n expect no node collect");
}

// A row's head at 0.75, its name at 28, its level in the upgrade digits and a rank past the third in the ranking
// digits, ending left of the head.
TEST_F(FriendScreen, RowsDrawTheirHeadsNamesAndDigitsByTheirRecipe) {
    journey.play("tap nextPage");
    const Node* row = app.scene().find("friendRow");
    ASSERT_NE(row, nullptr);
    const Node* head = childOf<HeadIcon>(*row);
    ASSERT_NE(head, nullptr);
    EXPECT_DOUBLE_EQ(head->scale().x, 0.75);
    EXPECT_EQ(static_cast<const Label&>(*row->find("friendName")).style().size, 28);
    std::vector<std::string> level;
    collectPictures(*row->find("level"), level);
    ASSERT_FALSE(level.empty());
    EXPECT_EQ(level.front(), "data/motherUpgrade/lv.png");
    EXPECT_TRUE(level.back().starts_with("data/motherUpgrade/Lv")) << level.back();
    std::vector<std::string> rank;
    collectPictures(*row->find("rank"), rank);
    EXPECT_THAT(rank, testing::ElementsAre("data/endless/ranking_7.png"));
    EXPECT_LT(row->find("rank")->boundsInScene().right(), head->boundsInScene().x + 1);
}

TEST_F(FriendScreen, PagingBackAndForthShowsEachFriendOnce) {
    const auto first = shownNames();
    ASSERT_EQ(first.size(), 6u);
    journey.play("tap nextPage");
    const auto second = shownNames();
    ASSERT_EQ(second.size(), 2u);
    journey.play("tap previousPage \n tap nextPage");
    EXPECT_EQ(shownNames(), second);
    std::set<std::string> everyone(first.begin(), first.end());
    everyone.insert(second.begin(), second.end());
    EXPECT_EQ(everyone.size(), 8u);
    EXPECT_EQ(app.user().GEnergyfriend.size(), 8u) << "turning pages fetches nothing twice";
}

TEST_F(FriendScreen, RunningShortOfHeldRowsTheNextPageIsAskedForWithATenSecondWait) {
    journey.play("server silent \n tap nextPage \n wait 9 \n expect node loading \n wait 1 \n expect timeout");
    journey.play("expect no node loading");
}

// A later page of the game list is written from the rows drawn on, over the records held there.
TEST_F(FriendScreen, ALaterPageIsWrittenAfterTheRowsDrawnOverWhatIsHeld) {
    const std::vector<FriendRecord> held = app.user().GEnergyfriend;
    ASSERT_EQ(held.size(), 8u);
    journey.play("server silent \n tap nextPage");
    const Message asked(msg::ReqFriendInfo{.pageNum = 1});
    msg::SendFriendInfo page{.allPageNum = 2, .quantity = 9, .maxSize = 20};
    for (const char* name : {"甘兴霸", "凌公绩", "周幼平"})
        page.friendInfoList.push_back({.friendID = name, .friendName = name});
    app.onMsg(Message(page), &asked);
    journey.play("wait 0.5");
    const std::vector<FriendRecord>& now = app.user().GEnergyfriend;
    ASSERT_EQ(now.size(), 9u);
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(now[i].friendID, held[i].friendID) << i;
    EXPECT_THAT(shownNames(), testing::ElementsAre("甘兴霸", "凌公绩", "周幼平"));
    journey.play("wait 10 \n expect timeout");
}

// The arrows count the server's pages, not the rows held, so that a page still to be asked for can be reached.
TEST_F(FriendScreen, TheArrowsFollowTheServersCountOfPages) {
    msg::SendFriendInfo first{.allPageNum = 3, .quantity = 15, .maxSize = 20};
    for (int i = 1; i <= 7; ++i) first.friendInfoList.push_back({.friendID = std::to_string(9000 + i)});
    const Message asked(msg::ReqFriendInfo{0, 2});
    app.onMsg(Message(first), &asked);
    journey.play("server silent \n tap nextPage");
    const Message later(msg::ReqFriendInfo{.pageNum = 1});
    app.onMsg(Message(msg::SendFriendInfo{.allPageNum = 3, .quantity = 15, .maxSize = 20}), &later);
    journey.play("wait 0.5");
    EXPECT_EQ(count("friendRow"), 1) << "page 2 of the rows held";
    journey.play("expect node nextPage \n expect node previousPage \n wait 10 \n expect timeout");
}

// A tick is the record's: it outlasts a cancel and a visit to another screen, and only an untick takes it back.
TEST_F(FriendScreen, TicksLiveInTheRecords) {
    journey.play("tap delete \n tap tick \n tap cancelDelete \n tap delete");
    EXPECT_EQ(count("ticked"), 1);
    journey.play("tap cancelDelete \n tap recommend \n until scene RecommendFriend \n tap back");
    journey.play("until scene FriendScene \n until node friendRow \n tap delete");
    EXPECT_EQ(count("ticked"), 1) << "kept while another screen ran";
    journey.play("tap ticked \n tap confirmDelete \n wait 1");
    EXPECT_EQ(app.user().GEnergyfriend.size(), 8u) << "nothing ticked, nothing sent";
    journey.play("tap tick \n tap cancelDelete \n tap back \n until scene MainScene");
    EXPECT_TRUE(app.user().clickedFriends.empty()) << "leaving empties the lists";
}

// The arrows follow the server's count of pages, whatever the rows held.
TEST_F(FriendScreen, TheArrowsFollowThePageCount) {
    const auto redraw = [this](int pages) {
        app.editUser().allPageNum = pages;
        app.onMsg(Message(msg::GiveGasToFriendResult{"nobody", 5}));
        return std::pair(count("previousPage"), count("nextPage"));
    };
    EXPECT_EQ(redraw(1), std::pair(0, 0)) << "eight held, one page told";
    EXPECT_EQ(redraw(0), std::pair(0, 0));
    EXPECT_EQ(redraw(3), std::pair(0, 1));
    journey.play("tap nextPage \n wait 1");
    EXPECT_EQ(redraw(3), std::pair(1, 1)) << "page 2 of 3";
    EXPECT_EQ(redraw(2), std::pair(1, 0));
}

TEST_F(FriendScreen, TicksOnTwoPagesDeleteBothAndRecountThePages) {
    journey.play("tap delete \n tap tick \n tap nextPage \n tap tick \n tap confirmDelete \n wait 1");
    const User& user = app.user();
    EXPECT_EQ(user.GEnergyfriend.size(), 6u);
    EXPECT_EQ(user.quantity, 6);
    EXPECT_EQ(user.allPageNum, 1);
    EXPECT_EQ(count("friendRow"), 6) << "still deleting, from the first page";
    EXPECT_EQ(count("ticked"), 0);
    EXPECT_NO_THROW(journey.play("tap cancelDelete \n expect text 6/20"));
}

TEST_F(FriendScreen, ASocialLoginOpensOnItsOwnFriendsWithTheGameListOnTheOtherTab) {
    journey.play("tap back \n until scene MainScene");
    app.editUser().applogin = LoginPlatform::qq;
    journey.play("tap friends \n until scene FriendScene \n wait 1 \n expect node platformTab");
    std::vector<std::string> tabArt;
    collectPictures(*app.scene().find("platformTab"), tabArt);
    EXPECT_THAT(tabArt, testing::Contains("data/friend/qqTab_down.png")) << "the QQ tab's own art, chosen";
    EXPECT_EQ(count("friendRow"), 0) << "nobody here has a QQ list";
    EXPECT_EQ(count("delete") + count("counter"), 0) << "deletion and the limit belong to the game list";
    journey.play("tap gameTab \n until node friendRow \n expect node delete \n expect text 8/20");
    EXPECT_EQ(count("friendRow"), 6);
}

// Leaving delete mode by the platform tab still asks for that tab's empty list.
TEST_F(FriendScreen, ThePlatformTabAsksForItsListAlsoOutOfDeleteMode) {
    journey.play("tap back \n until scene MainScene");
    app.editUser().applogin = LoginPlatform::qq;
    journey.play(
        "tap friends \n until scene FriendScene \n wait 1 \n tap gameTab \n until node friendRow \n tap delete");
    int asks = 0;
    setLogSink([&](std::string_view line) { asks += line == fmt::format("send {:X}", 1792); });
    journey.play("tap platformTab \n wait 1");
    setLogSink({});
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(count("confirmDelete"), 0) << "delete mode is over";
}

// Only a social login runs a tab's step on entry: a game login with no friends held asks for none.
TEST_F(FriendScreen, OnlyASocialLoginAsksForAListOnEntry) {
    const LoginPlatform own = app.user().applogin;
    for (const auto& [login, asked] : {std::pair(own, 0), std::pair(LoginPlatform::qq, 1)}) {
        journey.play("tap back \n until scene MainScene \n wait 0.5");
        app.editUser().applogin = login;
        int asks = 0;
        setLogSink([&](std::string_view line) { asks += line == fmt::format("send {:X}", 1792); });
        app.enterScene("FriendScene");
        journey.play("until scene FriendScene \n wait 1");
        setLogSink({});
        EXPECT_EQ(asks, asked) << static_cast<int>(login);
    }
}

// Delete mode hides the counter and leaves the expansion button as it was.
TEST_F(FriendScreen, DeleteModeKeepsTheExpansionButton) {
    journey.play("tap delete \n wait 0.5");
    const auto* expand = dynamic_cast<const Button*>(app.scene().find("expand"));
    ASSERT_NE(expand, nullptr);
    EXPECT_TRUE(expand->visible());
    EXPECT_TRUE(expand->enabled());
    EXPECT_FALSE(app.scene().find("counter")->visible());
}

TEST_F(FriendScreen, AGiftOnThePlatformTabTakesThatFriendsGiveButton) {
    journey.play("tap back \n until scene MainScene");
    app.editUser().applogin = LoginPlatform::qq;
    journey.play("tap friends \n until scene FriendScene \n wait 1");
    // The local server has no QQ contacts: they come as its list would.
    const Message asked(msg::ReqFriendInfo{0, 1});
    const msg::SendFriendInfo contacts{.friendInfoList = {{.friendID = "QQ:7001", .friendName = "小乔"},
                                                          {.friendID = "QQ:7002", .friendName = "大乔"}},
                                       .allPageNum = 1,
                                       .surPlusNum = 5};
    app.onMsg(Message(contacts), &asked);
    ASSERT_EQ(count("give"), 2);

    // The same friend in the game list keeps his own state.
    app.editUser().GEnergyfriend.push_back({.friendID = "QQ:7001"});
    const Message gift(msg::GiveGasToFriend{"QQ:7001", 1});
    app.onMsg(Message(msg::GiveGasToFriendResult{"QQ:7001", 4}), &gift);
    journey.play("wait 0.2 \n expect text 已赠送 \n expect text 今日剩余赠送能量罐：4次");
    EXPECT_EQ(count("give"), 1) << "only the friend not yet given keeps his button";
    EXPECT_EQ(app.user().GEnergyfriend.back().isGetEnergy, 0) << "the tab shown alone";
}

}  // namespace
}  // namespace ms
