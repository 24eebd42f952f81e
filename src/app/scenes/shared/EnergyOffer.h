#pragma once

#include <functional>

#include "app/net/messages/Diamonds.h"

namespace ms {

class MyApp;

/// Whether the ask shows the animated tanks beside its lines: the top bar's and an activity's do, a stage's does not.
enum class TanksPicture { shown, none };

/// Asks whether to buy today's next refill of energy, and buys it. A stage's ask first says that it ran short.
void offerEnergy(MyApp& app, DiamondUse use, TanksPicture tanks, std::function<void()> onBought = {});
/// Buys it without asking, or leads to the store when the day's purchases or the diamonds have run out.
/// `onBought` runs once the server has agreed, unless the scene has been left.
void buyEnergy(MyApp& app, DiamondUse use, std::function<void()> onBought = {});

}  // namespace ms
