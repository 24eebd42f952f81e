#pragma once

#include "engine/scene/Node.h"

/// What the soak reads off the running scene.
namespace ms::soak::screen {

/// Named nodes on the screen that no modal layer covers: most of what a player can touch.
std::vector<Node*> touchable();
/// The open modal layers: dialogs and popups.
long modalLayers();
/// The scene's name with the number of open modal layers: a change means the player went somewhere.
std::string place(const std::string& sceneName);
/// The touchable nodes that look like a way back: a back or close button, or an answer to a dialog.
std::vector<Node*> waysOut();
/// Whether a lesson of the tutorial shows.
bool inLesson();

}  // namespace ms::soak::screen
