#pragma once

#include "engine/nodes/Label.h"
#include "engine/scene/Node.h"

// The pieces that the win box, the lose box and the endless panel share.

namespace ms {

class MyApp;
struct Hero;

/// A general's portrait in the frame of his class, with his level, his stars and a bar that runs up by the
/// experience that a battle gave him; grey after a loss.
class HeroExpFrame : public NodeOf<HeroExpFrame> {
public:
    static constexpr double kSpacing = 134;

    HeroExpFrame(MyApp& app, const Hero& hero, int gained, bool grey);
};

/// Every general of the first lineup, in seat order, centred on the node.
std::unique_ptr<Node> heroExpRow(MyApp& app, int gained, bool grey);

/// The VIP badge and a bonus in the VIP digits, such as "3+20%". It starts at its left edge.
class VipBonusMark : public NodeOf<VipBonusMark> {
public:
    explicit VipBonusMark(const std::string& text);
    std::string shownText() const override { return text_; }

private:
    std::string text_;
};

/// "3+20%": the VIP level and what it adds.
std::string vipBonusText(int vipLv, const std::string& bonus);

/// A share as the VIP bonus mark writes it: 0.2 as "20".
std::string percentOf(double share);

/// After a glint, "+amount" rises from the place, fading as it rises when `fades`, and goes.
void showRisingBonus(Node& parent, Vec2 place, const std::string& amount, double rise = 60, bool fades = false);

/// An icon and "+amount" after a caption, as the rewards of a result are listed; it starts at its left edge.
Node& addEarning(Node& parent, Vec2 place, const std::string& caption, const std::string& icon, int amount);

/// The diamonds of the timed chests won in the battle: the chest's case with the mark of a chest obtained, then the
/// diamond and "+diamonds"; it starts at its left edge.
Node& addTimedChestEarning(Node& parent, Vec2 place, int diamonds);

}  // namespace ms
