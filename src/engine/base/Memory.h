#pragma once

#include <cstddef>
#include <optional>

namespace ms {

/// The bytes of this process held in memory now, as the system counts them; nothing where it cannot be read.
std::optional<std::size_t> memoryInUse();

}  // namespace ms
