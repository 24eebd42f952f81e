/*
 * Checks how dialogs dim, sound and close, and how long the game waits for a slow server, by
 * playing scripts on a logged-in player. The expected values are alphas, depths, sound counts and
 * scene names, read from the live node tree and the audio. Some tests reach a state by script
 * alone; others edit the user record, hand the scene a server message or freeze the server. A
 * sound is checked by counting its plays before and after a step, so earlier plays do not matter.
 */
#include <gmock/gmock.h>

#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ModeRows.h"
#include "app/db/TextRows.h"
#include "app/net/messages/System.h"
#include "app/scenes/mail/EmailListView.h"
#include "app/scenes/shared/FeatureEntry.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/nodes/Label.h"
#include "engine/platform/Audio.h"

namespace ms {
namespace {

constexpr const char* kFirstStageWon = "admin clear 1";

class WaitsAndDialogs : public testing::Test {
protected:
    /// A player who has won the first stage, as every player who reaches a general's screen has.
    void enter(const std::string& steps, const char* wins = "") {
        // The admin lines come before the login, so the player enters with the wins and the level
        // already in place. The steps run once the hub is showing; a test with a different set-up
        // writes its own login.
        journey.play(std::string("admin skip-tutorial \n") + wins +
                     "\n admin unlock-all \n admin level 12 \n login 黄汉升 \n until scene MainScene \n" + steps);
    }

    /// The alpha of the black behind the dialog that shows the text.
    static int dimBehind(const std::string& text) {
        // Takes the first node that shows the text and climbs to the nearest modal layer. A
        // missing text or layer throws, so it cannot pass for an alpha of 0.
        const std::vector<Node*> found = ScreenReader::find(text);
        if (found.empty()) throw std::runtime_error("nothing shows " + text);
        for (Node* node = found.front(); node; node = node->parent()) {
            if (auto* layer = dynamic_cast<ModalLayer*>(node)) return layer->color().a;
        }
        throw std::runtime_error(text + " is on no modal layer");
    }

    // Starts at the parent, so a node that is itself a modal layer is measured by the one around
    // it.
    static ModalLayer& layerOf(const Node& node) {
        for (Node* up = node.parent(); up; up = up->parent()) {
            if (auto* layer = dynamic_cast<ModalLayer*>(up)) return *layer;
        }
        throw std::runtime_error(node.name() + " is on no modal layer");
    }

    // Throws where find() gives null, so callers can use the reference without a check of their
    // own.
    Node& shown(const std::string& name) {
        Node* node = app.scene().find(name);
        if (!node) throw std::runtime_error("nothing is named " + name);
        return *node;
    }

    // The rig must stay first: both the journey and the app reference are taken from it.
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(WaitsAndDialogs, TheTalentResetAndTheEmptyEquipBoxDimAsTheirScreensSay) {
    // The diamonds go to 0 after the talent is learnt, so it is the confirmed reset that meets the
    // empty purse.
    enter(R"(tap head
        until scene GeniusScene
        tap talent1001
        tap learn
        admin set diamond 0
        tap reset
        tap ok
        until text 你需要更多的钻石～)",
          kFirstStageWon);
    // About half of the full 255, and lighter than the 190 that dialogs get by default.
    EXPECT_EQ(dimBehind("你需要更多的钻石～"), 128);

    journey.play(R"(tap pay
        until scene ChargeMoneyScene
        open MainScene
        until scene MainScene
        tap gamble
        until scene EnlistScene
        tap owned
        until scene EnlistRisePrice
        tap equipBest
        until text 没有装备了)");
    EXPECT_EQ(dimBehind("没有装备了"), 128);

    // Its way to the draws rings no bell of its own.
    const std::string bell = app.db().musicData->path("main", "equipShop");
    // Counted after the box is open, so that the comparison covers just the way to the draws.
    const int rung = engine().audio().timesPlayed(bell);
    journey.play("tap goto \n until scene LotteryScene");
    EXPECT_EQ(engine().audio().timesPlayed(bell), rung);
}

TEST_F(WaitsAndDialogs, ARefusedHeadStillTakesThePortraitPickedAndClosesThePicker) {
    enter("open GeniusScene \n until scene GeniusScene \n tap changeHead \n until node heads \n wait 1");
    // Kept to show at the end that the portrait really changed; a player who already wore xushu
    // would prove nothing.
    const std::string before = app.user().pic;
    // The server is silenced first, so that no real answer gets in ahead of the refusal handed to
    // the scene below. The drag of 170 to the left moves the picker to another head.
    journey.play("server silent \n drag 500 362 330 362 \n wait 0.5");
    app.scene().onRecv(msg::OperateResult{.wMsgID = MsgID::SAVE_PLAYER_HEAD_PIC, .byType = 0});
    journey.play("wait 0.5 \n expect no node heads \n expect user pic = xushu");
    EXPECT_NE(before, "xushu");
}

TEST_F(WaitsAndDialogs, AnyRefusedAttachmentOffersToClearTheBag) {
    enter("wait 1");
    // The server no longer holds this mail, so it refuses with a reason other than a full bag.
    app.editUser().emailInfo = {{.mailCode = "gone", .title = "系统邮件", .type = MailKind::gold, .num = 5}};
    app.show<EmailListView>(app);
    journey.play("until node mailRow \n tap claim \n until text 这封邮件已经不在了 \n until node tidy");
}

TEST_F(WaitsAndDialogs, AnEmptyMainSeatLeadsToTheLineupOnlyByItsOkButton) {
    // One way to a battle: the steps from the hub, the scene that they end in, and the button
    // there that starts the fight.
    struct Screen {
        const char* way;
        const char* scene;
        const char* start;
    };
    const Screen screens[] = {
        {"tap start \n until scene SelectScene \n wait 1 \n tap stage1/open", "ReadyScene", "play"},
        {"open EndlessScene", "EndlessScene", "startEndless"},
    };
    enter("wait 1");
    for (const Screen& screen : screens) {
        journey.play(std::string("open MainScene \n until scene MainScene \n wait 1 \n") + screen.way);
        journey.play(std::string("until scene ") + screen.scene + " \n wait 1");
        // A 0 empties the seat. This is done in every round, once the scene is up and before its
        // start button is tapped.
        app.editUser().teams[Seat::mainGeneral] = 0;
        // Closing the dialog must leave the player on the same scene with no dialog left, so the
        // same button can be tapped again for the second half.
        journey.play(std::string("tap ") + screen.start +
                     " \n until text 主将台上必须有一名武将 \n tap close \n wait 1");
        journey.play(std::string("expect scene ") + screen.scene + " \n expect no node dialog");
        // The same refusal again, this time answered with ok, which is the way to the lineup.
        journey.play(std::string("tap ") + screen.start + " \n until text 主将台上必须有一名武将 \n tap ok");
        journey.play("until scene TeamScene \n wait 1");
    }
}

TEST_F(WaitsAndDialogs, TheSkillsPanelOpensOnALateAnswerWithNothingInTheWay) {
    enter(R"(tap gamble
        until scene EnlistScene
        tap owned
        until scene EnlistRisePrice)",
          kFirstStageWon);
    // Frozen before the tap, so the request stays unanswered until the thaw.
    rig.freezeServer();
    journey.play("tap skills");
    rig.advance(15);
    // After 15 seconds the wait is over and the screen is free, yet the panel has not opened. The
    // late answer alone must open it.
    EXPECT_FALSE(app.session().waiting());
    EXPECT_TRUE(ScreenReader::find("gunSkill").empty());

    rig.thawServer();
    journey.play("until node gunSkill");
}

TEST_F(WaitsAndDialogs, TheWinBoxHoldsTheGoldMineLongerThanTheMissionCards) {
    enter("");
    // The mission card's wait runs out within the 15 seconds below, which the rig has to be told
    // to accept.
    rig.allowTimeouts();
    struct Case {
        EntryFrom from;
        bool waitingAt15s;
    };
    // Both entries ask for the same scene and differ only in where they come from: at 15 seconds
    // the win box is still waiting and the mission card has given up.
    for (const Case each : {Case{EntryFrom::winBox, true}, Case{EntryFrom::missionCard, false}}) {
        // Brings the second round back from the mine to the hub, so both entries start from the
        // same place.
        journey.play("open MainScene \n until scene MainScene");
        rig.freezeServer();
        enterFeatureScene(app, "GoldHoleScene", each.from);
        rig.advance(15);
        EXPECT_EQ(app.session().waiting(), each.waitingAt15s);
        // However long it took, the answer opens the mine.
        rig.thawServer();
        journey.play("until scene GoldHoleScene");
    }
}

// A worn item's detail is a frameless dialog 45 below the middle: only its close button or its own buttons put it
// away, and each screen brings its buttons and its depth.
TEST_F(WaitsAndDialogs, AWornItemsDetailIsADialogWithItsScreensButtons) {
    // The steps to a worn item's detail, the buttons that this screen adds to the dialog, and the
    // depth of its modal layer.
    struct Case {
        std::string way;
        std::vector<std::string> buttons;
        int z;
    };
    const Case cases[] = {
        {"tap equipBox \n until scene HeroEquipScene \n tap hero1/slot1", {"change", "advanceItem"}, 40},
        {"tap gamble \n until scene EnlistScene \n tap owned \n until scene EnlistRisePrice \n tap slot1",
         {"change", "advanceItem", "takeOff"},
         99999},
    };
    // Logs in without enter(), because the item has to be worn before the player comes in.
    journey.play(
        "admin skip-tutorial \n admin clear 1 \n admin wear dao_w_1 1 \n login 马孟起 \n until scene MainScene");
    for (const Case& each : cases) {
        journey.play("open MainScene \n until scene MainScene \n" + each.way + "\n until node goodsDetail");
        Node& dialog = shown("dialog");
        EXPECT_EQ(dialog.boundsInScene().center(), (Vec2{screen::cx, screen::cy - 45}));
        EXPECT_EQ(layerOf(dialog).color().a, 178);
        EXPECT_EQ(layerOf(dialog).z(), each.z);
        for (const std::string& button : each.buttons) EXPECT_NE(dialog.find(button), nullptr) << button;
        // The tap at 60, 60 is away from the dialog and must not close it. The close button then
        // does, which also clears the screen for the next round.
        journey.play("tap 60 60 \n wait 0.3 \n expect node goodsDetail \n tap dialog/close \n until no node dialog");
    }
}

// Popups that are standard dialogs sound as they open; those with a close button wear the dialog's.
TEST_F(WaitsAndDialogs, PopupsThatAreDialogsSoundAsTheyOpen) {
    // The way to open is a function because the popups need different preparation, such as a flag
    // in the user record. The last field tells whether the popup must have a close button.
    struct Case {
        std::string what;
        std::function<void()> open;
        bool closeButton;
    };
    journey.play(R"(admin skip-tutorial
        admin unlock-all
        admin clear 40
        admin grant yt_2x_02 4
        admin grant wj_01 60
        admin grant ws_01 3000
        admin set gold 500000
        login 孙伯符
        until scene MainScene)");
    const Case cases[] = {
        {"the defeat hint",
         [this] {
             // The flag is set before passing through LoadingToScene, so that the hub comes up
             // with the hint.
             app.editUser().isDefeat = true;
             journey.play("open LoadingToScene \n until scene MainScene \n until node recruitBtn");
         },
         true},
        {"the feed count",
         [this] {
             journey.play(
                 "open MainScene \n until scene MainScene \n tap base \n until scene MotherShipUpgradeScene"
                 "\n tap unit1 \n drag material1 slot1 \n until node putIn");
         },
         true},
        {"the exchange result",
         [this] {
             journey.play("open ExchangeShopScene \n until node forgePage \n tap box2 \n until node exchangeResult");
         },
         false},
    };
    const std::string popup = app.db().musicData->path("common", "popup");
    for (const Case& each : cases) {
        // Taken afresh for each popup, just before it opens. The whole way there may add exactly
        // one play: from 3 to 4, say, so a silent popup fails and so does one that sounds twice.
        const int before = engine().audio().timesPlayed(popup);
        each.open();
        EXPECT_EQ(engine().audio().timesPlayed(popup), before + 1) << each.what;
        Node* dialog = app.scene().find("dialog");
        // Stops the test here if there is no dialog, as the next line reads through the pointer.
        ASSERT_NE(dialog, nullptr) << each.what;
        EXPECT_EQ(dialog->find("close") != nullptr, each.closeButton) << each.what;
    }
}

// Purchase dialogs whose screens give no dimming take the default one.
TEST_F(WaitsAndDialogs, PurchaseDialogsDimByDefault) {
    enter("tap buyEnergy \n until text 大人，是否花费");
    // The default dimming; the dialogs whose screens choose their own are expected at 128 in the
    // first test.
    EXPECT_EQ(dimBehind("大人，是否花费"), 190);
    EXPECT_NE(app.scene().find("tanks"), nullptr) << "the top bar's ask shows the tanks";
    journey.play("tap close \n until no node dialog");
}

// The energy that flies to the play button dims the screen as a popup does.
TEST_F(WaitsAndDialogs, TheEnergyFlightDimsTheScreen) {
    enter(
        "open SelectScene \n wait 1 \n tap stage1/open \n until scene ReadyScene \n tap play \n tap fight \n"
        "until node energyFlight");
    // Looked up as soon as the script has seen the flight, with no further step that would let
    // time pass.
    const Node& flying = shown("energyFlight");
    EXPECT_EQ(layerOf(flying).color().a, 190);
}

// The talent reset's confirmation sounds once for its button, as every dialog does.
TEST_F(WaitsAndDialogs, TheTalentResetConfirmsWithOneSound) {
    enter("tap head \n until scene GeniusScene \n tap talent1001 \n tap learn \n tap reset \n until node cancel");
    const std::string ok = app.db().musicData->path("common", "ok");
    // Counted with the confirmation already open, which leaves out the sounds of the taps that led
    // to it. Cancel plays the ok sound too, and a button that added one of its own would make it
    // two.
    const int before = engine().audio().timesPlayed(ok);
    journey.play("tap cancel \n until no node dialog");
    EXPECT_EQ(engine().audio().timesPlayed(ok), before + 1);
}

// The expedition's rules are one plain label of size 20, its verse and rules in a single colour.
TEST_F(WaitsAndDialogs, TheExpeditionRulesAreOnePlainLabel) {
    enter("tap expedition \n until scene ExpeditionScene \n wait 1 \n tap rules \n until node rulesPanel");
    std::vector<const Label*> labels;
    // Walks the panel and everything below it. It is a std::function so that it can call itself by
    // name.
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        // Labels without text are passed over, as they put nothing on the screen.
        if (label && !label->shownText().empty()) labels.push_back(label);
        for (const Node* child : node.children()) collect(*child);
    };
    collect(shown("rulesPanel"));
    // Must hold before front() is used, which needs a label in the list.
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_EQ(labels.front()->style().size, 20);
    // The whole description has to be in this one label, so neither the verse nor a rule can have
    // been split off into another.
    EXPECT_EQ(labels.front()->shownText(), app.db().crusade->desc);
}

}  // namespace
}  // namespace ms
