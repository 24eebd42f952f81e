#pragma once

#include <optional>

#include "app/common/UiHelpers.h"

// Small things that show a state. All are anchored at their centre.

namespace ms {

enum class BarColor { jade, red, gold, blue };

/// A progress bar of the kit, of any size, with an optional text on it.
class Bar : public NodeOf<Bar, NineSlice> {
public:
    Bar(BarColor color, double width, double height = 26);
    /// With the fill picture that a screen names.
    Bar(const std::string& fill, double width, double height = 26);

    /// Which way the fill grows: from the left, or from the bottom at the full width.
    enum class Fill { alongX, alongY };
    /// A share from 0 to 1.
    Bar& setShare(double share, Fill fill = Fill::alongX);
    /// Fills to `value` of `limit`, and writes both.
    Bar& show(double value, double limit);
    Label& label() { return label_; }

private:
    NineSlice& fill_;
    Label& label_;
};

/// The pictures and spacing of a row of stars, as each screen gives them.
struct StarLook {
    /// The star of a general's or an item's rank.
    static constexpr const char* kRank = "data/common/star1.png";
    static constexpr const char* kKitLit = "data/kit/star_on.png";
    static constexpr const char* kKitUnlit = "data/kit/star_off.png";

    std::string lit;
    /// Only for rows that show the stars still to win.
    std::string unlit;
    /// Centre to centre.
    double pitch;
    /// A square that each star is fitted to; the picture's own size when absent.
    std::optional<double> size = {};

    /// Rank stars at their own size.
    static StarLook rank(double pitch) { return {.lit = kRank, .unlit = {}, .pitch = pitch}; }
};

/// Stars in a row, the first few lit, centred on the row's origin.
class StarRow : public NodeOf<StarRow> {
public:
    /// With `total` above `lit` and a dark picture, the rest are shown dark.
    StarRow(int lit, int total, StarLook look);

    void show(int lit, int total = 0);

private:
    StarLook look_;
};

/// The mark of something waiting, with an optional count. Named after its picture: "redDot" or "newMark".
class RedDot : public NodeOf<RedDot, Sprite> {
public:
    static constexpr const char* kDot = "data/kit/red_dot.png";
    /// The marker without a number that a screen names for news.
    static constexpr const char* kNew = "data/enlist/new_hero.png";

    explicit RedDot(const std::string& picture = kDot);

    /// Shows or hides the mark at the top right corner of a node, adding it the first time.
    static void mark(Node& owner, bool waiting, const std::string& picture = kDot);
    /// Hidden at 0.
    void showCount(int count);
};

/// An icon followed by an amount, such as a price.
class PriceTag : public NodeOf<PriceTag, Row> {
public:
    static constexpr const char* kGold = "data/top/money.png";
    static constexpr const char* kDiamond = "data/top/diamond.png";
    static constexpr const char* kEnergy = "data/top/energy.png";

    PriceTag(const std::string& icon, double amount, const TextStyle& text = style::caption);

    /// An amount that the player cannot afford is red.
    PriceTag& show(double amount, bool affordable = true);

private:
    Label* amount_;
    Color color_;
};

/// A line of text that rises over the running scene and fades.
void showToast(const std::string& text, Color color = style::cream, Vec2 position = screen::center);

}  // namespace ms
