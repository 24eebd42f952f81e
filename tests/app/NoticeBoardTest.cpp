#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/net/Message.h"
#include "app/net/messages/HubState.h"
#include "drive/Journey.h"
#include "engine/assets/Picture.h"
#include "engine/nodes/Sprite.h"
#include "extension/Ui.h"

namespace ms {
namespace {

// The server may send its notices again while the board is open: the titles shown must still open what they named.
TEST(NoticeBoard, ATitleStillOpensItsNoticeAfterTheListIsReplaced) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n login 孙仲谋 \n until scene MainScene \n tap notice \n until node noticeTitle");

    msg::NoticeInfo replacement{.no = 9};
    for (int i = 0; i < 40; ++i) replacement.sData.push_back({.title = "新的", .type = 1, .content = "新的内容"});
    rig.app().onMsg(Message(replacement));

    journey.play("tap 更新说明 \n expect text 优化了主城的滑动手感 \n tap noticeBack \n expect node noticeTitle");
}

// Each tab is its own background, which carries both labels and the list.
TEST(NoticeBoard, EachTabShowsItsOwnBackgroundWithTheListOnIt) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n login 孙仲谋 \n until scene MainScene \n tap notice \n until node noticeTitle");
    const auto background = [&rig] {
        const auto* shown = dynamic_cast<const Sprite*>(rig.app().scene().find("tabBackground"));
        return shown && shown->picture() ? shown->picture()->path : std::string();
    };
    EXPECT_EQ(background(), "data/notice/tab1.png");
    journey.play("tap tab2 \n expect text 开服狂欢 七日有礼");
    EXPECT_EQ(background(), "data/notice/tab2.png");
    EXPECT_NE(rig.app().scene().find("tabBackground")->find("noticeList"), nullptr);
}

// A notice's title is set at 26 on its plate.
TEST(NoticeBoard, TitlesAreSetAtTwentySix) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n login 孙仲谋 \n until scene MainScene \n tap notice \n until node noticeTitle");
    auto* title = dynamic_cast<ui::PushButton*>(rig.app().scene().find("noticeTitle"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->caption().style().size, 26);
}

}  // namespace
}  // namespace ms
