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

    /// A share from 0 to 1.
    Bar& setShare(double share);
    /// Fills to `value` of `limit`, and writes both.
    Bar& show(double value, double limit);
    Label& label() { return label_; }

private:
    NineSlice& fill_;
    Label& label_;
};

/// Stars in a row, the first few lit.
class StarRow : public NodeOf<StarRow> {
public:
    /// With `total` above `lit`, the rest are shown dark. Stars stand `pitch` apart, by default edge to edge.
    explicit StarRow(int lit, int total = 0, double starSize = 32, std::optional<double> pitch = {});

    void show(int lit, int total = 0);

private:
    double starSize_;
    double pitch_;
};

/// The mark of something waiting, with an optional count.
class RedDot : public NodeOf<RedDot, Sprite> {
public:
    RedDot();

    /// Shows or hides the dot at the top right corner of a node, adding it the first time.
    static void mark(Node& owner, bool waiting);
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
