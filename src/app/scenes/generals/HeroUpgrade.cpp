/*
 * Feeds souls to a general by tap or by a held press. A press is kept in press_; hold() lets its
 * batch grow each second, showOne() reveals at most one soul a frame and asks feed_ whether to go
 * on, and send() posts the batch. The panel runs ahead of the server on its own figures, the
 * experience in feed_ and the stock in each tile, and the server's answer only calls onLevelled_.
 * refresh() redraws from these figures, pending souls included.
 */
#include "app/scenes/generals/HeroUpgrade.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Generals.h"
#include "app/rules/Bag.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/generals/GeneralText.h"
#include "app/scenes/generals/SummoningRoad.h"
#include "app/scenes/shared/HeroIcon.h"

namespace ms {
namespace {

constexpr Size kSize{720, 520};
constexpr Size kTileSize{300, 120};
constexpr double kTapDistance = 20;
constexpr double kBarLength = 207;
// The shortest visible fill, in the units of kBarLength. At 5 of 100 the fill would be 10.35 long,
// so refresh() raises it to 15.
constexpr double kLeastFill = 15;
// The most that one second of holding can add to a batch.
constexpr int kMostSoulsAStep = 5;
constexpr int kShortageSize = 28;
constexpr const char* kAtTop = "武将等级已达到最高等级";
constexpr const char* kAtPlayer = "武将等级已满，提高主角等级可继续为武将升级";

std::string soulCode(int tile) {
    return fmt::format("jh_{}x_02", tile);
}

// Both axes must stay under the limit, so a touch that ends (19, 19) away is still a tap and one
// that ends (20, 0) away is not.
bool isTap(const Touch& touch) {
    return std::abs(touch.location.x - touch.start.x) < kTapDistance &&
           std::abs(touch.location.y - touch.start.y) < kTapDistance;
}

}  // namespace

// onLevelled must hold a function, as send() calls it without a check after each accepted batch.
HeroUpgrade::HeroUpgrade(MyApp& app, const Hero& hero, std::function<void()> onLevelled)
    : app_(app), heroIndex_(hero.index), onLevelled_(std::move(onLevelled)), feed_(app.user(), app.db(), hero) {
    named("heroUpgrade");
    addFrame(kSize, {.closeSound = "back"});
    // The face alone: the level beside it is the projected one.
    auto& portrait = add<Node>().at(-230, 150);
    if (const std::string face = smallPortraitPath(app.db(), hero.id); !face.empty()) {
        portrait.add<Sprite>(face).anchored(anchor::center);
    }
    portrait_ = portrait;
    bar_ = add<Bar>(BarColor::jade, kBarLength, 28).anchored(anchor::center).at(60, 120);
    for (int tile = 1; tile <= 4; ++tile) {
        // Two columns and two rows: tile 1 at (-160, -10), tile 2 at (160, -10), tile 3 at (-160,
        // -150) and tile 4 at (160, -150).
        const int column = (tile - 1) % 2;
        const int row = (tile - 1) / 2;
        addTile(tile, {-160.0 + column * 320, -10.0 - row * 140});
    }
    add<Label>("点击将魂提升武将经验", style::hint).anchored(anchor::center).at(0, -235);
    refresh();
}

void HeroUpgrade::addTile(int tile, Vec2 at) {
    Tile& entry = tiles_[tile - 1];
    entry.soul = app_.db().material.find(soulCode(tile));
    auto& board = add<Board>(PanelStyle::insetDark, kTileSize.width, kTileSize.height)
                      .anchored(anchor::center)
                      .at(at)
                      .named("soul" + std::to_string(tile));
    // Without its material a tile stays an empty board: it has no listener, and its count stays
    // unset, which refresh() tests for.
    if (!entry.soul) return;
    board.add<Sprite>("data/icon/material/" + entry.soul->res + ".png").anchored(anchor::center).at(60, 60);
    board.add<Label>(entry.soul->name, style::body.sized(22)).anchored(anchor::left).at(120, 92);
    entry.count = board.add<DigitStrip>(Digits::white).anchored(anchor::left).at(120, 58).scaled(0.6);
    board.add<Sprite>("data/common/expbig.png").anchored(anchor::center).at(136, 24).fitted(30, 30);
    board.add<Label>(fmt::format("+{}", entry.soul->exp), style::hint.colored(style::jade))
        .anchored(anchor::left)
        .at(156, 24);
    board.listen({.began = [this, tile](const Touch& touch) { return pressed(tile, touch); },
                  .ended = [this](const Touch& touch) { released(touch); },
                  .cancelled = [this](const Touch&) { stopFeeding(); },
                  .swallow = true});
}

int HeroUpgrade::stockOf(int tile) const {
    const Tile& entry = tiles_[tile - 1];
    // From the first press on, the tile's own count is the one that holds. Until then the number
    // comes from the user's bag.
    if (entry.stock) return *entry.stock;
    return entry.soul ? PublicMethod::getMaterialNum(app_.user(), entry.soul->id) : 0;
}

bool HeroUpgrade::pressed(int tile, const Touch& touch) {
    Tile& entry = tiles_[tile - 1];
    // The parent of the count is the tile's board, so a touch anywhere on the tile begins a press.
    if (!entry.soul || !entry.count->parent()->hitTest(touch.location)) return false;
    // Copied once and lowered by send() without waiting for the server, so a quick next press
    // cannot count the same souls again.
    if (!entry.stock) entry.stock = stockOf(tile);
    press_ = Press{.tile = tile};
    updating_ = onUpdate([this](double dt) { hold(dt); });
    return true;
}

void HeroUpgrade::released(const Touch& touch) {
    stop(updating_);
    // A finger that has moved too far sends nothing: souls shown but not yet sent are dropped with
    // the press, and refresh() puts the counts back.
    if (press_ && isTap(touch)) lifted();
    press_.reset();
    refresh();
}

void HeroUpgrade::lifted() {
    // Under a second no batch has been formed. The same holds just after a batch was sent, as
    // restartPress() sets the time back.
    if (press_->held < 1) return tap();
    // Lifting early does not lose the rest of the batch: it is shown at once, without waiting for
    // frames. When showOne() returns false it has already sent the souls or ended the press.
    while (press_ && press_->shown < press_->batch) {
        if (!showOne()) return;
    }
    if (press_ && press_->shown > 0) return send(press_->shown, false);
    // Reached after a long press with nothing shown, for instance when the caps kept hold() from
    // growing the batch. The player is then told which cap it was.
    if (press_) refuse(feed_.check(feed_.localExp()));
}

void HeroUpgrade::hold(double dt) {
    Press& press = *press_;
    const int stock = *tiles_[press.tile - 1].stock;
    // Only the frame updates stop here. The press stays, so that lifting the finger still knows
    // the dialog was shown.
    if (stock == 0) {
        stop(updating_);
        return shortage();
    }
    press.held += dt;
    press.step += dt;
    if (press.step >= 1) {
        press.step = 0;
        if (feed_.belowCaps()) {
            // The batch grows faster the longer the press lasts: by 1 after one second, 2 after
            // two, so about 1, 3, 6, 10, 15 in all, then by 5 a second. It never exceeds the
            // stock.
            press.batch = std::min(stock, press.batch + std::min(static_cast<int>(press.held), kMostSoulsAStep));
        }
    }
    // One soul a frame. showOne() may send the batch or end the press, hence the second look at
    // press_; once the whole stock is shown it is sent without waiting for the lift.
    if (press.shown < press.batch && showOne() && press_ && press_->shown == stock) send(press_->shown, false);
}

// Returns true while feeding may go on, with the soul shown but not sent. On false the batch has
// been sent or the press has ended, so callers must not send it again.
bool HeroUpgrade::showOne() {
    Press& press = *press_;
    const int exp = tiles_[press.tile - 1].soul->exp;
    ++press.shown;
    // Held at the limit: 900 with three souls of 50 would be 1050, and becomes 1000 if that is the
    // limit.
    const int projected = std::min(feed_.localExp() + press.shown * exp, feed_.expLimit());
    switch (const SoulFeed::Outcome outcome = feed_.check(projected)) {
        case SoulFeed::Outcome::atTop:
        case SoulFeed::Outcome::atPlayer:
            // This soul is refused, so it is taken back and only those before it are sent.
            --press.shown;
            if (press.shown > 0) {
                send(press.shown, false);
            } else {
                stopFeeding();
            }
            refuse(outcome);
            return false;
        case SoulFeed::Outcome::stopAtCap: send(press.shown, true); return false;
        case SoulFeed::Outcome::sendNow: send(press.shown, false); return false;
        case SoulFeed::Outcome::feed: refresh(); return true;
    }
    return true;
}

void HeroUpgrade::tap() {
    Press& press = *press_;
    if (feed_.full()) return stopFeeding();
    if (stockOf(press.tile) == 0) {
        // The press still knows whether its first frame has shown the dialog already.
        shortage();
        return stopFeeding();
    }
    press.batch = 1;
    // When showOne() returns false it has dealt with the soul itself, and a second send here would
    // spend another.
    if (showOne()) send(1, false);
}

// Needs a live press on a tile whose stock was copied by pressed().
void HeroUpgrade::send(int souls, bool capped) {
    Tile& tile = tiles_[press_->tile - 1];
    // The panel goes on from its own projection: a refused batch keeps it and the lowered stock until it reopens.
    app_.send(msg::HeroUpgrade{heroIndex_, tile.soul->code, souls}, waitForAck(10s)).onSuccess(*this, [this] {
        onLevelled_();
    });
    *tile.stock -= souls;
    // A capped batch is not added here. Any other adds its full experience, so three souls of 50
    // add 150.
    if (!capped) feed_.sent(souls * tile.soul->exp);
    restartPress();
}

/// A sent batch ends the feeding but not the press: its lift is then taken as a tap, which tells the player that
/// the stock has run out or that the general is at his cap.
void HeroUpgrade::restartPress() {
    stop(updating_);
    // The time, the batch and the shown souls start again, while the tile and the mark that the
    // shortage dialog was shown are kept.
    if (press_) *press_ = Press{.tile = press_->tile, .shortageShown = press_->shortageShown};
    refresh();
}

void HeroUpgrade::stopFeeding() {
    stop(updating_);
    press_.reset();
    refresh();
}

void HeroUpgrade::refresh() {
    const int shown = press_ ? press_->shown : 0;
    for (int tile = 1; tile <= 4; ++tile) {
        Tile& entry = tiles_[tile - 1];
        if (!entry.count) continue;
        // Pending souls are taken off the count only on screen: a stock of 10 with 3 shown reads
        // x7.
        const int pending = press_ && press_->tile == tile ? shown : 0;
        entry.count->show(fmt::format("x{}", stockOf(tile) - pending));
    }
    const int exp = feed_.localExp() + (press_ ? shown * tiles_[press_->tile - 1].soul->exp : 0);
    if (feed_.level() != drawnLevel_) {
        // A drawn level of 0 means that nothing has been drawn yet, so the glow does not play when
        // the panel opens.
        if (drawnLevel_ != 0) Helper::playOnce(*this, "data/common/renwuguang", portrait_->position(), 5);
        drawnLevel_ = feed_.level();
        if (level_) level_->remove();
        level_ = adopt(lvShow(drawnLevel_)).at(-150, 165 - kLevelHeight);
    }
    const bool below = feed_.level() < feed_.maxLevel();
    bar_->setVisible(below);
    // At the top level the bar is hidden, and its progress is not asked for.
    if (!below) return;
    const auto [current, span] = feed_.progress(std::min(exp, feed_.expLimit()));
    bar_->show(current, span);
    // A little experience still shows as a sliver.
    if (current > 0 && span > 0 && static_cast<double>(current) / span * kBarLength < kLeastFill)
        bar_->setShare(kLeastFill / kBarLength);
}

void HeroUpgrade::refuse(SoulFeed::Outcome outcome) {
    if (outcome == SoulFeed::Outcome::atTop) app_.alert(kAtTop);
    if (outcome == SoulFeed::Outcome::atPlayer) app_.alert(kAtPlayer);
}

void HeroUpgrade::shortage() {
    // An empty tile asks for the dialog in the first frame of a press and again at its lift; this
    // lets it open once.
    if (press_ && press_->shortageShown) return;
    if (press_) press_->shortageShown = true;
    offerSummoning(app_, "将魂不足，是否前往将魂召唤", kShortageSize, {}, SummonBell::rung);
}

}  // namespace ms
