#pragma once

#include "engine/scene/Node.h"

namespace ms::PublicMethod {

/// Adds two invisible rectangles that swallow touches, so that the ends of a list beneath them cannot be touched.
inline void shadeTouch(Node& parent, int z, const Rect& first, const Rect& second) {
    for (const Rect& area : {first, second})
        parent.add().at(area.x, area.y).sized(area.width, area.height).atZ(z).swallowTouches();
}

}  // namespace ms::PublicMethod
