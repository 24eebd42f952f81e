/*
 * Builds a screen with a text box and a send button, and sends what is typed as administrator
 * commands. A tap splits the text at the semicolons, then logs and sends the pieces one after
 * another.
 */
#include "app/scenes/devtools/SuperScene.h"

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/net/messages/System.h"
#include "engine/base/Log.h"
#include "engine/widgets/TextBox.h"

namespace ms {
namespace {

constexpr Size kInput{600, 46};
constexpr int kInputText = 30;
constexpr int kSendTitle = 40;

}  // namespace

std::vector<std::string> consoleCommands(std::string_view line) {
    std::vector<std::string> commands;
    std::size_t from = 0;
    while (from <= line.size()) {
        // Without a further ";" find gives npos, which min turns into the end of the line, so the
        // last piece needs no separator. In "a;;b" the pieces are 0 to 1, then 2 to 2, skipped as
        // empty, then 3 to 4; from is then 5, past the size of 4, and the loop ends.
        const std::size_t to = std::min(line.find(';', from), line.size());
        if (to > from) commands.emplace_back(line.substr(from, to - from));
        from = to + 1;
    }
    return commands;
}

SuperScene::SuperScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    TextBoxOptions options{.size = kInput, .background = "data/kit/input.png", .placeholder = "GM命令"};
    options.style.size = kInputText;
    input_ = add<TextBox>(std::move(options)).named("command").anchored(anchor::center).at(screen::cx, screen::cy + 80);
    auto& send = adopt(ui::newOkButton("send", kSendTitle)).at(screen::cx, screen::cy - 80).named("send");
    send.onTap([this] { sendGM(); });
}

void SuperScene::sendGM() {
    for (const std::string& command : consoleCommands(input_->text())) {
        logLine("Send-GM-\t{}", command);
        app_.send(msg::Administor{command});
    }
}

}  // namespace ms
