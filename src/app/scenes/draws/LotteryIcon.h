#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace ms {

class Countdown;
class LotteryScene;
class MyApp;
enum class Currency;

/// The summoning screens' balance check sends a player short of diamonds to the diamond store itself.
inline constexpr const char* kDiamondStore = "ChargeMoneyScene";

/// One chest of the summoning screen, with its single and ten draws, their prices and the countdown to its free
/// draw. It checks the balance and the bag, and leaves the request to its host.
class LotteryIcon final : public NodeOf<LotteryIcon> {
public:
    /// `base` is 2000 for the gold chest and 3000 for the diamond chest; its draws are base + 1 and base + 2.
    LotteryIcon(LotteryScene& host, Currency currency);

    static int baseOf(Currency currency);

private:
    struct Draw {
        int chestId = 0;
        int price = 0;
        int count = 1;  ///< items drawn
        bool free = false;
        Handle<Node> priceRow;
    };

    Node& addDrawButton(Draw& draw, double y);
    void addCountdown(int chestId, double seconds);
    void showIsFree(int chestId);
    void tapped(Draw& draw, bool single);

    LotteryScene& host_;
    MyApp& app_;
    Currency currency_;
    int base_;
    Draw one_;
    Draw ten_;
    Handle<Node> countdown_;
};

}  // namespace ms
