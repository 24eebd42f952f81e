#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/GameScene.h"

namespace ms {

class TextBox;

/// The operator's console: each command typed, ";" between two, goes to the server as an administrator command.
/// The server says whether it takes them; the console shows nothing of its own.
class SuperScene final : public GameScene {
public:
    static constexpr const char* kName = "SuperScene";

    explicit SuperScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

    /// Sends every command of the box, in order; the box keeps its text.
    void sendGM();

private:
    Handle<TextBox> input_;
};

/// The commands of a console line: the pieces between the ";", untrimmed, without the empty ones.
std::vector<std::string> consoleCommands(std::string_view line);

}  // namespace ms
