/*
 * Shows the variants of one mothership unit and lets the player compare, buy and put them in use.
 * Nothing is patched in place except the fragment count: redraw() removes every child and builds
 * the page again from the user's record, row_ and the few fields that outlive a redraw. A tap on
 * an unlocked tile changes chosen_, which the comparison line and the controls then follow.
 * remould() and activate() send the orders and share sending_, so one request is out at a time.
 * Variants count from 1, and the helpers that read row_ need it non-null, which the constructor
 * and redraw() check first.
 */
#include "app/scenes/shipyard/RemouldPage.h"

#include <cmath>

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/DragList.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/db/ShipRows.h"
#include "app/net/messages/Mothership.h"
#include "app/rules/Bag.h"
#include "app/rules/Numbers.h"
#include "app/rules/ShipGrowth.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/shipyard/Units.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

/// Tiles stand this far apart in a window three tiles wide.
constexpr double kTileGap = 200;
constexpr Size kWindow{600, 280};
// Three tiles fill the window exactly, 3 x 200 = 600, so a fourth is the first to overflow it.
// Keep this in step with kTileGap and kWindow.
constexpr int kPagedFrom = 4;
constexpr double kArrowGap = 36;
constexpr double kTilesY = 60;
constexpr double kPercent = 100;
/// A touch on a tile that moves further than this on either axis selects nothing.
constexpr double kTapSlack = 5;
constexpr Vec2 kShardsAt{250, 218};
constexpr Size kShardDigit{22, 32};
constexpr double kLineY = -105;
constexpr double kControlsY = -180;
const TextStyle kPriceStyle = style::caption.colored(Color::hex(0xd8d4df));

}  // namespace

DragList& addVariantStrip(Node& parent) {
    auto& strip = parent.add<DragList>(kWindow, Size{kTileGap, kWindow.height}, Axis::horizontal).named("variants");
    // The drag threshold is the same figure as the slack of a tap on a tile, so that scrolling and
    // selecting divide touches at the same distance. Tiles up to 600 wide in total do not exceed
    // scrollsAbove; four, at 800, do.
    strip.setRule({.dragThreshold = kTapSlack,
                   .start = ScrollRule::Start::alongAxis,
                   .scrollsAbove = kWindow.width,
                   .whileMoving = ScrollRule::Hold::free,
                   .follow = ScrollRule::Follow::fromPress,
                   .onRelease = ScrollRule::Rest::clamp});
    return strip;
}

RemouldPage::RemouldPage(MyApp& app, PartKind part, bool open, std::function<void()> onActivated)
    : app_(app),
      part_(part),
      row_(PublicMethod::remouldRow(app.user(), app.db(), part)),
      open_(open),
      onActivated_(std::move(onActivated)) {
    // The page opens on the variant in use. When none is, chosen_ keeps its initial value.
    for (int variant = 1; row_ && variant <= static_cast<int>(row_->name.size()); ++variant) {
        if (isActive(variant)) chosen_ = variant;
    }
    redraw();
}

// A variant's part id is the first in its list. An empty list gives 0, which isActive() takes as
// no part, so such a variant can't count as in use.
int RemouldPage::partIdOf(int variant) const {
    const std::vector<int>& ids = nth(row_->res, variant);
    return ids.empty() ? 0 : ids.front();
}

bool RemouldPage::owns(int variant) const {
    return PublicMethod::ownsVariant(app_.user().base()[part_], partIdOf(variant));
}

bool RemouldPage::isActive(int variant) const {
    const int partId = partIdOf(variant);
    return partId != 0 && app_.user().base()[part_].inUse(partId);
}

double RemouldPage::statUnder(int variant) const {
    const double base = PublicMethod::getBaseProp(app_.user(), app_.db(), part_);
    // The plus is a fraction of the unit's present stat: a base of 101 with a plus of 0.15 gives
    // 116.15, shown as 117.
    const double value = base * (1 + nth(row_->plus, variant));
    // Rounded up as a whole number, the control's share would read 1 under every variant.
    return part_ == PartKind::control ? roundTo14Digits(value) : roundUp(value);
}

void RemouldPage::redraw() {
    removeChildren();
    auto& shards = add<Node>().at(kShardsAt);
    shards.add<Sprite>("data/common/endlessdust.png").at(-32, 0);
    shards_ = shards.add<NumberLabel>(0, "data/common/motherPartLv/%d.png", kShardDigit)
                  .named("shards")
                  .anchored(anchor::left)
                  .at(0, 0);
    // The label was made with 0, so the real count goes in here, before the return below for a
    // unit without variants.
    resetDust();
    // A ship type without variants for the unit shows the fragments alone.
    if (!row_) return;
    auto& strip = addVariantStrip(*this);
    // Taking off half the size centres the 600 x 280 window on x 0 and kTilesY: it starts at
    // (-300, -80).
    strip.at(-kWindow.width / 2, kTilesY - kWindow.height / 2);
    const int variants = static_cast<int>(row_->name.size());
    for (int variant = 1; variant <= variants; ++variant) addTile(strip, variant);
    // A redraw keeps the strip where it was.
    strip.scrollTo(stripOffset_);
    // Attached after the restore above, so it records what happens from then on. The offset has to
    // live in the page because the strip itself goes with the next redraw.
    strip.onScroll([this, &strip] { stripOffset_ = strip.offset(); });
    if (variants >= kPagedFrom) addArrows(strip);
    // A closed unit shows its locks only: nothing to compare, nothing to buy.
    if (!open_) return;
    addComparison(chosen_);
    addControls(chosen_);
}

// Each arrow jumps to one end of the strip, not one tile along. The handlers hold the strip by
// reference, which works because the arrows are children of the same page and the same redraw()
// removes both.
void RemouldPage::addArrows(DragList& strip) {
    const double side = kWindow.width / 2 + kArrowGap;
    add<Button>("data/motherUpgrade/ar1.png").named("right").at(side, kTilesY).onTap([&strip] { strip.scrollTo(0); });
    add<Button>("data/motherUpgrade/al1.png").named("left").at(-side, kTilesY).onTap([&strip] {
        strip.scrollTo(strip.maxOffset());
    });
}

// Updates the number alone, without rebuilding the page. The check covers a call while no label
// exists.
void RemouldPage::resetDust() {
    if (shards_) shards_->setNumber(PublicMethod::getMaterialNum(app_.user(), db::kShardId));
}

// Returns the text of the lock, or an empty string when the variant is free to select. The VIP
// level is tested before the stage, so a player short of both reads the VIP text. A closed unit
// gets a text for every variant: the last condition holds on !open_ even when the stage is
// cleared.
std::string RemouldPage::lockOf(int variant) const {
    const int vip = nth(row_->vipLv, variant);
    if (!open_ && variant == 1) {
        // The free variant of a closed unit waits for the stage that opens the unit.
        const db::PartLevel* opening = PublicMethod::getNextLvCond(app_.user(), app_.db(), part_, 1);
        return vip > app_.user().vipLv ? "需达到\nVIP" + std::to_string(vip)
                                       : "需通关\n" + shipyard::stageCountName(app_.db(), opening ? opening->gate : 0);
    }
    // Variant 1 of an open unit skips the VIP test and depends on its stage alone.
    if (variant != 1 && vip > app_.user().vipLv) return "需达到\nVIP" + std::to_string(vip);
    if (!PublicMethod::clearance(app_.user(), nth(row_->passId, variant)) || !open_)
        return "需通关\n" + shipyard::stageName(app_.db(), nth(row_->passId, variant));
    return {};
}

void RemouldPage::addTile(DragList& strip, int variant) {
    // The free variant of a closed unit looks as one not bought.
    const bool bought = owns(variant) && (open_ || variant != 1);
    // Tied to bought, so the first variant of a closed unit shows no tick even if the record has
    // it in use.
    const bool active = isActive(variant) && bought;
    const std::string lock = lockOf(variant);
    auto& tile = strip.append<Sprite>(bought ? "data/motherUpgrade/yellowbase.png" : "data/motherUpgrade/nochange.png");
    tile.named("variant" + std::to_string(variant));
    const double middle = tile.width() / 2;
    const double height = tile.height();
    auto& icon = tile.add<Sprite>("data/motherUpgrade/" + nth(row_->icon, variant)).at(middle, height - 80);
    const bool grey = !bought || !lock.empty();
    icon.setGrey(grey);
    const TextStyle words = bought ? style::onPaper : style::body;
    // A locked tile is greyed whole; one not bought only in its icon and description.
    tile.add<Label>(nth(row_->name, variant), words.sized(24).colored(lock.empty() ? words.color : style::grey))
        .at(middle, 90);
    // For the text only, as a whole per cent: a plus of 0.125 reads 13%.
    const int percent = roundUp(nth(row_->plus, variant) * kPercent);
    const std::string describe =
        std::string(shipyard::lookOf(part_).typeWord) + "性能提升" + std::to_string(percent) + "%";
    // Once a variant is put in use here, its tile gives up its description for the tick.
    if (!(active && activatedHere_)) {
        tile.add<Label>(describe, words.sized(20).colored(grey     ? style::grey
                                                          : bought ? style::darkJade
                                                                   : style::jade))
            .named("describe")
            .at(middle, 50);
    }
    if (active) tile.add<Sprite>("data/motherUpgrade/tick.png").named("tick").at(tile.width() - 28, height - 28);
    if (variant == chosen_ && lock.empty() && open_) {
        tile.add<Sprite>("data/motherUpgrade/complete.png").named("chosen").at(middle, height / 2);
    }
    // A locked tile ends here without a touch listener, so it can't become chosen_ by a tap.
    if (!lock.empty()) {
        tile.add<Sprite>("data/motherUpgrade/partsshaded.png").at(middle, height / 2);
        tile.add<Label>(lock, style::overlay.colored(style::red)).named("lock").at(middle, height / 2);
        return;
    }
    // A touch that begins on the tile and hardly moves selects it; a drag along the strip does not.
    tile.listen({.began = [&tile](const Touch& touch) { return tile.hitTest(touch.location); },
                 .ended =
                     [this, variant](const Touch& touch) {
                         const Vec2 moved = touch.location - touch.start;
                         if (std::abs(moved.x) <= kTapSlack && std::abs(moved.y) <= kTapSlack) select(variant);
                     },
                 .swallow = true});
}

void RemouldPage::addComparison(int variant) {
    // The stat that the player has now: under the variant in use, or under variant 1 when none is.
    const double now = [&] {
        for (int i = 1; i <= static_cast<int>(row_->name.size()); ++i)
            if (isActive(i)) return statUnder(i);
        return statUnder(1);
    }();
    const double next = statUnder(variant);
    auto& line = add<Node>().at(0, kLineY);
    const std::string label = shipyard::lookOf(part_).statLabel;
    line.add<Label>(label + ":" + shipyard::statText(part_, now), style::body)
        .named("statNow")
        .anchored(anchor::right)
        .at(-20, 0);
    // The variant in use compares with nothing.
    if (isActive(variant)) return;
    // Both sides are already rounded by statUnder(), so a small gain can count as no change: with
    // a base of 10, pluses of 0.11 and 0.15 both give 12.
    if (next == now) {
        line.add<Sprite>("data/motherUpgrade/invariability.png").named("same").at(40, 0);
        return;
    }
    const bool up = next > now;
    line.add<Sprite>(up ? "data/motherUpgrade/up.png" : "data/motherUpgrade/downarrows.png").at(40, 0);
    line.add<Label>(shipyard::statText(part_, std::abs(next - now)), style::body.colored(up ? style::jade : style::red))
        .named("statNext")
        .anchored(anchor::left)
        .at(65, 0);
}

// The variant in use gets no control, an owned one gets the activate button, and any other gets
// its price and the remould button. That button is there even when the player is short; remould()
// tests the amounts on the tap.
void RemouldPage::addControls(int variant) {
    if (!open_ || isActive(variant)) return;
    if (owns(variant)) {
        add<Button>("data/motherUpgrade/activate.png", "data/motherUpgrade/activate_down.png")
            .named("activate")
            .at(0, kControlsY)
            .onTap([this, variant] { activate(variant); });
        return;
    }
    const User& user = app_.user();
    const db::RemouldPrice price = PublicMethod::remouldPrice(user, app_.db(), nth(row_->price, variant));
    const int shards = PublicMethod::getMaterialNum(user, db::kShardId);
    auto& bar = add<Node>().named("prices").at(-120, kControlsY);
    bar.add<PriceTag>("data/common/endlessdust.png", price.shards, kPriceStyle)
        .show(price.shards, shards >= price.shards)
        .at(-170, 0);
    bar.add<PriceTag>(PriceTag::kGold, price.gold, kPriceStyle).show(price.gold, user.money >= price.gold).at(-40, 0);
    bar.add<PriceTag>(PriceTag::kDiamond, price.diamonds, kPriceStyle)
        .show(price.diamonds, user.diamond >= price.diamonds)
        .at(100, 0);
    bar.add<Button>("data/motherUpgrade/remould.png", "data/motherUpgrade/remould_down.png")
        .named("doRemould")
        .at(360, 0)
        .onTap([this, variant] { remould(variant); });
}

void RemouldPage::select(int variant) {
    chosen_ = variant;
    redraw();
}

void RemouldPage::remould(int variant) {
    // Worked out again on the tap, since the record may have changed after the prices were drawn.
    const db::RemouldPrice price = PublicMethod::remouldPrice(app_.user(), app_.db(), nth(row_->price, variant));
    // sending_ comes first, so a tap during a request doesn't reach the isEnough() calls. They
    // stop at the first currency that falls short: diamonds, then gold, then fragments.
    if (sending_ || !app_.isEnough(price.diamonds, Currency::diamond) || !app_.isEnough(price.gold, Currency::gold) ||
        !app_.isEnough(price.shards, Currency::fragments)) {
        return;
    }
    sending_ = true;
    // Shared by success, failure and timeout. If one of them left sending_ set, neither remould()
    // nor activate() would send again from this page.
    const auto done = [this] {
        sending_ = false;
        redraw();
    };
    app_.send(msg::MotherRemake{app_.user().currBase, static_cast<int>(stationOf(part_)), partIdOf(variant)},
              waitFor<msg::MotherRemakeResult>(10s))
        .onSuccess(*this, done)
        .onFailure(*this, done)
        .onTimeout(*this, done);
}

void RemouldPage::activate(int variant) {
    // The same flag as in remould(), so a variant can't be activated while a purchase is waiting
    // for its answer.
    if (sending_) return;
    sending_ = true;
    const auto done = [this] {
        sending_ = false;
        redraw();
    };
    app_.send(msg::ActivateMotherPart{app_.user().currBase, static_cast<int>(stationOf(part_)), partIdOf(variant)},
              waitFor<msg::ActivateMotherPartResult>(10s))
        .onSuccess(*this,
                   [this, done] {
                       // Set before done(), because the redraw in there reads it to leave the
                       // description off the ticked tile. The callback comes last, when sending_
                       // is clear and the page already shows the new state; it may be empty.
                       activatedHere_ = true;
                       done();
                       if (onActivated_) onActivated_();
                   })
        .onFailure(*this, done)
        .onTimeout(*this, done);
}

}  // namespace ms
