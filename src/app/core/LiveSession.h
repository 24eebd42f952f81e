#pragma once

namespace ms {

/// A live match in progress. The layer that knows matches makes it; the application only holds it.
class LiveSession {
public:
    virtual ~LiveSession() = default;
};

}  // namespace ms
