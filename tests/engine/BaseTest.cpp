/*
 * Checks the base helpers at their edges: awkward text and numbers, and which folders Files writes
 * to and reads from first.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace ms {
namespace {

TEST(Text, InvalidBytesBecomeReplacementMarks) {
    EXPECT_EQ(decodeUtf8("a关\xF0\x9F\x98\x80"), U"a关\U0001F600");
    // Two bytes of a character of three: each one gets a mark of its own.
    EXPECT_EQ(decodeUtf8("\xE5\x85"), U"\uFFFD\uFFFD");
    // An overlong form of U+0000 and, below, a lone surrogate; UTF-8 forbids both.
    EXPECT_FALSE(isValidUtf8("\xC0\x80"));
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));
    EXPECT_EQ(firstCharacters("关羽a张飞", 3), "关羽a");
}

TEST(Text, NumbersLoseTheirBinaryNoise) {
    EXPECT_EQ(numberText(0.07 * 100), "7");
    // In binary the product comes out slightly above 110.
    EXPECT_EQ(roundTo14Digits(100 * 1.1), 110);
    EXPECT_FALSE(parseNumber("12x"));
    EXPECT_FALSE(parseNumber("nan"));
}

TEST(Files, OutsideNamesStayInsideTheWritableFolder) {
    const TemporaryDir dir;
    const Files files(dir.path() / "res", dir.path() / "data");
    EXPECT_FALSE(files.writeLocal("../escape", "x"));
    for (const std::string& id : {std::string("../.."), std::string("/etc"), std::string(), std::string(999, '/')}) {
        const std::string name = safePathComponent(id) + "/setting.txt";
        ASSERT_TRUE(files.writeLocal(name, id));
        EXPECT_EQ(files.readLocal(name), id);
    }
}

TEST(Files, EarlierSearchPathsWin) {
    const TemporaryDir dir;
    Files files(dir.path() / "res", dir.path());
    // Both files answer to the name a, so only the order of the folders decides.
    ASSERT_TRUE(files.writeLocal("res/a", "installed") && files.writeLocal("update/a", "updated"));
    EXPECT_EQ(files.read("a"), "installed");
    files.prependSearchPath(dir.path() / "update");
    EXPECT_EQ(files.read("a"), "updated");
}

}  // namespace
}  // namespace ms
