#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace ms {

class Button;
class GameScene;

/// Under the top bar, at the right edge: where the campaign's screens keep their way back.
inline constexpr Vec2 kBackButtonAt{1222, 604};

/// The round back button that every campaign screen has; it plays the back sound before `onBack`.
Button& addBackButton(GameScene& scene, std::function<void()> onBack);
/// Tells the server which screen was opened; nothing answers.
void sendBeacon(GameScene& scene, int actionId);

}  // namespace ms
