#pragma once

#include "engine/scene/Node.h"

namespace ms::battle {

class Map;

/// The gold that a monster drops: it jumps up where it fell, flies to the money counter and only there adds its
/// value to the battle's money. Not a combat object: the battlefield's layers and sweep never see it.
class Coin final : public Node {
public:
    /// Puts a coin of `value` (0 is allowed: it flies all the same) centred at a point of the battlefield.
    static Coin& drop(Map& map, double value, Vec2 at);

    Coin(Map& map, double value);

    double value() const { return money_; }

private:
    void flyToCounter();
    void arrive();

    Map& map_;
    double money_;
};

}  // namespace ms::battle
