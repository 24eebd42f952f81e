#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/scene/Node.h"

namespace ms::PublicMethod {

/// Adds two invisible rectangles that swallow touches, so that the ends of a list beneath them cannot be touched.
inline void shadeTouch(Node& parent, int z, const Rect& first, const Rect& second) {
    for (const Rect& area : {first, second}) {
        auto& strip = parent.add<Sprite>("data/alpha.png").anchored(anchor::bottomLeft).at(area.x, area.y).atZ(z);
        strip.scaled(area.width / strip.width(), area.height / strip.height()).swallowTouches();
    }
}

}  // namespace ms::PublicMethod
