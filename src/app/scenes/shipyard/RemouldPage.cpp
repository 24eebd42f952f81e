#include "app/scenes/shipyard/RemouldPage.h"

#include "app/common/Button.h"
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

constexpr double kTileGap = 230;
constexpr Size kTile{200, 240};
constexpr double kTilesY = 60;
constexpr double kPercent = 100;
constexpr Color kShade = Color::black(170);

}  // namespace

RemouldPage::RemouldPage(MyApp& app, PartKind part, std::function<void()> onActivated)
    : app_(app),
      part_(part),
      row_(PublicMethod::remouldRow(app.user(), app.db(), part)),
      open_(shipyard::isOpen(app.user(), part)),
      onActivated_(std::move(onActivated)) {
    for (int variant = 1; row_ && variant <= static_cast<int>(row_->name.size()); ++variant) {
        if (isActive(variant)) chosen_ = variant;
    }
    redraw();
}

int RemouldPage::partIdOf(int variant) const {
    const std::vector<int>& ids = nth(row_->res, variant);
    return ids.empty() ? 0 : ids.front();
}

bool RemouldPage::owns(int variant) const {
    return PublicMethod::ownsVariant(app_.user().base()[part_], partIdOf(variant));
}

bool RemouldPage::isActive(int variant) const {
    const int partId = partIdOf(variant);
    return partId != 0 && app_.user().base()[part_].activeVariant() == partId;
}

double RemouldPage::statUnder(int variant) const {
    const double base = PublicMethod::getBaseProp(app_.user(), app_.db(), part_);
    const double value = base * (1 + nth(row_->plus, variant));
    // Rounded up as a whole number, the control's share would read 1 under every variant.
    return part_ == PartKind::control ? roundTo14Digits(value) : roundUp(value);
}

void RemouldPage::redraw() {
    removeChildren();
    if (!row_) {
        add<Label>("该部件无法改造", style::hint);
        return;
    }
    auto& shards = add<Node>().at(300, 218);
    shards.add<Sprite>("data/common/endlessdust.png").at(-40, 0).scaled(0.6);
    shards.add<Label>(std::to_string(PublicMethod::getMaterialNum(app_.user(), db::kShardId)), style::caption)
        .named("shards")
        .anchored(anchor::left)
        .at(-10, 0);
    for (int variant = 1; variant <= static_cast<int>(row_->name.size()); ++variant) {
        addTile(variant, {(variant - 2) * kTileGap, kTilesY});
    }
    // A closed unit shows its locks only: nothing to compare, nothing to buy.
    if (!open_) return;
    addComparison(chosen_);
    addControls(chosen_);
}

void RemouldPage::resetDust() {
    if (auto* shards = dynamic_cast<Label*>(find("shards")))
        shards->setText(std::to_string(PublicMethod::getMaterialNum(app_.user(), db::kShardId)));
}

void RemouldPage::addTile(int variant, Vec2 at) {
    const bool chosen = variant == chosen_;
    auto& tile = add<Button>(chosen ? ButtonStyle::gold : ButtonStyle::blue, "", kTile);
    tile.named("variant" + std::to_string(variant)).at(at);
    const Vec2 middle{kTile.width / 2, kTile.height / 2};
    auto& icon = tile.add<Sprite>("data/motherUpgrade/" + nth(row_->icon, variant)).at(middle.x, middle.y + 40);
    icon.setGrey(!owns(variant));
    tile.add<Label>(nth(row_->name, variant), style::caption.sized(24)).at(middle.x, middle.y - 30);
    const int percent = roundUp(nth(row_->plus, variant) * kPercent);
    const std::string describe =
        std::string(shipyard::lookOf(part_).typeWord) + "性能提升" + std::to_string(percent) + "%";
    tile.add<Label>(isActive(variant) ? "使用中" : describe, style::overlay.sized(20).colored(style::jade))
        .at(middle.x, middle.y - 70);

    std::string lock;
    const int vip = nth(row_->vipLv, variant);
    if (!open_ && variant == 1) {
        // The free variant of a closed unit waits for the stage that opens the unit.
        const db::PartLevel* opening = PublicMethod::getNextLvCond(app_.user(), app_.db(), part_, 1);
        lock = vip > app_.user().vipLv ? "需达到\nVIP" + std::to_string(vip)
                                       : "需通关\n" + shipyard::stageCountName(app_.db(), opening ? opening->gate : 0);
    } else if (variant != 1 && vip > app_.user().vipLv) {
        lock = "需达到\nVIP" + std::to_string(vip);
    } else if (!PublicMethod::clearance(app_.user(), nth(row_->passId, variant)) || !open_) {
        lock = "需通关\n" + shipyard::stageName(app_.db(), nth(row_->passId, variant));
    }
    if (lock.empty()) {
        tile.onTap([this, variant] { select(variant); });
        return;
    }
    tile.add<ColorLayer>(kShade, kTile);
    tile.add<Label>(lock, style::overlay.colored(style::red)).at(middle.x, middle.y + 40);
}

void RemouldPage::addComparison(int variant) {
    const double now = [&] {
        for (int i = 1; i <= static_cast<int>(row_->name.size()); ++i)
            if (isActive(i)) return statUnder(i);
        return statUnder(1);
    }();
    const double next = statUnder(variant);
    auto& line = add<Node>().at(0, -105);
    const std::string label = shipyard::lookOf(part_).statLabel;
    line.add<Label>(label + ":" + shipyard::statText(part_, now), style::body)
        .named("statNow")
        .anchored(anchor::right)
        .at(-20, 0);
    if (next == now) {
        line.add<Label>("不变", style::body.colored(style::grey)).anchored(anchor::left).at(20, 0);
        return;
    }
    const bool up = next > now;
    const std::string arrow = up ? "↑" : "↓";
    line.add<Label>(shipyard::statText(part_, next) + "  " + arrow + shipyard::statText(part_, std::abs(next - now)),
                    style::body.colored(up ? style::jade : style::red))
        .named("statNext")
        .anchored(anchor::left)
        .at(20, 0);
}

void RemouldPage::addControls(int variant) {
    if (!open_) return;
    if (isActive(variant)) {
        add<Label>("当前使用中", style::caption.colored(style::gold)).at(0, -180);
        return;
    }
    if (owns(variant)) {
        add<Button>(ButtonStyle::secondary, "启用").named("activate").at(0, -180).onTap([this, variant] {
            activate(variant);
        });
        return;
    }
    const User& user = app_.user();
    const db::RemouldPrice price = PublicMethod::remouldPrice(user, app_.db(), nth(row_->price, variant));
    const int shards = PublicMethod::getMaterialNum(user, db::kShardId);
    auto& bar = add<Node>().at(-120, -180);
    bar.add<PriceTag>("data/common/endlessdust.png", price.shards)
        .show(price.shards, shards >= price.shards)
        .at(-170, 0);
    bar.add<PriceTag>(PriceTag::kGold, price.gold).show(price.gold, user.money >= price.gold).at(-40, 0);
    bar.add<PriceTag>(PriceTag::kDiamond, price.diamonds)
        .show(price.diamonds, user.diamond >= price.diamonds)
        .at(100, 0);
    add<Button>(ButtonStyle::primary, "改造").named("doRemould").at(240, -180).onTap([this, variant] {
        remould(variant);
    });
}

void RemouldPage::select(int variant) {
    chosen_ = variant;
    redraw();
}

void RemouldPage::remould(int variant) {
    const db::RemouldPrice price = PublicMethod::remouldPrice(app_.user(), app_.db(), nth(row_->price, variant));
    if (sending_ || !app_.isEnough(price.diamonds, Currency::diamond) || !app_.isEnough(price.gold, Currency::gold) ||
        !app_.isEnough(price.shards, Currency::fragments)) {
        return;
    }
    sending_ = true;
    const auto done = [this] {
        sending_ = false;
        redraw();
    };
    app_.send(msg::MotherRemake{app_.user().currBase, static_cast<int>(stationOf(part_)), partIdOf(variant)},
              waitForAck(10s))
        .onSuccess(*this,
                   [this, done] {
                       showToast("改造成功", style::jade);
                       done();
                   })
        .onFailure(*this, done)
        .onTimeout(*this, done);
}

void RemouldPage::activate(int variant) {
    if (sending_) return;
    sending_ = true;
    const auto done = [this] {
        sending_ = false;
        redraw();
    };
    app_.send(msg::ActivateMotherPart{app_.user().currBase, static_cast<int>(stationOf(part_)), partIdOf(variant)},
              waitForAck(10s))
        .onSuccess(*this,
                   [this, done] {
                       done();
                       if (onActivated_) onActivated_();
                   })
        .onFailure(*this, done)
        .onTimeout(*this, done);
}

}  // namespace ms
