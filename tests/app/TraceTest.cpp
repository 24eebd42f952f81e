#include <gmock/gmock.h>

#include "drive/Trace.h"
#include "engine/base/Files.h"

namespace ms {
namespace {

using testing::ElementsAre;

std::vector<std::string> linesOf(const Path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A replay in a window waits for the replies that the inputs after them need, and for no message that the server
// sent on its own.
TEST(Trace, KeepsScenesInputsAndTheRepliesToRequests) {
    const Path file = std::filesystem::temp_directory_path() / "trace-test.trace";
    {
        Trace trace(file);
        trace.logLine("scene LoginScene");
        trace.logLine("recv 64");  // before any request: the server's own
        trace.logLine("send 64");  // the answer to it, which asks nothing
        trace.logLine("recv 64");
        trace.touch(TouchPhase::began, {340.4, 92});
        trace.touch(TouchPhase::ended, {340, 92});
        trace.type("刘玄德");
        trace.logLine("send 3EB");
        trace.logLine("recv 3EB");
        trace.logLine("recv 3E9");
        trace.logLine("connect 127.0.0.1:1 true");
        trace.restart();
        trace.logLine("recv 611");  // after a restart nothing is asked yet
        trace.key("back");
    }
    EXPECT_THAT(linesOf(file),
                ElementsAre("0.000 scene LoginScene", "0.000 down 340 92", "0.000 up 340 92", "0.000 type 刘玄德",
                            "0.000 recv 3EB", "0.000 recv 3E9", "0.000 restart", "0.000 key back"));
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace ms
