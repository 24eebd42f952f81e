/*
 * Opens the menu of the test battle. The constructor puts the test record in place, resets the
 * debug overlays and lays out two columns of switches above a start button. A switch flips one
 * flag of the shared testSetting and rewrites its own caption. The start button enters the loading
 * screen through TestFlow, so the test record stays for the battle.
 */
#include "app/scenes/devtools/TestScene.h"

#include "app/common/Button.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/core/Setting.h"
#include "app/scenes/devtools/TestFlow.h"
#include "app/scenes/devtools/TestLoadingScene.h"
#include "app/scenes/devtools/TestRecord.h"

namespace ms {
namespace {

constexpr double kLeft = 440;
constexpr double kRight = 840;
constexpr double kTop = 520;
constexpr double kRowGap = 110;
constexpr int kSwitchTitle = 30;
constexpr int kStartTitle = 40;

std::string switchTitle(const char* text, bool on) {
    return std::string(text) + (on ? "on" : "off");
}

}  // namespace

TestScene::TestScene(MyApp& app) : GameScene(app, kName) {
    // Only the first visit installs the record: a later one finds what the last battle left.
    app_.record().standIn(testRecord(app_.db()));
    // Renewed on each visit, because addSwitch captions its buttons "off" without reading the
    // flags, and a setting kept from before could contradict them.
    testSetting = TestSetting{};
    app_.record().loadSettings();

    addSwitch("怪物数据", &TestSetting::monsterShowData, {kLeft, kTop});
    addSwitch("子弹数据", &TestSetting::bulletShowData, {kLeft, kTop - kRowGap});
    addSwitch("蓄力监视", &TestSetting::skillShowData, {kLeft, kTop - 2 * kRowGap});
    addSwitch("数据统计", &TestSetting::infoShowData, {kRight, kTop});
    addSwitch("武将数据", &TestSetting::heroShowData, {kRight, kTop - kRowGap});
    addSwitch("炮台数据", &TestSetting::batterShowData, {kRight, kTop - 2 * kRowGap});

    auto& go = adopt(ui::newOkButton("开始", kStartTitle)).at(screen::cx, 150).named("start");
    go.onTap([this] { start(); });
}

// The pointer to member lets one handler serve whichever flag it is given. The flag is flipped
// first and the caption is made from the new value.
void TestScene::addSwitch(const char* text, bool TestSetting::*flag, Vec2 at) {
    auto& button = adopt(ui::newOkButton(switchTitle(text, false), kSwitchTitle)).at(at).named(text);
    // The handler keeps a handle instead of a reference, and sets the caption only while the
    // button still exists.
    Handle<Button> handle = button;
    button.onTap([handle, text, flag] {
        // The battle that was left after this menu was built clears the record.
        if (!testSetting) testSetting.emplace();
        bool& value = (*testSetting).*flag;
        value = !value;
        if (Button* shown = handle.get()) shown->setCaption(switchTitle(text, value));
    });
}

void TestScene::start() {
    TestFlow::enter(app_, MyApp::factoryOf<TestLoadingScene>());
}

}  // namespace ms
