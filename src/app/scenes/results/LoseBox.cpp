/*
 * Builds the box shown over a lost battle and sends the loss to the server. The constructor works
 * out the sums once, and both the earnings lines and the report read them, so what is shown and
 * what is sent agree. Control then waits for a tap, which swaps the earnings for the buttons.
 * Either button takes the box down before it acts, so those paths work from locals and the scene,
 * not from members. A retry goes through enterStageFromResult and falls back to the way out when
 * the entry fails.
 */
#include "app/scenes/results/LoseBox.h"

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/Exchanges.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/ShopRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/System.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/Vip.h"
#include "app/scenes/results/ResultParts.h"
#include "engine/base/Text.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Shapes.h"

namespace ms {
namespace {

constexpr std::uint8_t kDim = 190;
constexpr double kButtonY = 200;
constexpr double kGeneralsY = 445;

}  // namespace

// Everything is drawn from `result`, whose stage must not be null: the experience rows and the
// report dereference it unchecked.
LoseBox::LoseBox(MyApp& app, BattleResult result) : app_(app), result_(std::move(result)) {
    setName("loseBox");
    setSize(screen::size);
    const User& user = app_.user();
    // Zero stars leave the star gold out and make fightReport write a loss. This reads `useGold`,
    // so it has to come before the record forgets the gold use below.
    sums_ = sumsOf(user, app_.db(), result_, 0);
    add<ColorLayer>(Color::black(kDim)).atZ(-10);

    Node& content = add().named("defeat");
    content_ = content;
    content.add<ArmatureNode>("data/stage/lose2").playFirst(ArmatureNode::kEndless).at(screen::cx, 560).atZ(-1);
    content.add<ArmatureNode>("data/stage/lose").playFirst().at(screen::cx, 560);
    content.add<Sprite>("data/stage/settlementBg2.png").at(screen::cx, 215).atZ(-1);
    // The generals' row lies on a plate of its own, grey as they are.
    Node& generals = content.adopt(heroExpRow(app_, result_.stage->loseGunsExp, true)).at(screen::cx, kGeneralsY);
    // Three generals give 3 * 134 + 30 = 432. The minimum of one keeps a plate of 164 when the
    // lineup is empty.
    const double plateWidth = std::max<double>(1, generals.childCount()) * HeroExpFrame::kSpacing + 30;
    content.add<Board>(PanelStyle::insetDark, plateWidth, 180)
        .named("generalsPlate")
        .at(screen::cx, kGeneralsY - 22)
        .atZ(-1)
        .setGrey(true);
    addEarnings(content);

    // Every touch is taken and swallowed, so nothing beneath the box reacts while it is up. The
    // handle is tested because showButtons removes the content: later taps play the sound but
    // build no second set of buttons.
    listen({.began = [](const Touch&) { return true; },
            .ended =
                [this](const Touch&) {
                    playSound("stage", "ok");
                    if (content_) showButtons();
                },
            .swallow = true});
    report();
    app_.record().forgetGoldUse();
    app_.record().noteDefeat();
}

// A campaign loss and an activity loss go out as different messages, and the free stations are
// asked for after the campaign one alone.
void LoseBox::report() {
    const User& user = app_.user();
    if (!result_.activity) {
        // The timed chests won in this battle are reported with it, as a win reports them: the server pays what
        // the box shows from those flags.
        app_.send(fightReport(result_, sums_), waitForAck()).onSuccess(*this, [this] { requestFreeStations(app_); });
        return;
    }
    // Without a row for the player's activity there is nothing to report, and nothing is sent.
    if (const auto activity = activityReport(user, app_.db(), result_, sums_, false))
        app_.send(*activity, waitForAck());
}

void LoseBox::addEarnings(Node& content) {
    const User& user = app_.user();
    constexpr double kLeft = 440;
    addEarning(content, {kLeft, 260}, fmt::format("主角 Lv{}", user.lv), "data/common/expbig.png",
               result_.stage->losePlayerExp);
    Node& money = addEarning(content, {kLeft, 202}, "战斗收集", "data/top/money.png", sums_.money.total);
    const db::Vip vip = PublicMethod::judgeVipCond(app_.db(), user.vipLv);
    // The mark shows the VIP share of the battle gold, which is left out for activities. Level 3
    // with a share of 0.2 reads "3+20%".
    if (!result_.activity && vip.battleGold > 0) {
        content.add<VipBonusMark>(vipBonusText(user.vipLv, percentOf(vip.battleGold) + "%")).at(760, 202);
    }
    // The place is relative to the money line, not to the content, because the label becomes a
    // child of that line.
    if (sums_.money.bonus > 0) showRisingBonus(money, {300, 0}, numberText(sums_.money.bonus));
    // The diamonds are the last line, so leaving here skips nothing else. New lines that do not
    // depend on diamonds belong above.
    if (sums_.diamonds.total <= 0) return;
    Node& diamonds = addTimedChestEarning(content, {kLeft, 144}, sums_.diamonds.total);
    if (sums_.diamonds.vip > 0) {
        content.add<VipBonusMark>(vipBonusText(user.vipLv, numberText(sums_.diamonds.vip))).at(760, 144);
        showRisingBonus(diamonds, {300, 0}, numberText(sums_.diamonds.vip));
    }
}

// Runs once, at the first tap, and decides from the player's state at that moment whether a new
// try is offered.
void LoseBox::showButtons() {
    content_.remove();
    Node& buttons = add().named("loseButtons");
    buttons.add<Sprite>("data/common/blackBase7.png").at(screen::cx, kButtonY);
    const User& user = app_.user();
    // The count must be above one: a player with exactly 1 energy gets no retry button.
    bool again = user.energy.count > 1;
    // An activity also needs attempts left in its series. An unknown series, or one without an
    // entry in `openActivity`, counts as none left.
    if (again && result_.activity) {
        const auto series = PublicMethod::getTaskId(app_.db(), user.ActivityCode);
        const auto left = series ? user.openActivity.find(*series) : user.openActivity.end();
        again = left != user.openActivity.end() && left->second > 0;
    }
    // Beside the retry button it moves left to 492; alone it stands near the middle, at 626.
    buttons.add<Button>(ButtonStyle::secondary, "返回").named("back").at(again ? 492 : 626, kButtonY).onTap([this] {
        tapBack();
    });
    if (again)
        buttons.add<Button>(ButtonStyle::primary, "再来一次").named("again").at(793, kButtonY).onTap([this] {
            playAgain();
        });
}

void LoseBox::tapBack() {
    playSound("stage", "back");
    // Taken to the stack before remove(), after which the box and its members may be gone. For the
    // same reason goBack is static.
    MyApp& app = app_;
    const BattleResult result = result_;
    remove();
    goBack(app, result);
}

void LoseBox::goBack(MyApp& app, const BattleResult& result) {
    // A host that set `onBack` decides alone where to go; the default below leaves with 0 stars,
    // which also picks the hint for a defeat.
    if (result.onBack) return result.onBack();
    leaveBattle(app, *result.stage, 0);
}

void LoseBox::playAgain() {
    playSound("stage", "again");
    // Starts as a campaign entry and is replaced below for an activity, whose entry carries the id
    // of the activity's row.
    msg::EnterStage entry{StageEntry::campaign, result_.stage->id};
    if (result_.activity) {
        const auto* row = app_.db().activity.find(app_.user().ActivityCode);
        // Returns while the box still stands, so the way back stays open to the player.
        if (!row) return;
        entry = {StageEntry::activity, row->id};
    }
    // The box goes at once. Should the server refuse the new try, the battle left beneath it offers nothing to
    // tap: the way back is taken for the player.
    MyApp& app = app_;
    // The scene owns the callbacks, since the box that starts the request is removed before any
    // answer comes.
    Node& host = app.scene();
    // Timeout and refusal each hold a copy of this closure, and the shared flag joins them: the
    // first call finds false and goes back, a second finds true and does nothing.
    const auto back = [&app, result = result_, taken = std::make_shared<bool>(false)] {
        if (!std::exchange(*taken, true)) goBack(app, result);
    };
    remove();
    enterStageFromResult(app, host, entry.wType, entry.dwMissionID).onTimeout(host, back);
    // Listened for apart: the energy that a refusal sends first would pass for the awaited answer.
    app.listen<msg::OperateResult>(host, [back](const msg::OperateResult& answer) {
        // OperateResult answers other requests too, so the message id has to match before the
        // player is sent back.
        if (answer.wMsgID == MsgID::ENTER_STAGE && !answer.succeeded()) back();
    });
}

}  // namespace ms
