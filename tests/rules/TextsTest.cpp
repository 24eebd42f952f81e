/*
 * Checks the rules that build or take apart strings: notice texts, account ids and avatar
 * addresses. The tests are independent, and each compares literal input with the expected text.
 */
#include <gtest/gtest.h>

#include "app/rules/Accounts.h"
#include "app/rules/NoticeText.h"
#include "engine/base/Files.h"

namespace ms {
namespace {

using namespace PublicMethod;

TEST(Texts, NoticeFormatTakesItsParametersInOrder) {
    // A value is put in as it is, so the %s inside the first one is not filled again. A %s without
    // a parameter left keeps only its percent sign, and a lone one at the end is dropped.
    const NoticeParams params{{"param1", "甲%s"}, {"param2", "乙"}};
    const std::pair<const char*, const char*> cases[] = {{"%s招募了%s!", "甲%s招募了乙!"},
                                                         {"50%的%", "50%的"},
                                                         {"%s%s%s。", "甲%s乙%。"},
                                                         {"%%s", "%%s"},
                                                         {"%s%s%ss", "甲%s乙%s"}};
    for (const auto& [format, text] : cases) EXPECT_EQ(replaceWords(format, params), text);
}

TEST(Texts, SocialAccountsAreKnownByTheirPrefix) {
    const std::pair<const char*, bool> cases[] = {{"QQ:1234", true},  {"WECHAT:ab", true}, {"qq:1234", false},
                                                  {"WECHAT1", false}, {"Q", false},        {"", false}};
    for (const auto& [id, social] : cases) EXPECT_EQ(friendsType(id), social) << id;
}

TEST(Texts, PaymentAccountDropsTheRoleSuffix) {
    User user;
    user.userID = "1234567890";
    EXPECT_EQ(getAccountID(user), "123456");
    // The suffix is four characters long, so an id of just four leaves nothing.
    user.userID = "1234";
    EXPECT_EQ(getAccountID(user), "");
    EXPECT_EQ(removeSeparator("QQ:12:34", ':'), "QQ1234");
}

TEST(Texts, AvatarIsFetchedFromTheWebIntoItsAccountsFolder) {
    const auto source = avatarSource("QQ:42", "http://host/app/key/pic/").value();
    EXPECT_EQ(source.url, "http://host/app/key/pic/100");
    EXPECT_EQ(source.cacheFile, "head/QQ42/pic.jpg");
    // The last segment is replaced, not appended to, so a finished address stays the same.
    EXPECT_EQ(avatarSource("QQ:42", source.url)->url, source.url);

    EXPECT_FALSE(avatarSource("QQ:42", "file:///etc/a/b/passwd"));
    // Slashes and dots in the id must not add folders: the path keeps three parts.
    const Path hostile = avatarSource("QQ:/../../x", "https://host/a/b/../").value().cacheFile;
    EXPECT_TRUE(isConfinedPath(hostile.string()));
    EXPECT_EQ(std::distance(hostile.begin(), hostile.end()), 3);
}

}  // namespace
}  // namespace ms
