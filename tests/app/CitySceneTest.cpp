#include <gmock/gmock.h>

#include "app/common/MyButton.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/PlayerRows.h"
#include "app/db/TextRows.h"
#include "app/net/messages/Carnival.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/Missions.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/System.h"
#include "app/rules/TutorialProgress.h"
#include "app/scenes/city/MainScene.h"
#include "app/scenes/loading/LoadingScene.h"
#include "app/scenes/loading/LoadingToScene.h"
#include "app/scenes/shared/Tutorial.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

/// The city of a player past the tutorial, touched finger by finger.
class CityScene : public testing::Test {
protected:
    CityScene() { journey.play("admin skip-tutorial \n login 赵子龙 \n until scene MainScene"); }

    void touch(TouchPhase phase, Vec2 at) {
        engine().touch(phase, at);
        rig.step();
    }

    /// Down at the first point, through the others, up at the last.
    void stroke(std::initializer_list<Vec2> points) {
        touch(TouchPhase::began, *points.begin());
        for (const Vec2 point : points) touch(TouchPhase::moved, point);
        touch(TouchPhase::ended, *std::prev(points.end()));
        rig.advance(0.5);
    }

    double nearX() { return app.scene().find("slidelayer")->x(); }
    bool saysNotOpen() { return app.scene().find("dialog") != nullptr; }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(CityScene, ABuildingOpensOnlyWhenTheTouchEndsInTheAreaWhereItBegan) {
    // From the gold mine, whose screen says it is not open, to the campaign gate: neither opens.
    stroke({{200, 230}, {1000, 100}});
    EXPECT_FALSE(saysNotOpen());
    journey.play("wait 3");

    // A short drag that stays on the mine still opens it, and the drag is clamped at the left end.
    stroke({{200, 230}, {240, 230}});
    EXPECT_TRUE(saysNotOpen());
    EXPECT_EQ(app.user().offsetPoint[2], 0);
}

// A drag carries the forge under the finger: both ends lie in its area as the drag has left it, so it opens, though
// the end lay beside it where it stood at the press.
TEST_F(CityScene, ADragOpensTheBuildingWhoseAreaHoldsBothEndsWhereItNowStands) {
    stroke({{1200, 250}, {1150, 250}, {1101, 250}, {1100, 250}});
    EXPECT_EQ(app.user().offsetPoint[2], -106) << "six times the last step past the drag";
    EXPECT_TRUE(saysNotOpen() || app.scene().name() == "EquipIntensifyScene");
}

// The city draws its buildings and its player panel as it is built: a feature opened and a level reached while it
// is shown appear at the next visit. A mail list that comes unasked opens the panel all the same.
TEST_F(CityScene, TheCityAnswersOnlyTheMessagesItLists) {
    const auto mineClip = [&] {
        auto* mine = dynamic_cast<ui::MyButton*>(app.scene().find("goldHole"));
        auto* look = mine ? dynamic_cast<ArmatureNode*>(&mine->normal()) : nullptr;
        return look ? std::string(look->animationName()) : std::string();
    };
    const auto level = [&] { return app.scene().find("playerLevel")->shownText(); };
    ASSERT_EQ(mineClip(), "close");
    const std::string before = level();
    journey.play("admin unlock-all \n admin level 20 \n wait 1");
    EXPECT_EQ(mineClip(), "close");
    EXPECT_EQ(level(), before);

    app.onMsg(Message(msg::SendMailInfo{}));
    journey.play("wait 1");
    ASSERT_NE(app.scene().find("mailPanel"), nullptr);
    EXPECT_EQ(app.scene().find("mailPanel")->parent()->z(), 100);

    journey.play("open LoadingToScene \n until scene MainScene \n wait 1");
    EXPECT_NE(mineClip(), "close");
    EXPECT_EQ(level(), "20");
}

TEST_F(CityScene, ATouchThatStopsAFlingFindsTheBuildingsWhereTheyAreSeen) {
    // It ends where the smithy will stand once the fling is over; that opens nothing.
    stroke({{900, 300}, {850, 300}, {800, 300}});
    EXPECT_FALSE(saysNotOpen());
    ASSERT_LT(app.user().offsetPoint[2], -300) << "the fling's target";
    rig.advance(0.3);
    touch(TouchPhase::began, {640, 300});
    const double frozen = nearX();
    rig.advance(1);
    EXPECT_EQ(nearX(), frozen);
    EXPECT_EQ(app.user().offsetPoint[2], frozen);
    touch(TouchPhase::ended, {640, 300});

    // The smithy opens where it is seen.
    const Vec2 smithy{1249 + frozen, 250};
    stroke({smithy, smithy});
    EXPECT_TRUE(saysNotOpen());
}

TEST_F(CityScene, AfterADefeatTheHintOffersWhatIsOpenAndComesOnce) {
    const auto comeBackBeaten = [this] {
        app.editUser().isDefeat = true;
        journey.play("open LoadingToScene \n until scene MainScene \n wait 1");
    };
    comeBackBeaten();
    EXPECT_FALSE(app.user().isDefeat);
    EXPECT_EQ(app.scene().find("recruitBtn"), nullptr) << "nothing to offer yet";

    journey.play("admin clear 30");
    comeBackBeaten();
    ASSERT_NE(app.scene().find("recruitBtn"), nullptr);
    journey.play("tap close \n open LoadingToScene \n until scene MainScene \n wait 1");
    EXPECT_EQ(app.scene().find("recruitBtn"), nullptr);

    // The summoning shortcut asks for the free draws first, as the city's building does.
    comeBackBeaten();
    app.editUser().remainingTime.clear();
    journey.play("tap forgeBtn \n until scene LotteryScene");
    EXPECT_FALSE(app.user().remainingTime.empty());
}

// A lesson asked for takes the place of the tutorial's step that the city shows, and so completes it.
TEST(CityLessons, ALessonTakesThePlaceOfTheStepShown) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin tutorial-step 31 \n admin clear 5 \n login 诸葛亮 \n until scene MainScene \n until node newbie");
    MyApp& app = rig.app();
    ASSERT_EQ(app.user().newbie, 32);
    app.editUser().trigger.clear();
    auto& city = dynamic_cast<GameScene&>(app.scene());
    showLesson(city, SideLesson::starUp);
    journey.play("wait 1 \n until node newbie");
    EXPECT_EQ(app.user().newbie, 33);
}

TEST_F(CityScene, TheEquipmentLessonThatHasNoWordsTakesTheStarLessonsPlace) {
    journey.play("admin clear 5 \n open LoadingToScene \n until scene MainScene");
    app.editUser().trigger.clear();
    auto& city = dynamic_cast<GameScene&>(app.scene());
    showLesson(city, SideLesson::starUp);
    rig.step();
    ASSERT_NE(city.find("newbie"), nullptr);
    showLesson(city, SideLesson::equipAdvance);
    rig.step();
    EXPECT_EQ(city.find("newbie"), nullptr);
}

TEST_F(CityScene, TheMailIconShowsOnlyWithMailAndCountsUpToNine) {
    const auto mailShown = [this](int count) {
        app.editUser().emailCount = count;
        journey.play("open LoadingToScene \n until scene MainScene");
        const Node* mail = app.scene().find("mail");
        const Node* shown = mail ? mail->find("count") : nullptr;
        return mail->visible() && shown ? shown->shownText() : std::string("hidden");
    };
    EXPECT_EQ(mailShown(0), "hidden");
    EXPECT_EQ(mailShown(9), "9");
    EXPECT_EQ(mailShown(10), "N");
}

TEST_F(CityScene, TheFirstRechargeIconShowsOnlyForAToldStateShortOfClaimed) {
    const auto shown = [this](std::optional<int> state) {
        app.editUser().emailCount = 1;
        app.editUser().rechargeState = state;
        journey.play("open LoadingToScene \n until scene MainScene");
        const Node* icon = app.scene().find("firstRecharge");
        return std::tuple(icon->visible(), app.scene().find("mail")->x());
    };
    EXPECT_EQ(shown(0), std::tuple(true, 485.0));
    EXPECT_EQ(shown(1), std::tuple(true, 485.0));
    EXPECT_EQ(shown(2), std::tuple(false, 398.0));
    EXPECT_EQ(shown(std::nullopt), std::tuple(false, 398.0)) << "nothing told yet";
}

// The hub asks for the day's attempts once the picker shows; the picker keeps the cards it drew.
TEST(ActivityPicker, IsAskedForOnceAndKeepsItsCardsWhenTheAttemptsCome) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n admin clear 12 \n admin level 20 \n login 诸葛亮 \n until scene MainScene");
    int asks = 0;
    setLogSink([&](std::string_view line) { asks += line == "send 690"; });
    journey.play("tap activities \n until scene ActivityScene \n wait 1");
    setLogSink({});
    EXPECT_EQ(asks, 1);
    Node* card = rig.app().scene().find("card");
    ASSERT_NE(card, nullptr);
    card->named("drawn");
    rig.app().onMsg(Message(msg::ResActivInfo{}));
    rig.step();
    EXPECT_NE(rig.app().scene().find("drawn"), nullptr) << "not drawn again";
}

// The picker's step goes on at a release in its hole only when the step after it is shown there too; otherwise it
// stays until the player leaves. Two of the city's steps are moved onto the picker for the test, and given back.
TEST(ActivityPicker, ItsStepGoesOnAtAReleaseOnlyToAStepOfItsOwn) {
    Rig rig;
    Journey journey{rig};
    // No stage is cleared, so the cards under the hole stay shut.
    journey.play("admin tutorial-step 31 \n login 诸葛亮 \n until scene MainScene");
    MyApp& app = rig.app();
    ASSERT_EQ(app.user().newbie, 32);
    auto& step = const_cast<db::NewbieStep&>(*PublicMethod::findNewbieStep(app.db(), 32));
    auto& next = const_cast<db::NewbieStep&>(*PublicMethod::findNewbieStep(app.db(), step.next));
    const db::NewbieStep before = step;
    const std::string nextScene = next.trigger_Scene;
    // Its hole is moved below the cards, which a tap there would open.
    step.trigger_Scene = "Activity";
    step.click = Rect{600, 20, 80, 40};
    journey.play("open ActivityScene \n until node newbie \n tap talk \n tap talk \n tap newbie/hole \n wait 1");
    const std::optional<int> stayed = app.user().newbie;
    const bool shown = app.scene().find("newbie") != nullptr;
    next.trigger_Scene = "Activity";
    journey.play("tap newbie/hole \n wait 1");
    const std::optional<int> reached = app.user().newbie;
    step = before;
    next.trigger_Scene = nextScene;
    EXPECT_EQ(stayed, 32);
    EXPECT_TRUE(shown);
    EXPECT_EQ(reached, 33);
}

// The list of the mail left may come by itself: the open panel redraws its rows from it.
TEST_F(CityScene, TheOpenMailPanelFollowsTheMailLeft) {
    const auto rows = [this] {
        int count = 0;
        std::vector<const Node*> open{&app.scene()};
        while (!open.empty()) {
            const Node* node = open.back();
            open.pop_back();
            count += node->name() == "mailRow";
            for (const Node* child : node->children()) open.push_back(child);
        }
        return count;
    };
    journey.play("admin mail 100 0 5 \n wait 1 \n tap mail \n until node mailRow \n wait 1");
    ASSERT_EQ(rows(), 2);
    const Node* panel = app.scene().find("mailPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent()->z(), 100) << "the panel's layer stands at its own depth";
    const msg::MailData left{
        .code = "M9", .title = "系统邮件", .date = "2026/3/10", .goldNum = 7, .diamondNum = 3, .gasNum = 2};
    app.onMsg(Message(msg::SendNotReceiveMail{{left}}));
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(app.user().emailCount, 3);
}

TEST_F(CityScene, AnAnnouncementThatArrivesMidwayIsPickedAtTheEndOfTheRunAndSharesTheCount) {
    // Without parameters a text is empty, and each run takes six seconds.
    auto& notices = app.editUser().aunnounce;
    notices.push_back({{}, 0, 1, 5});
    rig.advance(13);
    notices.push_back({{}, 0, 9, 2});
    rig.advance(10);
    ASSERT_EQ(notices.size(), 2u) << "the newcomer has had one run by now";
    rig.advance(2.5);
    ASSERT_EQ(notices.size(), 1u) << "four runs count for it";
    EXPECT_EQ(notices.front().priority, 1);
    rig.advance(31);
    EXPECT_TRUE(notices.empty()) << "the first one counts from 0 again";

    // Leaving drops the one being shown, however far it has come.
    notices.push_back({{}, 0, 1, 3});
    notices.push_back({{}, 0, 0, 3});
    rig.advance(1);
    journey.play("open LoadingToScene \n until scene MainScene");
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices.front().priority, 0);
}

TEST_F(CityScene, TheWayBackToTheCityEmptiesTheCachesAndLoadsTheCitySkeletonsFirst) {
    Assets& assets = engine().assets();
    const auto before = assets.skeleton("data/main/bz");
    app.enterSceneImm(MyApp::factoryOf<LoadingToScene>(std::string(MainScene::kName)));
    rig.advance(0.2);
    EXPECT_TRUE(app.currname().starts_with(LoadingScene::kName)) << "named as a loader: " << app.currname();
    EXPECT_NE(assets.skeleton("data/main/bz"), before) << "loaded anew";
    rig.advance(0.2);
    EXPECT_EQ(app.currname(), MainScene::kName);
}

TEST_F(CityScene, ThePanelShowsTheBareLevelAndTheExperienceFillsUpwardFromThirtyPercent) {
    const auto fill = [this](double share) {
        const double need = nearestNth(app.db().playData->player, app.user().lv + 1);
        app.editUser().exp = static_cast<int>(share * need);
        journey.play("open LoadingToScene \n until scene MainScene");
        const Node& bar = *app.scene().find("exp");
        const Node& inside = *bar.children().front();
        return std::pair{inside.width() / bar.width(), inside.height()};
    };
    EXPECT_EQ(app.scene().find("playerLevel")->shownText(), std::to_string(app.user().lv));
    const auto [lowWidth, lowHeight] = fill(0.2);
    const auto [highWidth, highHeight] = fill(0.6);
    EXPECT_LT(lowWidth, 0.5) << "a fifth fills along x";
    EXPECT_GT(highWidth, 0.9) << "from 30 % on the width is whole";
    EXPECT_LT(highHeight, lowHeight) << "and the height carries the share";
}

TEST_F(CityScene, TheHeroEventStandsUnderTheSignInAndTheCarnivalUnderTheEvents) {
    app.editUser().isOpenServer = 0;
    app.editUser().emailCount = 3;
    journey.play("open LoadingToScene \n until scene MainScene");
    const auto at = [this](const char* name) { return app.scene().find(name)->position(); };
    EXPECT_DOUBLE_EQ(at("heroEvent").x, at("signIn").x);
    EXPECT_LT(at("heroEvent").y, at("signIn").y);
    EXPECT_DOUBLE_EQ(at("carnival").x, at("rechargeEvents").x);
    EXPECT_LT(at("carnival").y, at("rechargeEvents").y);
    EXPECT_DOUBLE_EQ(at("carnival").y, at("heroEvent").y);
    const auto* count = dynamic_cast<const Label*>(app.scene().find("mail")->find("count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->style().size, 31);
}

// The events icon carries its looping gift animation and stands still.
TEST_F(CityScene, TheEventsIconLoopsItsGiftAndNeverTurns) {
    const Node& events = *app.scene().find("rechargeEvents");
    EXPECT_TRUE(std::ranges::any_of(events.children(),
                                    [](const Node* child) { return dynamic_cast<const ArmatureNode*>(child); }));
    for (int frame = 0; frame < 5 * 30; ++frame) {
        rig.step();
        ASSERT_EQ(events.rotation(), 0) << "frame " << frame;
    }
}

// The server may answer in either order, or send these on its own: the city opens their screen all the same.
TEST_F(CityScene, TheScreensBehindTheCityOpenOnTheirAnswersWhoeverAsked) {
    using Ack = msg::OperateResult;
    const struct {
        std::vector<Message> arriving;
        const char* scene;
    } cases[] = {
        {{Message(Ack{.wMsgID = MsgID::REV_ENTER_SIGN, .byType = 1}), Message(msg::SendSignInfo{})}, "SignInScene"},
        {{Message(msg::SendRechargeGainedCodes{.type = 8})}, "TopUpActivitiesScene"},
        {{Message(msg::SendRechargeGainedCodes{.type = 1})}, "RechargeScene"},
        {{Message(msg::SendCarnivalInfo{.day = 1})}, "OpenServerScene"},
        {{Message(msg::SendFriendInfo{})}, "FriendScene"},
        {{Message(Ack{.wMsgID = MsgID::REQ_GOLD_HOLE, .byType = 1})}, "GoldHoleScene"},
        {{Message(Ack{.wMsgID = MsgID::ENTRY_WAR_MAP_SCENE_MESSAGE, .byType = 1})}, "ExpeditionScene"},
    };
    for (const auto& [arriving, scene] : cases) {
        journey.play("open LoadingToScene \n until scene MainScene");
        for (const Message& message : arriving) app.onMsg(message);
        journey.play(fmt::format("until scene {}", scene));
    }
    // A refusal leaves the city where it is.
    journey.play("open LoadingToScene \n until scene MainScene");
    app.onMsg(Message(Ack{.wMsgID = MsgID::REQ_GOLD_HOLE, .byType = 0}));
    rig.advance(1);
    EXPECT_EQ(app.currname(), MainScene::kName);
}

TEST_F(CityScene, LeavingTheCityFreesThePicturesThatOnlyItShowed) {
    Assets& assets = engine().assets();
    journey.play("tap bag \n until scene BagScene \n wait 1");
    const Assets::Held after = assets.held();
    assets.dropUnusedPictures();
    EXPECT_EQ(assets.held(), after) << "nothing unused was left behind";
}

}  // namespace
}  // namespace ms
