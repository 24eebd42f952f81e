#pragma once

#include <functional>

#include "engine/Engine.h"

namespace ms {

class MyApp;

/// Opens the relay link of a live match: three attempts, three seconds apart. When the last one fails it tells the
/// logic server that this client drops out. The match owns it; destroying it ends the attempts.
class RelayDialer {
public:
    /// `connect` starts one attempt, whose failure is reported through `onFailed`.
    RelayDialer(MyApp& app, std::function<void()> connect) : app_(app), connect_(std::move(connect)) {}

    void pvpNetLoginConnect();
    void onFailed();

private:
    MyApp& app_;
    std::function<void()> connect_;
    int failures_ = 0;
    Timer retry_;
};

}  // namespace ms
