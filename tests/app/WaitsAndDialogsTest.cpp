#include <gmock/gmock.h>

#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/net/messages/System.h"
#include "app/scenes/mail/EmailListView.h"
#include "app/scenes/shared/FeatureEntry.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/platform/Audio.h"

namespace ms {
namespace {

class WaitsAndDialogs : public testing::Test {
protected:
    void enter(const std::string& steps) {
        journey.play(
            "admin skip-tutorial \n admin unlock-all \n admin level 12 \n login 黄汉升 \n until scene MainScene \n" +
            steps);
    }

    /// The alpha of the black behind the dialog that shows the text.
    static int dimBehind(const std::string& text) {
        const std::vector<Node*> found = ScreenReader::find(text);
        if (found.empty()) throw std::runtime_error("nothing shows " + text);
        for (Node* node = found.front(); node; node = node->parent()) {
            if (auto* layer = dynamic_cast<ModalLayer*>(node)) return layer->color().a;
        }
        throw std::runtime_error(text + " is on no modal layer");
    }

    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(WaitsAndDialogs, TheTalentResetAndTheEmptyEquipBoxDimAsTheirScreensSay) {
    enter(R"(tap head
        until scene GeniusScene
        tap talent1007
        tap learn
        admin set diamond 0
        tap reset
        tap ok
        until text 你需要更多的钻石～)");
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
    const int rung = engine().audio().timesPlayed(bell);
    journey.play("tap goto \n until scene LotteryScene");
    EXPECT_EQ(engine().audio().timesPlayed(bell), rung);
}

TEST_F(WaitsAndDialogs, ARefusedHeadStillTakesThePortraitPickedAndClosesThePicker) {
    enter("open GeniusScene \n until scene GeniusScene \n tap changeHead \n until node heads \n wait 1");
    const std::string before = app.user().pic;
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
        app.editUser().teams[Seat::mainGeneral] = 0;
        journey.play(std::string("tap ") + screen.start +
                     " \n until text 主将台上必须有一名武将 \n tap close \n wait 1");
        journey.play(std::string("expect scene ") + screen.scene + " \n expect no node dialog");
        journey.play(std::string("tap ") + screen.start + " \n until text 主将台上必须有一名武将 \n tap ok");
        journey.play("until scene TeamScene \n wait 1");
    }
}

TEST_F(WaitsAndDialogs, TheSkillsPanelOpensOnALateAnswerWithNothingInTheWay) {
    enter(R"(tap gamble
        until scene EnlistScene
        tap owned
        until scene EnlistRisePrice)");
    rig.freezeServer();
    journey.play("tap skills");
    rig.advance(15);
    EXPECT_FALSE(app.session().waiting());
    EXPECT_TRUE(ScreenReader::find("gunSkill").empty());

    rig.thawServer();
    journey.play("until node gunSkill");
}

TEST_F(WaitsAndDialogs, TheWinBoxHoldsTheGoldMineLongerThanTheMissionCards) {
    enter("");
    rig.allowTimeouts();
    struct Case {
        EntryFrom from;
        bool waitingAt15s;
    };
    for (const Case each : {Case{EntryFrom::winBox, true}, Case{EntryFrom::missionCard, false}}) {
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

}  // namespace
}  // namespace ms
