#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace ms {

class Button;
class GameScene;
class Panel;

/// Under the top bar, at the right edge: where the campaign's screens keep their way back.
inline constexpr Vec2 kBackButtonAt{1222, 604};

enum class BackSound { plays, silent };

/// The round back button that every campaign screen has; unless silent, it plays the back sound before `onBack`.
Button& addBackButton(GameScene& scene, std::function<void()> onBack, BackSound sound = BackSound::plays);
/// For a panel over the whole screen, centred on it: its frame's close button gives way to the back button, at the
/// place of the screen's own, which runs `onBack`.
Button& addCornerBack(Panel& panel, std::function<void()> onBack);
/// Tells the server which screen was opened; nothing answers.
void sendBeacon(GameScene& scene, int actionId);

}  // namespace ms
