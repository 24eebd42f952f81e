/*
 * Animates a dropped coin and pays out its value at the end. The constructor starts a jump, whose
 * end calls flyToCounter(), whose end calls arrive(); the money is added only in that last step,
 * so a coin taken away earlier pays nothing.
 */
#include "app/battle/monster/Coin.h"

#include "app/battle/BattleHost.h"
#include "app/battle/Map.h"
#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "engine/Engine.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms::battle {

namespace {

constexpr auto kCoinSkeleton = "data/stage/Coin";
constexpr int kCoinZ = 99;
constexpr double kJumpSeconds = 1;
constexpr double kJumpRise = 100;
constexpr double kJumpHeight = 120;
constexpr double kFlightSeconds = 0.5;
constexpr int kCounterLeft = 260;
constexpr int kCounterRight = 360;
constexpr double kCounterBelowTop = 30;
constexpr double kLandingEffectBelowTop = 155;

}  // namespace

Coin& Coin::drop(Map& map, double value, Vec2 at) {
    // The map takes ownership; the cast relies on addCoin() handing back the very node it was
    // given.
    auto& coin = static_cast<Coin&>(map.addCoin(std::make_unique<Coin>(map, value)));
    coin.setPosition(at);
    coin.setZ(kCoinZ);
    return coin;
}

Coin::Coin(Map& map, double value) : map_(map), money_(value) {
    setAnchor(anchor::center);
    Helper::ResOptions options;
    options.noPlay = true;
    // Without a picture the coin still jumps, flies and pays.
    if (auto visual = Helper::createRes(kCoinSkeleton, options)) {
        if (auto* armature = dynamic_cast<ArmatureNode*>(visual.get())) armature->playFirst(ArmatureNode::kEndless);
        adopt(std::move(visual));
    }
    run(act::sequence(act::jumpBy(kJumpSeconds, {0, kJumpRise}, kJumpHeight, 1),
                      act::call([this] { flyToCounter(); })));
}

void Coin::flyToCounter() {
    // Where a coin lands is a look: it draws from the engine's generator, never from the battle's.
    const double x = engine().effectsRandom().between(kCounterLeft, kCounterRight);
    // The landing effect is only moved into place here, below the point the coin is heading for.
    // Without a scene the coin flies and pays all the same.
    if (map_.scene)
        if (Node* effect = map_.scene->display.moneyEff.get()) {
            effect->setAnchor(anchor::bottomLeft);
            effect->setPosition({x, screen::height - kLandingEffectBelowTop});
        }
    run(act::sequence(act::moveTo(kFlightSeconds, {x, screen::height - kCounterBelowTop}),
                      act::call([this] { arrive(); })));
}

void Coin::arrive() {
    playSound("stage", "coins");
    map_.addMoney(money_);
    if (map_.scene) map_.scene->updateMoney();
    // Removal comes last, since the coin may not outlive it.
    remove();
}

}  // namespace ms::battle
