/*
 * Reads the system's wall clock as fractional seconds since 1970.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace ms {

double SystemClock::now() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace ms
