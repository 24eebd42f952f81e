/*
 * Builds the battle's readouts and keeps them current. The constructor makes the top bar, the hull
 * bars and the money label; stageUI then adds either the wave bar or the endless readouts, which
 * hang on that top bar. Some of the nodes are also stored in the shared HostDisplay, which has to
 * stay alive while updates come in. updateTimeline needs the marker that waveBar makes, and
 * updateScore works only in the endless mode.
 */
#include "app/scenes/battle/BattleHud.h"

#include <cmath>

#include "app/battle/stage/Stage.h"
#include "app/common/Style.h"
#include "app/db/Database.h"
#include "app/db/MonsterRows.h"
#include "app/db/StageRows.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {

// The wave bar, and the marker's course along it.
constexpr double kBarLength = 476;
constexpr double kBossHeadScale = 0.4;

// The hull: bars 200 long from x 60, shown half as large again; the cork marks the lowered maximum.
constexpr Vec2 kHullAt{10, 668};
constexpr double kHullScale = 1.0;
constexpr double kHullBarX = 60;
constexpr double kHullBarLength = 200;

// Coins fly to x 260-360 at the top, so the money stands there, just right of the hull bar.
constexpr Vec2 kMoneyAt{365, 688};
constexpr double kMoneyPop = 1.7;

constexpr Vec2 kScoreAt{1150, 640};
constexpr double kDigitStep = 40;
constexpr double kCommaStep = 39;

// Rounds down, then inserts commas from the right, so the places still to come keep their index:
// 1234567 gets one at 4, then one at 1, giving 1,234,567. A minus sign moves the stop by one, so
// -123456 becomes -123,456 with no comma straight after the sign.
std::string withThousands(double value) {
    std::string digits = std::to_string(static_cast<long long>(std::floor(value)));
    const std::size_t first = digits.front() == '-' ? 1 : 0;
    for (std::size_t at = digits.size(); at > first + 3; at -= 3) digits.insert(at - 3, ",");
    return digits;
}

/// The head icon of a boss resource row: its skeleton's path, folder kept, up to its first "." and then "png".
std::string bossIcon(const Database& database, const std::string& resCode) {
    const db::MonsterRes* res = database.monsterRes.find(resCode);
    if (!res) return {};
    const std::string& path = res->res;
    // boss/b1.x.y and boss/b1 both give data/icon/monstericon/boss/b1.png. An unknown code has
    // already returned an empty string, which waveBar takes as "no head".
    const auto dot = path.find('.');
    return "data/icon/monstericon/" + (dot == std::string::npos ? path + "." : path.substr(0, dot + 1)) + "png";
}

}  // namespace

std::unique_ptr<Node> EndlessScoreShow(double score) {
    auto strip = std::make_unique<Node>();
    const std::string text = withThousands(score);
    double x = 0;
    bool previousComma = false;
    // Walks the text backwards, since the last digit stands at x 0 and the rest go left of it. For
    // 1,234 the 4, 3 and 2 stand at 0, -40 and -80, the comma at -119 and the 1 at -158.
    for (auto letter = text.rbegin(); letter != text.rend(); ++letter) {
        const bool comma = *letter == ',';
        // Neighbours of a comma stand a unit closer.
        if (letter != text.rbegin()) x -= comma || previousComma ? kCommaStep : kDigitStep;
        const std::string picture =
            comma ? "data/common/five/comma.png" : fmt::format("data/common/five/{}.png", *letter);
        strip->add<Sprite>(picture).anchored(anchor::right).at(x, 0);
        previousComma = comma;
    }
    return strip;
}

BattleHud::BattleHud(battle::HostDisplay& display, bool endless, bool goldIcon, Vec2 waveBarAt)
    : display_(display), endless_(endless), waveBarAt_(waveBarAt) {
    setSize(screen::size);
    auto& top = add<Sprite>(endless ? "data/stage/topBgEndless.png" : "data/stage/topBgNormal.png");
    top.anchored(anchor::topRight).at(screen::width, screen::height).named("topBar");
    topBar_ = top;
    buildHull();
    buildMoney(goldIcon);
}

void BattleHud::buildHull() {
    auto& hull = add<Node>().at(kHullAt).scaled(kHullScale).named("hull");
    maxBar_ = hull.add<ProgressTimer>("data/stage/hpMax.png").anchored(anchor::left).at(kHullBarX, 0);
    hpBar_ = hull.add<ProgressTimer>("data/stage/hpBar.png").anchored(anchor::left).at(kHullBarX, 0);
    maxBar_->setPercentage(100);
    hpBar_->setPercentage(100);
    cork_ = hull.add<Sprite>("data/stage/cork.png").at(kHullBarX + kHullBarLength, 0).named("cork");
    hull.add<Sprite>("data/stage/hpIcon.png").at(kHullBarX - 24, 0);
}

void BattleHud::buildMoney(bool goldIcon) {
    add<Sprite>(goldIcon ? "data/stage/money2.png" : "data/top/money.png").at(kMoneyAt - Vec2{70, 0});
    auto& effect = add<ArmatureNode>("data/stage/jb").at(kMoneyAt - Vec2{70, 0}).shown(false);
    display_.moneyEff = effect;
    money_ = add<Label>("0", style::caption.sized(28)).at(kMoneyAt + Vec2{30, 0}).named("money");
}

// Adds nodes and removes none, so a second call would stack a second set on the first.
void BattleHud::stageUI(const battle::Stage& stage) {
    if (endless_)
        endlessReadouts(stage);
    else
        waveBar(stage);
}

// A wave's start as a share of the whole course: with totalTime 120, a start at 30 lands at 476 *
// 30 / 120 = 119. An index past the last wave gives the right end, which updateTimeline needs for
// its last leg; a total of zero gives the same and is never divided by.
double BattleHud::barX(const battle::Stage& stage, std::size_t wave) const {
    const auto& waves = stage.times().waves;
    if (wave >= waves.size() || stage.times().totalTime <= 0) return kBarLength;
    return kBarLength * waves[wave].start / stage.times().totalTime;
}

void BattleHud::waveBar(const battle::Stage& stage) {
    auto& frame = add<Sprite>("data/stage/enemy_border.png").at(waveBarAt_).named("waveBar");
    display_.taskBarBg = frame;
    const double left = (frame.width() - kBarLength) / 2;
    auto& bar = frame.add<Sprite>("data/stage/enemy_bar.png").anchored(anchor::left).at(left, frame.height() / 2);
    display_.taskBar = bar;
    const auto& waves = stage.times().waves;
    for (std::size_t wave = 0; wave < waves.size(); ++wave) {
        if (waves[wave].waveKind > 0)
            bar.add<Sprite>("data/stage/enemy_pos.png").at(barX(stage, wave), bar.height() / 2);
        // The head stands at the right end of the bar, not at the start of its wave.
        if (waves[wave].waveKind == 2 && !waves[wave].bossRes.empty()) {
            const std::string icon = bossIcon(stage.context().db, waves[wave].bossRes);
            if (icon.empty()) continue;
            auto& head = bar.add<Sprite>("data/common/hero_icon.png").at(kBarLength, bar.height() / 2);
            head.setScale(kBossHeadScale);
            head.add<Sprite>(icon).at(head.center());
        }
    }
    taskIcon_ = bar.add<Sprite>("data/stage/enemy_icon.png").at(0, bar.height() / 2).atZ(1).named("taskIcon");
}

void BattleHud::updateTimeline(const battle::Stage& stage) {
    Node* icon = taskIcon_.get();
    if (!icon) return;
    icon->stopActions();
    const auto& waves = stage.times().waves;
    // timeIndex counts from 1: at 2 the marker jumps to the start of waves[1] and glides to that
    // of waves[2] over waves[1].length. Below 1 or past the last wave it stands at the right end.
    const std::size_t current = static_cast<std::size_t>(std::max(0, stage.waves().timeIndex - 1));
    if (stage.waves().timeIndex < 1 || current >= waves.size()) return icon->setX(kBarLength);
    icon->setX(barX(stage, current));
    icon->run(act::moveTo(waves[current].length, {barX(stage, current + 1), icon->y()}));
}

void BattleHud::endlessReadouts(const battle::Stage& stage) {
    Node& top = *topBar_;
    display_.tageTopBg = top;
    const Vec2 row{top.width() - 760, top.height() / 2};
    top.add<Sprite>("data/icon/material/wg1.png").scaled(0.5).at(row);
    display_.debrisNumText = top.add<Label>(std::to_string(stage.debrisNum()), style::caption.sized(24))
                                 .anchored(anchor::left)
                                 .at(row + Vec2{34, 0});
    display_.currentWave =
        top.add<Label>(fmt::format("第{}波", stage.waves().currIndex), style::caption.sized(24)).at(row + Vec2{180, 0});
    display_.friendWave = top.add<Label>("距离0波", style::caption.sized(22)).at(row + Vec2{330, 0});
    updateScore(stage.tally().score);
}

void BattleHud::updateMoney(double money) {
    if (Node* effect = display_.moneyEff.get()) {
        // The cast holds because buildMoney stored an ArmatureNode here; another kind of node in
        // moneyEff would break it.
        auto* coin = static_cast<ArmatureNode*>(effect);
        coin->setVisible(true);
        coin->playFirst(1).onComplete([coin] { coin->setVisible(false); });
    }
    Label& label = *money_;
    label.setText(withThousands(money));
    // Money can change while the last pop still runs, so the label returns to its plain size
    // before the next one starts.
    label.stopActions();
    label.setScale(1);
    label.run(act::sequence(act::scaleTo(0.2, kMoneyPop, Ease::elasticOut), act::scaleTo(0.1, 1)));
}

void BattleHud::updateHP(double hp, double maxhp, double maxHp) {
    if (maxHp <= 0) return;
    // Both bars are shares of maxHp, while maxhp is the lowered limit. With maxHp 400, maxhp 300
    // and hp 100 they show 25 and 75 percent, and the cork stands at 60 + 2 * 75 = 210. The factor
    // 2 is kHullBarLength / 100 and has to change with it.
    const double current = std::min(100.0, hp / maxHp * 100);
    const double limit = std::min(100.0, maxhp / maxHp * 100);
    hpBar_->setPercentage(current);
    maxBar_->setPercentage(limit);
    cork_->setX(kHullBarX + 2 * limit);
}

void BattleHud::updateScore(double score) {
    if (!endless_) return;
    // The number is rebuilt whole. At scale 0.6 its digits stand 24 apart, and its right edge
    // stays put as it grows leftwards.
    score_.remove();
    score_ = adopt(EndlessScoreShow(score)).at(kScoreAt).scaled(0.6).named("score");
}

}  // namespace ms
