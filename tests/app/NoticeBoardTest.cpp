#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/net/Message.h"
#include "app/net/messages/HubState.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "engine/assets/Picture.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"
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

// A notice's title is set at 26 on its plate, also one longer than the plate; a text shorter than the list stays
// put under a drag.
TEST(NoticeBoard, TitlesAreSetAtTwentySixAndAShortTextStaysPut) {
    Rig rig;
    Journey journey{rig};
    journey.play(
        "admin skip-tutorial \n login 孙仲谋 \n until scene MainScene \n tap notice \n until node noticeTitle");
    msg::NoticeInfo notices{.no = 9};
    notices.sData.push_back(
        {.title = "一条比它的标题板还要长得多的公告标题，照样以二十六号字写出", .type = 1, .content = "短"});
    rig.app().onMsg(Message(notices));
    journey.play("tap tab2 \n wait 0.5 \n tap tab1 \n wait 0.5");
    const std::vector<Node*> titles = ScreenReader::find("noticeTitle");
    ASSERT_EQ(titles.size(), 1u) << "the notices sent replace those before";
    auto* title = dynamic_cast<ui::PushButton*>(titles.front());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->caption().style().size, 26);
    EXPECT_GT(title->caption().width(), title->width());
    EXPECT_EQ(title->caption().scale(), (Vec2{1, 1}));

    journey.play("tap noticeTitle \n until node noticeBack");
    const auto* list = dynamic_cast<const ScrollView*>(rig.app().scene().find("noticeList"));
    ASSERT_NE(list, nullptr);
    const Vec2 middle = list->boundsInScene().center();
    for (const auto& [phase, by] :
         {std::pair{TouchPhase::began, 0}, {TouchPhase::moved, 80}, {TouchPhase::moved, 160}}) {
        engine().touch(phase, middle + Vec2{0, static_cast<double>(by)});
        rig.step();
    }
    EXPECT_EQ(list->offset(), 0) << "not even while the finger is down";
    engine().touch(TouchPhase::ended, middle + Vec2{0, 160});
}

}  // namespace
}  // namespace ms
