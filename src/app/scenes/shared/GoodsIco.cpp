/*
 * Draws one reward as a square cell: slot, plates, picture, stars, name and amount, with marks
 * that can be changed later. The other constructors here delegate to the one taking a Reward,
 * which looks up the item's table row once as `base_`; it is null for a currency or an unknown
 * code, and much of the later code branches on that. The drawing hangs on `body_`, while the check
 * and pick marks hang on the icon itself, so tinting the body leaves them bright.
 */
#include "app/scenes/shared/GoodsIco.h"

#include <algorithm>

#include "app/common/Digits.h"
#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {

constexpr Vec2 kMiddle{GoodsIco::kSide / 2, GoodsIco::kSide / 2};
constexpr Vec2 kMarkCorner{102, 102};
constexpr double kPickSide = 44;
constexpr double kDigitPitch = 19;
constexpr Color kCheckedTint{96, 96, 96};
constexpr Vec2 kBadgeAt{16, 22};
constexpr int kBadgeTextSize = 22;
// Stars below 4 have no glow, and those above 5 share the glow of 5.
constexpr int kFirstGlowingStar = 4;
constexpr int kLastGlowingStar = 5;
/// Under the frame and the picture, and the selection frame just over it.
constexpr int kSlotZ = -2;

struct CurrencyArt {
    const char* icon;
    const char* name;
};

// Any kind without a case of its own is drawn as gold.
CurrencyArt lookOf(RewardKind kind) {
    switch (kind) {
        case RewardKind::diamond: return {"data/common/diamondbig.png", "钻石"};
        case RewardKind::energy: return {"data/common/energybig.png", "体力"};
        case RewardKind::playerExp: return {"data/common/expbig.png", "主角经验"};
        case RewardKind::collide: return {"data/icon/prop/prop03.png", "冲撞"};
        default: return {"data/common/moneybig.png", "金币"};
    }
}

// The kind chooses the table, which is what later lets sellmoney cast the row back to its real
// type. Null means a currency or a code that its table lacks.
const db::Item* rowOf(const Database& database, const Reward& reward) {
    if (reward.kind == RewardKind::equipment) return database.equip.find(reward.code);
    if (reward.kind == RewardKind::material) return database.material.find(reward.code);
    return nullptr;
}

/// An amount drawn in pictures, which reads as the text it shows.
class PictureCount final : public NodeOf<PictureCount> {
public:
    explicit PictureCount(std::string text) : text_(std::move(text)) {}
    std::string shownText() const override { return text_; }

private:
    std::string text_;
};

GoodsStyle withoutAmount(GoodsStyle style) {
    style.amount = GoodsAmount::none;
    return style;
}

}  // namespace

// `base_` is looked up from the member `reward_`, because the parameter has been moved from by
// then; `reward_` must therefore stay declared before `base_`. Touch is off until onTap turns it
// on, and the compact style drops the name even when it is asked for.
GoodsIco::GoodsIco(MyApp& app, Reward reward, GoodsStyle style)
    : ControlOf(kSide, kSide), app_(app), reward_(std::move(reward)), base_(rowOf(app.db(), reward_)), body_(add()) {
    setTouchable(false);
    addFrame(style);
    if (style.name && !style.compact) addName(style);
    addAmount(style.amount);
}

GoodsIco::GoodsIco(MyApp& app, const EquipItem& item, GoodsStyle style)
    : GoodsIco(app, Reward::equipment(item.equipCode, 1), style) {
    // An index of 0 or less marks equipment that the player does not own: no index is kept, so it
    // has no wearer and its detail is shown from the reward.
    if (item.index <= 0) return;
    itemIndex_ = item.index;
    heroIndex_ = PublicMethod::wearerOf(app.user(), item.index);
    if (heroIndex_ && style.wornMark && !style.compact) addWornMark(*heroIndex_);
}

GoodsIco::GoodsIco(MyApp& app, const MaterialStack& stack, GoodsStyle style)
    : GoodsIco(app, Reward::material(stack.materialCode, stack.materialNum), style) {}

// A bare table row stands for one piece and shows no amount. A code that the database cannot turn
// into a reward is treated as a material.
GoodsIco::GoodsIco(MyApp& app, const db::Item& row, GoodsStyle style)
    : GoodsIco(app, app.db().rewardOf(row.code, 1).value_or(Reward::material(row.code, 1)), withoutAmount(style)) {}

std::string GoodsIco::iconOf(const Database& database, const Reward& reward) {
    if (!reward.isItem()) return lookOf(reward.kind).icon;
    const db::Item* row = rowOf(database, reward);
    // An empty path for an unknown item; addFrame returns before it would make a sprite from it.
    if (!row) return {};
    return fmt::format("data/icon/{}/{}.png", reward.kind == RewardKind::equipment ? "equip" : "material", row->res);
}

std::string GoodsIco::nameOf(const Database& database, const Reward& reward) {
    if (!reward.isItem()) return lookOf(reward.kind).name;
    const db::Item* row = rowOf(database, reward);
    return row ? row->name : "";
}

int GoodsIco::sellmoney() const {
    if (!base_) return 0;
    if (reward_.kind == RewardKind::material) return static_cast<const db::Material*>(base_)->price;
    // Equipment has a list of prices, of which the first counts; an empty list sells for 0.
    const std::vector<int>& prices = static_cast<const db::Equip*>(base_)->price;
    return prices.empty() ? 0 : prices.front();
}

void GoodsIco::addFrame(const GoodsStyle& style) {
    // A currency needs no table row, so only items can be unknown. An unknown item shows the bare
    // slot, even if the style asks for no background, and nothing else.
    const bool known = base_ || !reward_.isItem();
    const bool currency = !reward_.isItem();
    const bool slot = currency ? style.currency != CurrencyLook::alone : style.background;
    // The selection frame, when there is one, goes between the slot and everything over it.
    if (slot || !known) body_.add<Sprite>("data/common/hero_icon.png").at(kMiddle).atZ(kSlotZ);
    if (!known) return;
    if (!currency && !style.plate.empty()) body_.add<Sprite>(style.plate).at(kMiddle);
    // The style's text is a pattern whose placeholder takes the row's colour number, hence the
    // runtime format.
    if (!currency && !style.qualityFrame.empty())
        body_.add<Sprite>(fmt::format(fmt::runtime(style.qualityFrame), base_->color)).at(kMiddle);
    body_.add<Sprite>(iconOf(app_.db(), reward_)).at(kMiddle);
    if (style.rareGlow && base_ && reward_.kind == RewardKind::equipment && base_->star >= kFirstGlowingStar) {
        const int star = std::min(base_->star, kLastGlowingStar);
        body_.add<ArmatureNode>(fmt::format("data/enlist/RisePrice{}", star))
            .playFirst(ArmatureNode::kEndless)
            .at(kMiddle)
            .atZ(1);
    }
    if (base_ && style.stars) {
        body_.add<StarRow>(base_->star, 0, StarLook::rank(style.starPitch)).at(kMiddle.x, starsY(style)).atZ(2);
    }
}

double GoodsIco::starsY(const GoodsStyle& style) const {
    // The frame's lower edge; the compact style hangs the row below it unless a piece of equipment is named.
    constexpr double kFrameBottom = 6;
    // The full style gives 7, and so does compact equipment with a name. Otherwise the compact row
    // hangs lower: at -4 with a name, at -1 without one.
    if (!style.compact || (style.name && reward_.kind == RewardKind::equipment)) return kFrameBottom + 1;
    return kFrameBottom - (style.name ? 10 : 7);
}

void GoodsIco::addName(const GoodsStyle& style) {
    constexpr double kNameRoom = 112;
    const double scale = style.namePlateScale;
    // Raising the centre by half the scaled height keeps the plate's lower edge on the top of the
    // cell at any scale.
    const Vec2 at{kMiddle.x, kSide + kNameHeight * scale / 2};
    body_.add<Sprite>("data/common/iconBg.png").at(at).setScale(scale);
    body_.add<Label>(nameOf(app_.db(), reward_), style::body.sized(style.nameSize).colored(style.nameColor))
        .named("name")
        .shrinkTo(kNameRoom * scale)
        .at(at);
}

void GoodsIco::addAmount(GoodsAmount amount) {
    if (amount == GoodsAmount::none) return;
    // Only a material with a row compares stock with need: 3 owned of 5 is shaded, 5 of 5 is not.
    // Anything else that asks for this falls through to the plain count.
    if (amount == GoodsAmount::ownedOverNeeded && base_ && reward_.kind == RewardKind::material) {
        const int owned = PublicMethod::getMaterialNum(app_.user(), base_->id);
        body_.add<DigitPair>(owned, reward_.count, kDigitPitch).named("ownedOverNeeded").at(kMiddle.x, kDigitsY).atZ(2);
        showShortage(owned < reward_.count);
        return;
    }
    // Must be set before showCount, which reads it to choose where the label goes.
    onBadge_ = amount == GoodsAmount::badge;
    // This decides whether a count of 1 is written: on a badge it is, under `several` it is not,
    // and otherwise for everything but equipment. Counts above 1 are shown in each of these cases.
    const bool showsOne = onBadge_ || (amount != GoodsAmount::several && reward_.kind != RewardKind::equipment);
    if (showsOne || reward_.count > 1) showCount(reward_.count);
}

void GoodsIco::addWornMark(int heroIndex) {
    // Each lookup depends on the one before; if the hero, his gun or its resource row is not
    // found, there is no mark.
    const Hero* hero = app_.user().findHero(heroIndex);
    const db::Gun* gun = hero ? app_.db().guns.find(hero->id) : nullptr;
    const db::GunRes* res = gun ? app_.db().gunsRes.find(gun->resCode) : nullptr;
    if (!res) return;
    Sprite& plate = body_.add<Sprite>("data/intensify/gunName.png").at(kMiddle.x, 31).atZ(1);
    plate.add<Label>(res->name, style::body.sized(20)).at(plate.center());
}

GoodsIco& GoodsIco::onTap(std::function<void()> handler) {
    setTouchable(true);
    return ControlOf::onTap(std::move(handler));
}

GoodsIco& GoodsIco::withDetail() {
    if (!base_) return *this;
    return onTap([this] {
        // The item is looked up by index at each tap, so the detail shows its present state; if it
        // is no longer found, the reward is described instead.
        const EquipItem* owned = itemIndex_ ? app_.user().findItem(*itemIndex_) : nullptr;
        if (owned) {
            showGoodsDetail(app_, *owned);
        } else {
            showGoodsDetail(app_, reward_);
        }
    });
}

GoodsIco& GoodsIco::showCount(int count) {
    return showCount(std::to_string(count));
}

GoodsIco& GoodsIco::showCount(const std::string& text) {
    // The label is made once and placed by the first call; later calls change only its text.
    if (!count_) {
        if (base_ && (onBadge_ || reward_.kind == RewardKind::material)) {
            // A stack's count stands on its badge at the frame's left edge.
            Sprite& badge = body_.add<Sprite>("data/bag/materialNumBg.png").at(kBadgeAt).atZ(2);
            count_ = badge.add<Label>("", style::caption.sized(kBadgeTextSize)).at(badge.center());
            count_->shrinkTo(badge.width() - 4);
        } else {
            // Without a badge the count is right-aligned at the lower corner, a little lower for
            // rewards without a table row.
            count_ = body_.add<Label>("", style::caption.sized(26)).anchored(anchor::bottomRight).atZ(2);
            count_->shrinkTo(100).at(110, base_ ? 15 : 7);
        }
    }
    count_->setText(text);
    return *this;
}

GoodsIco& GoodsIco::showAmount(const std::string& text, int size) {
    constexpr Vec2 kCorner{110, 15};
    constexpr double kRoom = 104;
    // Replaces only the label of an earlier showAmount. A count from showCount stays, so the style
    // should have its amount off when this is used.
    if (Node* old = body_.find("amount")) old->remove();
    body_.add<Label>(text, style::caption.sized(size))
        .named("amount")
        .anchored(anchor::bottomRight)
        .at(kCorner)
        .atZ(3)
        .shrinkTo(kRoom);
    return *this;
}

GoodsIco& GoodsIco::showPictureCount(int count) {
    // "x" and the digits, each 22 apart at 0.7, centred along the lower edge.
    constexpr double kScale = 0.7;
    constexpr double kPitch = 22;
    constexpr double kY = 16;
    if (Node* old = body_.find("count")) old->remove();
    // A negative count is drawn as "x0", since there is a picture for each digit but none is
    // looked up for a minus sign.
    const std::string digits = std::to_string(std::max(count, 0));
    auto& row = body_.add<PictureCount>("x" + digits).named("count").atZ(5);
    row.add<Sprite>("data/firstRecharge/x.png").scaled(kScale).at(0, 0);
    double x = kPitch;
    for (const char digit : digits) {
        row.add<Sprite>(fmt::format("data/common/eighth/{}.png", digit)).scaled(kScale).at(x, 0);
        x += kPitch;
    }
    // After the loop `x` is one pitch past the last digit. For 12 the pictures stand at 0, 22 and
    // 44 and `x` is 66, so the row moves left by 22 and its middle picture lands on the centre.
    row.at(kMiddle.x - (x - kPitch) / 2, kY);
    return *this;
}

GoodsIco& GoodsIco::showShortage(bool isShort) {
    // The old shade goes first, so repeated calls never stack two; this also serves addAmount,
    // which may have set one during construction.
    shade_.remove();
    if (isShort) shade_ = body_.add<Sprite>("data/synthesis/iconBg.png").at(kMiddle).named("shortage").atZ(1);
    return *this;
}

GoodsIco& GoodsIco::select(bool selected) {
    selection_.remove();
    if (selected) {
        // One above the slot at -2 and still below the picture, which keeps the default depth.
        selection_ = body_.add<Sprite>("data/common/hero_icon_select.png").at(kMiddle).atZ(kSlotZ + 1);
        selection_->named("selection");
    }
    return *this;
}

GoodsIco& GoodsIco::check(bool checked) {
    checked_.remove();
    // Only the body is tinted; the mark is added to the icon itself and keeps its colours.
    // Unchecking restores the default colour.
    body_.setColor(checked ? kCheckedTint : Color{});
    if (checked) {
        checked_ = add<Sprite>("data/bag/chooseBg.png").at(kMarkCorner);
        checked_->add<Sprite>("data/bag/draw.png").at(checked_->center());
    }
    return *this;
}

GoodsIco& GoodsIco::showPick(bool offered, bool picked, std::function<void(Vec2 lift)> onPicked) {
    choose_.remove();
    if (!offered) return *this;
    // These say where the tick box goes: straight onto the icon's corner, or into the middle of
    // the touch node made below when there is a handler.
    Node* holder = this;
    Vec2 at = kMarkCorner;
    if (onPicked) {
        // Pressed on the mark, the pick is judged where the finger lifts; a scroll of the list does not end it.
        auto& mark = add<Node>().named("pick");
        mark.setSize({kPickSide, kPickSide});
        mark.anchored(anchor::center).at(kMarkCorner);
        // A touch counts only if it begins within the 44 by 44 mark. The handler gets the lifting
        // point unfiltered, so it has to judge for itself whether the finger has strayed.
        mark.listen({.began = [&mark](const Touch& touch) { return mark.hitTest(touch.location); },
                     .ended = [onPicked = std::move(onPicked)](const Touch& touch) { onPicked(touch.location); },
                     .swallow = true});
        choose_ = mark;
        holder = &mark;
        at = mark.center();
    }
    auto& box = holder->add<Sprite>("data/common/tick_base.png").at(at);
    if (!onPicked) choose_ = box;
    if (picked) box.add<Sprite>("data/common/tick.png").named("picked").at(box.center());
    return *this;
}

}  // namespace ms
