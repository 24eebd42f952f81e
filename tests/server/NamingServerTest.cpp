#include "app/net/messages/Profile.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

using NamingServer = ServerTest;

TEST_F(NamingServer, ANameThatShowsNothingOrPassesForAnotherIsRefusedAsABadName) {
    logIn("关云长");
    const struct {
        const char* why;
        std::string name;
    } refused[] = {
        {"a zero-width space", "\u200b"},
        {"a direction override", "\u202e"},
        {"a byte-order mark", "\ufeff"},
        {"a line separator", "\u2028"},
        {"a control character", "a\tb"},
        {"another's name with a zero-width space", "关云长\u200b"},
        {"another's name with an ideographic space", "关云长\u3000"},
        {"spaces of other scripts", "\u3000\u00a0"},
        {"a private character", "\ue000"},
    };
    for (const auto& [why, name] : refused) {
        EXPECT_EQ(send(msg::ReqModifyname{name}).failure(), FailType::SYSTEM_ERROR) << why;
        EXPECT_EQ(user().name, "tester") << why;
    }

    ASSERT_TRUE(send(msg::ReqModifyname{"\u3000张 翼德 "}).ok());
    EXPECT_EQ(user().name, "张 翼德");
}

}  // namespace
}  // namespace ms::server
