#pragma once

#include "app/common/Style.h"
#include "app/db/Reward.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {

class Database;
class MyApp;
struct EquipItem;
struct MaterialStack;

namespace db {
struct Item;
}

/// How a cell shows its amount.
enum class GoodsAmount {
    none,
    /// A single piece of equipment still shows none.
    always,
    /// Only above 1.
    several,
    /// For an ingredient: what the player owns of a material over the amount, shaded when that is too little.
    ownedOverNeeded,
    /// The count on the stack badge, whatever the kind, also of one.
    badge,
};

/// How a currency is drawn. A currency has no quality, so it never takes a quality frame.
enum class CurrencyLook {
    /// On the slot.
    slot,
    /// The icon alone.
    alone,
};

/// The default is the standard cell: slot, quality frame, stars, the name plate, the stack badge and the worn mark.
struct GoodsStyle {
    /// A plate above the cell, which takes `GoodsIco::kNameHeight` more room. The compact style has no plate; a name
    /// there only hangs a material's star row lower.
    bool name = true;
    int nameSize = 18;
    Color nameColor = style::cream;
    /// A larger plate for a larger name, which stands higher above the cell.
    double namePlateScale = 1;
    GoodsAmount amount = GoodsAmount::always;
    /// The slot behind the coloured frame; the compact style has none.
    bool background = true;
    bool stars = true;
    double starPitch = 26;
    /// The compact style's star row, which hangs below the frame.
    bool compact = false;
    /// Four- and five-star gear glitters round its frame, where a general wears or works on it.
    bool rareGlow = false;
    CurrencyLook currency = CurrencyLook::slot;
    /// The wearer's name low on a worn item's frame; never in the compact style.
    bool wornMark = true;
    /// A plate between the slot and an item's quality frame; none when empty.
    std::string plate;
    /// An item's quality frame, with "{}" for its colour; none when empty.
    std::string qualityFrame = "data/common/equipBg{}.png";
};

/// The one picture of a thing that can be owned or given: an item in the frame of its quality, or a currency.
/// A square of `kSide`, anchored at its centre. Touches pass through it until it is given something to do.
///
///     add<GoodsIco>(app, Reward::gold(500));
///     add<GoodsIco>(app, stack).withDetail();
///     add<GoodsIco>(app, item, GoodsStyle{.name = false, .compact = true});
class GoodsIco : public ControlOf<GoodsIco> {
public:
    static constexpr double kSide = 120;
    static constexpr double kNameHeight = 32;
    /// The height of the owned-over-needed digits, along the frame's lower edge just above the compact star row.
    static constexpr double kDigitsY = 31;

    /// Something shown but not owned. A code that no row holds gives an empty slot.
    GoodsIco(MyApp& app, Reward reward, GoodsStyle style = {});
    /// An owned item; a worn one carries its wearer's name.
    GoodsIco(MyApp& app, const EquipItem& item, GoodsStyle style = {});
    GoodsIco(MyApp& app, const MaterialStack& stack, GoodsStyle style = {});
    /// A content row, without an amount.
    GoodsIco(MyApp& app, const db::Item& row, GoodsStyle style = {});

    /// The picture and the name of any reward; empty for an unknown item.
    static std::string iconOf(const Database& database, const Reward& reward);
    static std::string nameOf(const Database& database, const Reward& reward);

    const Reward& reward() const { return reward_; }
    /// Null for a currency.
    const db::Item* base() const { return base_; }
    /// The unit price, whatever the item's level.
    int sellmoney() const;
    /// The general who wears the item.
    std::optional<int> heroIndex() const { return heroIndex_; }

    GoodsIco& onTap(std::function<void()> handler);
    /// A tap on an item opens its detail panel.
    GoodsIco& withDetail();

    /// Rewrites the amount, as a number or in the caller's own words.
    GoodsIco& showCount(int count);
    GoodsIco& showCount(const std::string& text);
    /// An amount in the caller's words, such as "x30", in text of `size` at the lower right: on the icon itself, where
    /// `showCount` puts a material's on its badge.
    GoodsIco& showAmount(const std::string& text, int size);
    /// The amount as "x" and digit pictures along the lower edge, in place of the text.
    GoodsIco& showPictureCount(int count);
    /// The shade of an ingredient that is short.
    GoodsIco& showShortage(bool isShort);
    /// The glowing frame of the chosen cell.
    GoodsIco& select(bool selected);
    /// Greys the cell and ticks it, as placed somewhere.
    GoodsIco& check(bool checked);
    bool isChecked() const { return bool(checked_); }
    /// The box at the upper right by which items are picked for selling, and its tick. With a handler the box
    /// itself takes a press, and the handler hears where that finger lifts.
    GoodsIco& showPick(bool offered, bool picked = false, std::function<void(Vec2 lift)> onPicked = {});

private:
    void addFrame(const GoodsStyle& style);
    double starsY(const GoodsStyle& style) const;
    void addName(const GoodsStyle& style);
    void addAmount(GoodsAmount amount);
    void addWornMark(int heroIndex);

    MyApp& app_;
    Reward reward_;
    const db::Item* base_ = nullptr;
    std::optional<int> itemIndex_;
    std::optional<int> heroIndex_;
    Node& body_;
    Handle<Label> count_;
    bool onBadge_ = false;
    Handle<Node> shade_;
    Handle<Node> selection_;
    Handle<Node> checked_;
    Handle<Node> choose_;
};

}  // namespace ms
