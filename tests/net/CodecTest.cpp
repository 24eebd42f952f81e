/*
 * Checks the binary message format in both directions: structs become a Message body, MsgPacker
 * puts length and identifier before it, and as or asWhole turns bytes back into structs. Expected
 * bytes are spelled out, so a change of layout shows up even when a round trip would still
 * succeed.
 */
#include <gmock/gmock.h>

#include "app/net/MsgPacker.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/System.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct Point {
    std::int16_t x = 0;
    float y = 0;
    MS_FIELDS(x, y)
};

struct EveryForm {
    bool flag = false;
    std::int64_t big = 0;
    double real = 0;
    std::string text;
    ShortText brief;
    Unsent<int> unsent;
    TerminatedText ended;
    std::vector<Point> points;
    std::array<std::uint8_t, 2> pair{};
    std::optional<int> last;
    MS_MESSAGE(PVP_FIGHT_INFO, flag, big, real, text, brief, unsent, ended, points, pair, last)
};

struct Counts {
    int first = 0;
    std::vector<std::uint16_t> list;
    std::uint16_t second = 7;
    MS_MESSAGE(GAS_INFO, first, list, second)
};

class Codec : public testing::Test {
protected:
    Codec() {
        setLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    // The sink holds a pointer to this fixture, so it is replaced before log is destroyed.
    ~Codec() override { setLogSink({}); }

    std::vector<std::string> log;
};

TEST_F(Codec, TheFixedFramesMatchByteForByte) {
    // The length 0002 counts the identifier 0064 but not its own two bytes.
    EXPECT_EQ(hex(MsgPacker::pack(msg::HeartBeat{})), "00020064");
    EXPECT_EQ(hex(MsgPacker::pack(msg::NoticeGateLogin{.roleId = "r1", .account = "acc"})),
              "001505DC00027231000000000000000000000003616363");
}

TEST_F(Codec, EveryFormHasItsLayoutAndComesBackInBothByteOrders) {
    // Text, lists and the fixed array carry a 16-bit count, brief an 8-bit one, and ended a
    // closing zero byte: 0006 for six UTF-8 bytes, 0161 for "a", 6200 for "b", 0002 before 0304.
    // The unsent 9 leaves no bytes, and last has no presence mark, so it can be absent just by the
    // body ending.
    const EveryForm sent{true, -2, 1.5, "三国", {"a"}, {9}, {"b"}, {{-1, 2}}, {3, 4}, 5};
    EXPECT_EQ(hex(Message(sent).body()),
              "01FFFFFFFFFFFFFFFE3FF80000000000000006E4B889E59BBD016162000001FFFF400000000002030400000005");
    EXPECT_EQ(hex(Message(Counts{1, {2}, 3}, ByteOrder::little).body()), "01000000010002000300");

    for (const ByteOrder order : {ByteOrder::big, ByteOrder::little}) {
        const EveryForm back = Message(sent, order).asWhole<EveryForm>().value();
        EXPECT_EQ(Message(back).body(), Message(sent).body());
        EXPECT_EQ(back.unsent.value, 0);
    }
    EXPECT_EQ(Message(EveryForm{}).asWhole<EveryForm>().value().last, std::nullopt);
}

TEST_F(Codec, AFrameThatEndsBetweenFieldsIsDeliveredAndOneCutInsideAFieldIsNot) {
    const std::string body = Message(Counts{1, {2, 3}, 4}).body();
    std::vector<std::size_t> delivered;
    for (std::size_t size = 0; size <= body.size(); ++size) {
        const Message message(Counts::kId, body.substr(0, size));
        if (message.as<Counts>()) delivered.push_back(size);
        EXPECT_EQ(message.asWhole<Counts>().has_value(), size == body.size());
    }
    // The 12 bytes are first (4), the count (2), two elements (2 each) and second (2). A cut after
    // 6 still yields an empty list, while 5 or 7 falls inside a value and yields nothing.
    EXPECT_THAT(delivered, ElementsAre(4, 6, 8, 10, 12));

    const Counts early = Message(Counts::kId, body.substr(0, 8)).as<Counts>().value();
    EXPECT_THAT(early.list, ElementsAre(2));
    EXPECT_EQ(early.second, 7);
    EXPECT_THAT(log, Contains("消息0602提前到达末尾"));
}

TEST_F(Codec, SurplusBytesAreLoggedAndAFrameWithoutAnIdentifierIsDropped) {
    // Unpacking expects the frame without its length, hence the substr(2).
    const auto message = MsgPacker::unpack(MsgPacker::pack(msg::ActionId{3}).substr(2) + "xyz");
    EXPECT_EQ(message.value().as<msg::ActionId>().value().actionId, 3);
    EXPECT_FALSE(message->as<msg::QueuePosition>());
    EXPECT_FALSE(MsgPacker::unpack("x"));
    EXPECT_THAT(log, ElementsAre("消息05E0有多余数据(3)", "解析消息ID错误"));
}

TEST_F(Codec, WhatTheFormatCannotCarryIsRefused) {
    EXPECT_THROW(Message(msg::Administor{std::string(65536, 'x')}), Error);
    EXPECT_THROW(Message(EveryForm{.brief = {std::string(256, 'x')}}), Error);
    EXPECT_THROW(Message(Counts{.list = std::vector<std::uint16_t>(65536)}), Error);
    // Here the body itself is legal, but 2 for the identifier, 2 for the text length and 65532
    // make 65536, one more than the frame length can hold.
    EXPECT_THROW(MsgPacker::pack(msg::Administor{std::string(65532, 'x')}), Error);
    EXPECT_EQ(MsgPacker::pack(msg::Administor{std::string(65531, 'x')}).size(), 65537u);
}

}  // namespace
}  // namespace ms
