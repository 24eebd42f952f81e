#pragma once

#include <functional>

#include "app/common/Panel.h"

namespace ms {

class MyApp;
struct EquipItem;
struct Hero;

/// One general on the equipment screen: his portrait, name and level, and his five slots. A worn item that can
/// advance carries a mark, lit when the cost is there.
class HeroEquipRow final : public NodeOf<HeroEquipRow, Sprite> {
public:
    static constexpr Size kSize{770, 140};

    struct Actions {
        std::function<void(int slot)> slot;
        std::function<void(const EquipItem&)> advance;
        std::function<void()> portrait;
    };

    HeroEquipRow(MyApp& app, const Hero& hero, Actions actions);

    /// Draws the slots again from what he wears now.
    void refresh();
    int heroIndex() const { return heroIndex_; }

private:
    void fill(Node& slot, int number);

    MyApp& app_;
    int heroIndex_;
    Actions actions_;
    Handle<Node> slots_;
};

}  // namespace ms
