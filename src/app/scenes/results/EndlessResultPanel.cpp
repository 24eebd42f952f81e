/*
 * Shows the outcome of an endless run in up to two steps. The first panel lists score, time,
 * waves, fragments and money, each earning raised by the rules before it is drawn. A tap anywhere
 * removes that panel and either leaves at once or, if the player climbed the board, plays the
 * overtaking display, whose button then leaves. The score computed for the first step is kept for
 * the player's card in the second. Both ways out hide the node and ask the server for the endless
 * board.
 */
#include "app/scenes/results/EndlessResultPanel.h"

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/City.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/Earnings.h"
#include "app/scenes/endless/PlayRankIcon.h"
#include "app/scenes/results/ResultParts.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/base/OneBased.h"
#include "engine/base/Text.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Shapes.h"

namespace ms {
namespace {

constexpr std::uint8_t kDim = 204;
/// The bonuses rise this far and fade as they go.
constexpr double kBonusRise = 40;
constexpr double kSlide = 0.2;
// The two cards of the overtaking swap between these spots, 140 apart.
constexpr Vec2 kUpperSlot{screen::cx, 470};
constexpr Vec2 kLowerSlot{screen::cx, 330};
constexpr Vec2 kBadgeOffset{300, 86};
constexpr Size kScoreDigit{40, 68};

// Fractions of a second are cut off, not rounded: 125.9 seconds read as 2 minutes and 5 seconds.
std::string clockText(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}分{}秒", whole / 60, whole % 60);
}

}  // namespace

EndlessResultPanel::EndlessResultPanel(MyApp& app, const EndlessResult& result, const msg::EndlessFinishBack& back,
                                       std::vector<EndlessEntry> leaderboard, int formerPlace)
    : app_(app), result_(result), back_(back), leaderboard_(std::move(leaderboard)), formerPlace_(formerPlace) {
    setName("endlessResult");
    setSize(screen::size);
    add<ColorLayer>(Color::black(kDim)).atZ(-10);
    Node& panel = add().named("endlessPanel");
    panel_ = panel;
    panel.add<Sprite>("data/endless/clearingBg.png").at(screen::cx, 370).atZ(-1);
    addScore(panel);
    panel.add<Label>(clockText(result_.seconds), style::body.sized(28)).named("time").at(screen::cx - 150, 410);
    // The number shown is one less than the recorded wave and never below zero: 8 reads as 7, and
    // both 1 and 0 read as 0.
    panel.add<Label>(fmt::format("突破第{}波", std::max(0, result_.wave - 1)), style::body.sized(28))
        .named("waves")
        .at(screen::cx + 150, 410);
    panel.add<Label>("战斗掉落", style::caption.colored(style::gold)).at(screen::cx, 345);
    addDrops(panel);
    addMoney(panel);
    panel.add<Sprite>("data/common/clickScrn.png").at(screen::cx, 60);
    // Accepting and swallowing the touch keeps it from what lies beneath; the tap counts when the
    // finger lifts.
    listen({.began = [](const Touch&) { return true; }, .ended = [this](const Touch&) { tapped(); }, .swallow = true});
}

void EndlessResultPanel::addScore(Node& panel) {
    const User& user = app_.user();
    const Raised score = PublicMethod::endlessScore(user, app_.db(), result_.score);
    // Kept so that the card in the overtaking display carries the same raised score as this panel,
    // not the raw one.
    shownScore_ = score.total;
    auto& digits = panel.add<NumberLabel>(score.total, "data/common/five/%d.png", kScoreDigit).named("score");
    // The digits are centred on their position, so the unit label after them is placed from half
    // their width. A number 160 wide ends 80 to the right of its centre, and the label starts 8
    // further on.
    digits.anchored(anchor::center).at(screen::cx - 20, 500);
    panel.add<Label>("分", style::caption.sized(34))
        .anchored(anchor::left)
        .at(digits.x() + digits.width() / 2 + 8, 490);
    if (score.vip > 0) {
        panel.add<VipBonusMark>(vipBonusText(user.vipLv, percentOf(score.vip) + "%")).at(screen::cx + 170, 540);
    }
    if (score.bonus > 0) showRisingBonus(panel, {screen::cx + 220, 500}, numberText(score.bonus), kBonusRise, true);
}

void EndlessResultPanel::addDrops(Node& panel) {
    // Without drops there is nothing to take the icon from, as the first entry is read below. The
    // money row tests the same condition and moves to the middle.
    if (result_.drops.empty()) return;
    // One total for all kinds: the talent adds once, then the VIP share of the whole is rounded up.
    int collected = 0;
    // Drops of 3 and 4 are raised as one amount of 7. The single icon takes the first drop's
    // material and stands for them all.
    for (const db::ItemCount& drop : result_.drops) collected += drop.count;
    const Raised fragments = PublicMethod::endlessFragments(app_.user(), app_.db(), collected);
    const int total = fragments.total;
    const double vip = fragments.vip;
    const Vec2 place{screen::cx - 150, 255};
    // The material on the bare slot, with its stars: no quality frame.
    panel
        .add<GoodsIco>(app_, Reward::material(result_.drops.front().code, total),
                       GoodsStyle{.name = false, .amount = GoodsAmount::none, .qualityFrame = ""})
        .named("fragments")
        .at(place)
        .scaled(0.8);
    panel.add<Label>(fmt::format("×{}", total), style::caption)
        .named("fragmentCount")
        .anchored(anchor::left)
        .at(place + Vec2{60, 0});
    if (vip > 0) {
        panel.add<VipBonusMark>(vipBonusText(app_.user().vipLv, percentOf(vip) + "%")).at(place + Vec2{-80, -80});
    }
    if (fragments.bonus > 0)
        showRisingBonus(panel, place + Vec2{150, 0}, numberText(fragments.bonus), kBonusRise, true);
}

void EndlessResultPanel::addMoney(Node& panel) {
    // The raise is worked out on the run's whole money, and the row shows the total, with marks
    // for the VIP share and the bonus when they are above zero.
    const Raised money = PublicMethod::endlessMoney(app_.user(), app_.db(), result_.money);
    // Beside the fragments, or alone in the middle when none fell.
    const Vec2 place{result_.drops.empty() ? screen::cx - 30 : screen::cx + 110, 255};
    panel.add<Sprite>("data/top/money.png").at(place);
    panel.add<Label>(fmt::format("×{}", money.total), style::caption)
        .named("money")
        .anchored(anchor::left)
        .at(place + Vec2{36, 0});
    if (money.vip > 0) {
        panel.add<VipBonusMark>(vipBonusText(app_.user().vipLv, percentOf(money.vip) + "%")).at(place + Vec2{-40, -70});
    }
    if (money.bonus > 0) showRisingBonus(panel, place + Vec2{160, 0}, numberText(money.bonus), kBonusRise, true);
}

void EndlessResultPanel::tapped() {
    // The full-screen listener outlives the first panel. Without this check a tap during the
    // overtaking would start the display a second time; from then on the button is the way out.
    if (overtaking_) return;
    playSound("endless", "clearingOk");
    panel_.remove();
    // A smaller number is a better place. Going from 8 to 5 shows the overtaking; an unchanged or
    // worse place, a new ranking of 0 or a former place of 0 leaves directly.
    if (formerPlace_ > back_.ranking && back_.ranking > 0) return showOvertaking();
    setVisible(false);
    leaveEndless(app_);
}

/// The friend who held the new place drops below it, and the player's own card rises into it.
void EndlessResultPanel::showOvertaking() {
    overtaking_ = true;
    playSound("endless", "clearing");
    Node& display = add().named("overtaking");
    // The board still has its order from before the climb, so the entry at the new place is the
    // friend being passed. With a new place of 5 his card is labelled 6. If the board has no such
    // entry, the player's card rises alone.
    if (const EndlessEntry* overtaken = findNth(leaderboard_, back_.ranking)) {
        display.add<PlayRankIcon>(app_, *overtaken, back_.ranking + 1)
            .named("friendRank")
            .at(kUpperSlot)
            .run(act::moveTo(kSlide, kLowerSlot));
    }
    // A copy, so the changes below leave the board's entry alone. A player missing from the board
    // starts from a blank entry and gets his name from the record.
    EndlessEntry own = findNth(leaderboard_, formerPlace_) ? *findNth(leaderboard_, formerPlace_) : EndlessEntry{};
    if (own.playerId.empty()) own.playerId = app_.user().name;
    own.weekRecord = shownScore_;
    display.add<PlayRankIcon>(app_, own, back_.ranking)
        .named("ownRank")
        .at(kLowerSlot)
        .atZ(1)
        .run(act::moveTo(kSlide, kUpperSlot));
    // Waits for the slide to end, so the effects burst where the player's card has just come to
    // rest.
    display.after(kSlide, [&display] {
        Helper::playOnce(display, "data/endless/pmsj_2", kUpperSlot, -1);
        Helper::playOnce(display, "data/endless/pmsj_1", kUpperSlot, 2);
        Helper::playOnce(display, "data/endless/pmsj", kUpperSlot + kBadgeOffset, 3);
    });
    // The energy award is displayed here and not added to the record; without one the row is left
    // out.
    if (back_.awardGas > 0) {
        display.add<Sprite>(PriceTag::kEnergy).at(screen::cx - 30, 220);
        display.add<Label>(fmt::format("×{}", back_.awardGas), style::caption)
            .named("awardGas")
            .anchored(anchor::left)
            .at(screen::cx, 220);
    }
    display.add<Button>("data/common/okMin1.png").named("ok").at(screen::cx, 120).onTap([this] {
        playSound("endless", "clearingOk");
        setVisible(false);
        leaveEndless(app_);
    });
}

// Both exits of the panel end here. The panel is hidden by then, and the next screen depends on
// the answer to this request.
void leaveEndless(MyApp& app) {
    // The application opens the lobby on the board that answers.
    app.send(msg::ReqEndlessInfo{}, waitFor<msg::FriendEndless>());
}

}  // namespace ms
