// Coins: the jump, the flight to the top of the screen, the landing effect, and the money paid on arrival.
#include <cmath>
#include <set>

#include "MonsterFixture.h"
#include "app/battle/monster/Coin.h"

namespace ms::battle {
namespace {

/// A host that notes, at each payment, the money and where the arriving coins stand.
class PayingHost final : public BattleHost {
public:
    PayingHost(Node& node, Map& map) : node_(node), map_(map) {}
    Node& node() override { return node_; }
    // The tally is read inside the call, so a coin has to add its money before it reports;
    // otherwise the sums seen would lag one coin behind.
    void updateMoney() override {
        moneySeen.push_back(map_.tally().money);
        for (Node* child : map_.children())
            if (dynamic_cast<Coin*>(child) && std::abs(child->y() - (screen::height - 30)) < 1e-6)
                landings.insert(std::round(child->x()));
    }

    std::vector<double> moneySeen;
    std::set<double> landings;

private:
    Node& node_;
    Map& map_;
};

class CoinTest : public MonsterTest {
protected:
    // The body runs once payer_ is built, so the map gets the address of a finished host.
    CoinTest() { map_.scene = &payer_; }

    PayingHost payer_{scene_, map_};
};

TEST_F(CoinTest, CoinsLandAcrossTheBandAndPayInTheOrderTheyArrive) {
    Node& effect = scene_.add<Node>();
    payer_.display.moneyEff = effect;
    const Random before = random_;
    // One frame passes between drops, which staggers the landings and fixes the order of payment.
    // The running sums are 4, 4 + 0, 4 + 1, 5 + 2 and 7 + 3.
    for (const double value : {4.0, 0.0, 1.0, 2.0, 3.0}) {
        Coin::drop(map_, value, {640, 300});
        frames(1);
    }
    // The first coin has now had 5 + 29 = 34 frames and must still be in the air; after 20 more,
    // even the last has had 50.
    frames(29);
    EXPECT_TRUE(payer_.moneySeen.empty()) << "a coin pays only where it lands";
    frames(20);
    EXPECT_EQ(payer_.moneySeen, (std::vector<double>{4, 4, 5, 7, 10})) << "a coin of nothing refreshes all the same";
    ASSERT_FALSE(payer_.landings.empty());
    EXPECT_GT(payer_.landings.size(), 1u) << "each coin draws its own place";
    for (const double x : payer_.landings) {
        EXPECT_GE(x, 260);
        EXPECT_LE(x, 360);
    }
    EXPECT_EQ(effect.anchor(), anchor::bottomLeft);
    EXPECT_EQ(effect.y(), screen::height - 155);
    // The set holds rounded places and effect.x() is looked up as it is, so this also needs
    // landings at whole numbers.
    EXPECT_TRUE(payer_.landings.contains(effect.x())) << "the landing effect stands where the last coin landed";
    // The copy taken before the drops gives the same next number only if the coins drew nothing
    // from random_.
    Random untouched = before;
    EXPECT_EQ(untouched.next(), random_.next()) << "where coins go is a look, not the battle's";
}

TEST_F(CoinTest, APausedFieldHoldsItsCoinsInTheAir) {
    Coin& coin = Coin::drop(map_, 5, {640, 300});
    frames(10);
    const Vec2 held = coin.position();
    const auto paused = engine_.pauseAllActions();
    frames(60);
    EXPECT_EQ(coin.position(), held);
    EXPECT_DOUBLE_EQ(map_.tally().money, 0);
    engine_.resumeActions(paused);
    // Only unpaused frames count for the flight: 10 before the pause and 45 after it are enough to
    // land, while the 60 between add nothing.
    frames(45);
    EXPECT_DOUBLE_EQ(map_.tally().money, 5);
}

}  // namespace
}  // namespace ms::battle
