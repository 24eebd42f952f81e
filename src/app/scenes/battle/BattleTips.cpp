/*
 * Shows the first remaining tip whose wave matches and drops it from the list, so that it cannot
 * come again; a wave without a tip leaves the one on screen alone.
 */
#include "app/scenes/battle/BattleTips.h"

#include <algorithm>

#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kTipZ = 30;

}  // namespace

void BattleTips::show(Node& scene, int wave) {
    const auto tip = std::ranges::find_if(
        tips_, [wave](const db::NewbieTip& entry) { return entry.trigger_Conditions.wave == wave; });
    if (tip == tips_.end()) return;
    const std::string picture = "data/newbietips/" + tip->pic + ".png";
    // Erasing invalidates `tip`, so the picture's path is built first.
    tips_.erase(tip);
    // The old tip takes its pending hide with it.
    shown_.remove();
    auto& sprite = scene.add<Sprite>(picture).at(screen::center).atZ(kTipZ).named("tip");
    sprite.run(act::sequence(act::delay(seconds_), act::removeSelf()));
    shown_ = sprite;
}

}  // namespace ms
