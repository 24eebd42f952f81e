#pragma once

#include <vector>

#include "app/db/StageRows.h"

namespace ms::battle {

/// The factor of the first band that a power gap falls in: below the first band counts as the first, above the last
/// as the last. 1 when no band matches.
inline double bandFactor(const std::vector<db::StrengthBand>& bands, double gap) {
    for (std::size_t position = 0; position < bands.size(); ++position) {
        const db::StrengthBand& band = bands[position];
        const bool below = position == 0 && gap < band.low;
        const bool inside = band.low <= gap && gap <= band.high;
        const bool above = position + 1 == bands.size() && gap >= band.high;
        if (below || inside || above) return band.factor;
    }
    return 1;
}

}  // namespace ms::battle
