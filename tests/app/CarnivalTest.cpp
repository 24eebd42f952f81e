/*
 * Plays the carnival screen through scripted journeys and checks its countdown text, task claims,
 * day tabs, task rows and the jumps from a task to its feature. The screen tests share a fixture:
 * a script runs its setup and login lines, taps its way to the screen, and the test then reads the
 * live scene tree and the user's state. Some steps bypass the script by editing the user's data or
 * handing the app a server message directly. Since taps can redraw parts of the screen, nodes are
 * mostly looked up again after them.
 */
#include <gmock/gmock.h>

#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/MissionRows.h"
#include "app/net/messages/Carnival.h"
#include "app/rules/FunctionGates.h"
#include "app/scenes/carnival/CarnivalEntry.h"
#include "app/scenes/carnival/OpenServerScene.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/assets/Picture.h"
#include "engine/base/Log.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace ms {
namespace {

TEST(CarnivalClock, DaysShowOnlyBeyondADay) {
    // 90061 is 86400 + 3600 + 60 + 1, so each part reads 1. Exactly 86400 still counts as 24
    // hours, because the day part needs more than a day. Fractions are cut, not rounded (59.9
    // gives 59), and a negative time reads as zero.
    const std::pair<double, const char*> cases[] = {
        {90061, "1天01时01分01秒"}, {86400, "24时00分00秒"}, {59.9, "00时00分59秒"}, {-3, "00时00分00秒"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(carnivalClock(seconds), text) << seconds;
}

class CarnivalScreen : public testing::Test {
protected:
    // The setup lines run before the login, so the player enters with that state already in place.
    // Returns with OpenServerScene showing.
    void enter(const char* setUp) {
        journey.play(std::string(setUp) +
                     "\n login 孙伯符 \n until scene MainScene \n tap carnival \n"
                     "until scene OpenServerScene");
    }

    // Members are built in this order: the journey and the app reference both come from the rig,
    // so it must stay first.
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

// The server alone judges the bag: a claim goes out however full the bag looks here, and its popup writes each
// amount as "x" and the number at 36.
TEST_F(CarnivalScreen, AClaimWithAFullBagGoesToTheServer) {
    enter("admin skip-tutorial \n admin clear 10");
    journey.play("tap group#2 \n until text 通过普通关卡第10关");
    // A negative size makes the bag look overfull whatever it holds, so no goods have to be added
    // first.
    app.editUser().bagSize = -1000;
    journey.play("tap task#1/claim \n until node rewards \n wait 1");
    EXPECT_EQ(app.scene().find("tidy"), nullptr) << "no bag-full dialog";
    const Node* popup = app.scene().find("rewards");
    ASSERT_NE(popup, nullptr);
    const auto* amount = dynamic_cast<const Label*>(popup->find("amount"));
    ASSERT_NE(amount, nullptr);
    EXPECT_TRUE(amount->text().starts_with("x"));
    EXPECT_EQ(amount->style().size, 36);
    // Looks at direct children only; a plaque nested deeper would go unnoticed.
    for (const Node* child : popup->children()) EXPECT_EQ(dynamic_cast<const TitlePlaque*>(child), nullptr);
    journey.play("tap 640 100 \n expect node task#1/claimed");
    const auto found = ScreenReader::find("task#1/claimed");
    ASSERT_FALSE(found.empty());
    const auto* stamp = dynamic_cast<const Sprite*>(found.front());
    ASSERT_NE(stamp, nullptr) << "the obtained stamp is a picture";
    EXPECT_EQ(stamp->picture()->path, "data/carnival/obtained.png");
}

// A task's rewards are shown, not opened: a touch on an item among them opens no detail.
TEST_F(CarnivalScreen, ATouchOnATasksItemOpensNothing) {
    enter("admin skip-tutorial \n admin clear 10");
    // Walks the whole tree below the root, root included, with its own stack and collects every
    // match. The pointers belong to the scene, so the search is repeated after each tap.
    const auto named = [](const Node& root, const std::string& name) {
        std::vector<const Node*> found;
        std::vector<const Node*> open{&root};
        while (!open.empty()) {
            const Node* node = open.back();
            open.pop_back();
            if (node->name() == name) found.push_back(node);
            for (const Node* child : node->children()) open.push_back(child);
        }
        return found;
    };
    const std::size_t groups = named(app.scene(), "group").size();
    const GoodsIco* item = nullptr;
    // Groups count from 1 in the paths. The loop ends at the first group that holds an item, which
    // leaves that group on screen for the tap below.
    for (std::size_t group = 1; !item && group <= groups; ++group) {
        journey.play(fmt::format("tap group#{} \n wait 1", group));
        for (const Node* node : named(app.scene(), "reward")) {
            const auto* cell = dynamic_cast<const GoodsIco*>(node);
            // A reward cell without a base is not an item and is passed over; with several items
            // the last one found is used.
            if (cell && cell->base()) item = cell;
        }
    }
    ASSERT_NE(item, nullptr) << "some task gives an item";
    const Vec2 at = item->boundsInScene().center();
    journey.play(fmt::format("tap {} {} \n wait 1", at.x, at.y));
    EXPECT_EQ(app.scene().find("goodsDetail"), nullptr);
}

// A touch on the day already shown asks for it again. A row shines once done or claimed and sinks back while open.
TEST_F(CarnivalScreen, TheShownDayIsAskedAgainAndOpenRowsSinkBack) {
    enter("admin skip-tutorial \n admin clear 10");
    int asks = 0;
    // Adds 1 for each log line that equals the text exactly. The sink refers to a local, so it is
    // reset before the test goes on.
    setLogSink([&](std::string_view line) { asks += line == "send 800"; });
    journey.play("tap day#1 \n wait 1");
    setLogSink({});
    EXPECT_EQ(asks, 1);

    journey.play("tap group#2 \n until text 通过普通关卡第10关");
    std::vector<const Node*> rows;
    std::vector<const Node*> open{app.scene().find("tasks")};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        if (node->name() == "task") rows.push_back(node);
        for (const Node* child : node->children()) open.push_back(child);
    }
    int ready = 0;
    int pending = 0;
    for (const Node* row : rows) {
        const auto parts = row->children();
        const auto board = std::ranges::find_if(parts, [](const Node* n) { return dynamic_cast<const Board*>(n); });
        ASSERT_NE(board, parts.end());
        // Nothing is claimed in this test, so a visible claim button is enough to tell a done row
        // from an open one.
        const bool done = row->find("claim")->visible();
        (done ? ready : pending) += 1;
        // Checks both ways: a done row must be white, and an open one must not be.
        EXPECT_EQ((*board)->color() == Color::white(), done) << row->find("title")->shownText();
    }
    // Without at least one row of each kind, the colour check would have proved only half the
    // rule.
    EXPECT_GT(ready, 0);
    EXPECT_GT(pending, 0);

    // The group already shown is drawn again when tapped, its list back at the top.
    auto* tasks = dynamic_cast<ScrollView*>(app.scene().find("tasks"));
    // The list needs more than 100 of travel, or the drag could not reach the offset required
    // below.
    ASSERT_TRUE(tasks && tasks->maxOffset() > 100);
    const Vec2 middle = tasks->boundsInScene().center();
    journey.play(fmt::format("drag {} {} {} {} \n wait 1", middle.x, middle.y - 100, middle.x, middle.y + 100));
    // Shows that the list really moved; otherwise the final 0 would prove nothing.
    ASSERT_GT(tasks->offset(), 100);
    journey.play("tap group#2 \n wait 1");
    EXPECT_EQ(dynamic_cast<ScrollView*>(app.scene().find("tasks"))->offset(), 0);
}

// A day the server sends unasked is shown and kept as a tapped day is; today stays today.
TEST_F(CarnivalScreen, ADayTheServerSendsUnaskedIsShown) {
    enter("admin skip-tutorial \n admin clear 10");
    const int today = app.user().carnivalDay;
    // Differs from today in every case: 2 when today is 1, otherwise 1.
    const int other = today == 1 ? 2 : 1;
    app.onMsg(Message(msg::SendCarnivalInfo{.day = other, .infosList = {{.time = 500}, {}, {}}}), nullptr);
    journey.play("wait 0.2");
    EXPECT_EQ(app.user().carnivalDay, today);
    ASSERT_TRUE(app.user().carnivalTable.contains(other));
    // About 0.2 seconds have run off the 500, hence the tolerance of 1.
    EXPECT_NEAR(app.user().carnivalTable.at(other).front().time, 500, 1) << "its countdown runs";
    const auto tabs = ScreenReader::find(fmt::format("day#{}", other));
    ASSERT_FALSE(tabs.empty());
    std::vector<std::string> pictures;
    std::vector<const Node*> open{tabs.front()};
    while (!open.empty()) {
        const Node* node = open.back();
        open.pop_back();
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        // Hidden sprites are left out, so a lit picture that is present but not visible does not
        // count.
        if (sprite && sprite->visible() && sprite->picture()) pictures.push_back(sprite->picture()->path);
        for (const Node* child : node->children()) open.push_back(child);
    }
    EXPECT_THAT(pictures, testing::Contains(fmt::format("data/carnival/{}.png", other))) << "its tab is lit";
}

TEST_F(CarnivalScreen, ADayTheServerSendsUnaskedElsewhereIsNotKept) {
    // Stops in the city instead of using enter(), which would end on the carnival screen.
    journey.play("admin skip-tutorial \n admin clear 10 \n login 孙伯符 \n until scene MainScene");
    const int today = app.user().carnivalDay;
    const int other = today == 1 ? 2 : 1;
    // The day may already be in the table, so the check compares with the state before the
    // message.
    const bool held = app.user().carnivalTable.contains(other);
    app.onMsg(Message(msg::SendCarnivalInfo{.day = other, .infosList = {{.time = 500}, {}, {}}}), nullptr);
    journey.play("wait 0.2");
    EXPECT_EQ(app.user().carnivalTable.contains(other), held);
}

// The general tasks go straight to the recruits, locked or not; the draws task offers its unlock first.
TEST_F(CarnivalScreen, OnlyTheGatedTasksAskForTheirFeature) {
    enter("admin skip-tutorial");
    // No stage is cleared in the setup, and the test is meaningful only while the draws are
    // locked.
    ASSERT_FALSE(PublicMethod::isAvailable(app.user(), app.db(), Feature::draws));
    goToTask(app, db::CarnivalType::generalLevel);
    journey.play("wait 1");
    EXPECT_EQ(app.scene().name(), OpenServerScene::kName) << "an unlock offer stands in the way";

    // Takes the recruits away again, so that reaching their scene shows the lock was not
    // consulted.
    app.editUser().functionOpen.erase(static_cast<int>(Feature::recruit));
    ASSERT_FALSE(PublicMethod::isAvailable(app.user(), app.db(), Feature::recruit));
    for (const auto type : {db::CarnivalType::generalStars, db::CarnivalType::power}) {
        // Each jump leaves the carnival screen, so it is opened afresh for the next type.
        journey.play("open OpenServerScene \n until scene OpenServerScene");
        goToTask(app, type);
        journey.play("until scene EnlistScene");
    }
}

}  // namespace
}  // namespace ms
