#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "app/net/FailType.h"
#include "app/net/Message.h"

namespace ms::server {

/// Ends a request. Nothing that it changed is kept, and its only answer is a failed acknowledgement.
class Refusal : public std::runtime_error {
public:
    Refusal(FailType code, const std::string& text) : std::runtime_error(text), code_(code) {}

    FailType code() const { return code_; }
    /// What the failed acknowledgement carries, for a request whose answer names its subject there.
    int dwParam() const { return dwParam_; }
    void setDwParam(int dwParam) { dwParam_ = dwParam; }
    /// Sent ahead of the failed acknowledgement, for a request whose screen reads a reply even when refused.
    const std::vector<Message>& leading() const { return leading_; }
    void lead(Message message) { leading_.push_back(std::move(message)); }

private:
    FailType code_;
    int dwParam_ = 0;
    std::vector<Message> leading_;
};

/// The player sees the text, or the code's own text when there is none.
[[noreturn]] inline void refuse(FailType code, const std::string& text = {}) {
    throw Refusal(code, text);
}

/// For a refusal that has no code of its own.
[[noreturn]] inline void refuse(const std::string& text) {
    refuse(FailType::SYSTEM_ERROR, text);
}

/// Refuses, with a code, a text or both, unless the condition holds.
void require(bool condition, const auto&... reason) {
    if (!condition) refuse(reason...);
}

/// Runs a step whose acknowledgement carries `dwParam`, also when it refuses.
void withParam(int dwParam, const auto& step) {
    try {
        step();
    } catch (Refusal& refusal) {
        refusal.setDwParam(dwParam);
        throw;
    }
}

/// What a look-up found; refuses when it found nothing.
template <class T>
T& found(T* result, const auto&... reason) {
    if (!result) refuse(reason...);
    return *result;
}

}  // namespace ms::server
