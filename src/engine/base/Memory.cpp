#include "engine/base/Memory.h"

#include <unistd.h>

#include <fstream>

namespace ms {

std::optional<std::size_t> memoryInUse() {
    // Pages of the whole program, then of those resident.
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    if (!(statm >> size >> resident)) return std::nullopt;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? std::optional(resident * static_cast<std::size_t>(page)) : std::nullopt;
}

}  // namespace ms
