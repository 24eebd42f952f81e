#pragma once

#include "app/common/Panel.h"

namespace ms {

class Button;
class MyApp;

namespace db {
struct Vip;
}

/// The VIP levels as they stand for the player, read once when the panel is made.
struct VipStanding {
    int level = 0;
    int top = 0;
    /// The level that the bar measures against: the next, or the top one's own.
    int target = 0;
    int threshold = 0;
    int recharged = 0;

    bool atTop() const { return level >= top; }
};

VipStanding vipStanding(const std::vector<db::Vip>& levels, int vipLv, int rechargeDiamond);

/// The player's VIP level, how far the recharged diamonds have come towards the next, and the privileges of two
/// neighbouring levels, paged with the arrows. Shown over the player profile; closing it changes nothing.
class VipUI final : public NodeOf<VipUI, Panel> {
public:
    static constexpr Size kSize{860, 540};

    explicit VipUI(MyApp& app);

private:
    void addHeader();
    void addProgress();
    void addArrows();
    void showQuestion();
    void page(int step);
    void addBox(int level, double x);

    MyApp& app_;
    VipStanding standing_;
    /// The level in the left box; the right one shows the next.
    int currlv_ = 0;
    Handle<Button> al_;
    Handle<Button> ar_;
    Handle<Node> node_;
};

/// Shows the panel on its dimming layer.
VipUI& showVip(MyApp& app);

}  // namespace ms
