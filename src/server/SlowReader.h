#pragma once

#include <cstddef>
#include <optional>

namespace ms::server {

/// When a link stops reading what is sent to it: past `backedUp` bytes unread it is not served until it reads
/// them, and it is lost once it has not read them in `seconds`, or once more than `most` bytes wait for it.
struct ReaderLimits {
    std::size_t backedUp = 0;
    std::size_t most = 0;
    double seconds = 0;
};

class SlowReader {
public:
    enum class State { reading, waiting, lost };

    State check(std::size_t unsent, double now, const ReaderLimits& limits) {
        if (unsent < limits.backedUp) {
            since_.reset();
            return State::reading;
        }
        if (!since_) since_ = now;
        return unsent > limits.most || now - *since_ > limits.seconds ? State::lost : State::waiting;
    }

private:
    std::optional<double> since_;  ///< when its answers backed up
};

}  // namespace ms::server
