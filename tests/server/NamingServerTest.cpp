/*
 * Checks which names the server accepts, both when a player asks for a new one and when a role
 * takes its first from the account. Another player holds a known name, and the tests try to come
 * close to it with characters that do not show. A refused change must leave the old name in place,
 * while a first name is cleaned instead of refused.
 */
#include "app/net/messages/Profile.h"
#include "engine/base/Text.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

using NamingServer = ServerTest;

constexpr const char* kTaken = "关云长";

TEST_F(NamingServer, ANameThatShowsNothingOrPassesForAnotherIsRefusedAsABadName) {
    logIn(kTaken);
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
        {"a combining mark alone", "\u0301"},
        {"combining marks only", "\u0301\u0308\u20dd"},
        {"a mark on a space", "关 \u0301云长"},
        {"an overlong slash", "a\xc0\xaf"},
        {"an overlong three-byte form", "\xe0\x80\xaf"},
        {"a surrogate", "\xed\xa0\x80"},
        {"a cut sequence", "关\xe4\xba"},
        {"a lone continuation byte", "\x80name"},
        {"a five-byte form", "\xf8\x88\x80\x80\x80"},
        {"beyond the last code point", "\xf4\x90\x80\x80"},
    };
    for (const auto& [why, name] : refused) {
        EXPECT_EQ(send(msg::ReqModifyname{name}).failure(), FailType::SYSTEM_ERROR) << why;
        EXPECT_EQ(user().name, "tester") << why;
    }

    // Blanks at either end are cut, the wide one included, but the space inside the name stays.
    ASSERT_TRUE(send(msg::ReqModifyname{"\u3000张 翼德 "}).ok());
    EXPECT_EQ(user().name, "张 翼德");
    // A mark on a letter is part of the name. The second change is paid for.
    edit([](User& user) { user.diamond = 1000; });
    // The letter and its mark are kept as two code points; the name is not turned into the
    // composed form.
    ASSERT_TRUE(send(msg::ReqModifyname{"Jose\u0301"}).ok());
    EXPECT_EQ(user().name, "Jose\u0301");
}

TEST_F(NamingServer, EveryCharacterThatDrawsNothingIsRefusedAloneAndBesideAnothersName) {
    logIn(kTaken);
    // Long ranges are sampled, for example the variation selectors by their ends U+FE00 and
    // U+FE0F.
    const char32_t hidden[] = {
        0xad,   0x34f,  0x61c,   0x115f,  0x1160,  0x17b4,  0x17b5,  0x180b,  0x180c,  0x180d,  0x180e,
        0x180f, 0x200b, 0x200c,  0x200d,  0x200e,  0x200f,  0x202a,  0x202b,  0x202c,  0x202d,  0x202e,
        0x2060, 0x2061, 0x2064,  0x2065,  0x2066,  0x2069,  0x206a,  0x206f,  0x3164,  0xfe00,  0xfe0f,
        0xfeff, 0xffa0, 0x1d173, 0x1d17a, 0xe0000, 0xe0001, 0xe0020, 0xe007f, 0xe0100, 0xe01ef, 0xe0fff,
        0x2800, 0x2028, 0x2029,  0x600,   0x6dd,   0x70f,   0x110bd, 0xfff9,  0xfffb,
    };
    for (const char32_t character : hidden) {
        const std::string mark = encodeUtf8(std::u32string(1, character));
        // The mark stands alone, doubled, after, before and inside the taken name, so trimming the
        // ends would not be enough to pass.
        for (const std::string& name : {mark, mark + mark, kTaken + mark, mark + kTaken, "关" + mark + "云长"}) {
            // The stream stays in hex until told otherwise, so it is set back before the byte
            // count is printed.
            EXPECT_EQ(send(msg::ReqModifyname{name}).failure(), FailType::SYSTEM_ERROR)
                << std::hex << "U+" << static_cast<unsigned>(character) << std::dec << " in " << name.size()
                << " bytes";
        }
    }
    EXPECT_EQ(user().name, "tester");
}

// The first name of a role is its account's, which the client chooses.
TEST_F(NamingServer, ARoleTakesOnlyWhatShowsOfItsAccountsName) {
    logIn(kTaken);
    const struct {
        const char* account;
        const char* name;
    } cases[] = {
        {"关云长\u200b", "关云长2"},
        {"\u202e张\u2028翼德\u3000", "张翼德"},
        {"\u0301a\ufeff<b>", "ab"},
    };
    // In the first case the cleaned name is already taken, so a 2 is added. In the last, the mark
    // without a letter, the hidden character and the angle brackets go, which leaves "ab".
    for (const auto& [account, name] : cases) {
        EXPECT_EQ(player(logIn(account).playerId).user.name, name) << account;
    }
    // When nothing of the account's name is left, the role is named by its player id.
    const Client& blank = logIn("\u200b\u200b");
    EXPECT_EQ(player(blank.playerId).user.name, blank.playerId);
}

}  // namespace
}  // namespace ms::server
