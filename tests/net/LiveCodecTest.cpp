/*
 * Checks the formats of a live match: datagrams between peers, frames that a relay forwards to the
 * opponent, and rendezvous records. Each is compared with exact bytes or fed damaged input, which
 * has to give an empty result instead of a partly read message.
 */
#include <gmock/gmock.h>

#include "app/net/messages/LiveMatch.h"
#include "app/net/pvpNet/PvpMsgPacker.h"
#include "app/net/pvpNet/Rendezvous.h"
#include "engine/base/Log.h"

namespace ms {
namespace {

class LiveCodec : public testing::Test {
protected:
    LiveCodec() {
        setLogSink([](std::string_view) {});
    }
    ~LiveCodec() override { setLogSink({}); }

    // Takes int values because bytes above 0x7F would be narrowing errors in a list of signed
    // char, and builds a string that may contain zeros.
    static std::string bytes(std::initializer_list<int> values) {
        std::string out;
        for (const int value : values) out += static_cast<char>(value);
        return out;
    }
};

TEST_F(LiveCodec, APeerDatagramIsTheLittleEndianIdentifierAndBodyWithoutALength) {
    // The identifier 0x9C48 goes out low byte first as 48 9C. No length is needed, since a
    // datagram keeps its own boundaries.
    EXPECT_EQ(UDTMsgPacker::pack(Message(msg::PvpPlayerstartReq{}, ByteOrder::little)), bytes({0x48, 0x9C}));
    EXPECT_EQ(UDTMsgPacker::pack(Message(msg::PvpPlayerstartRes{2}, ByteOrder::little)),
              bytes({0x49, 0x9C, 2, 0, 0, 0}));

    const auto bare = UDTMsgPacker::unpack(bytes({0x48, 0x9C}));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->is<msg::PvpPlayerstartReq>());
    EXPECT_FALSE(UDTMsgPacker::unpack(bytes({0x48})));

    const auto answer = UDTMsgPacker::unpack(bytes({0x49, 0x9C, 2, 0, 0, 0}));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->as<msg::PvpPlayerstartRes>()->start, 2);
}

TEST_F(LiveCodec, AForwardingFrameCarriesAWholeFrameForTheOpponentAfterItsOwnBody) {
    const std::string frame =
        PvpMsgPacker::transpondPack(msg::RepeatData{0x01020304}, Message(msg::PvpPlayerstartReq{}));
    // The outer length 10 covers identifier (2), room hash (4) and the inner frame (4). The inner
    // frame has its own length 2, and everything is big-endian, unlike the datagrams above.
    EXPECT_EQ(frame, bytes({0, 10, 0x62, 0x0A, 1, 2, 3, 4, 0, 2, 0x9C, 0x48}));

    // What the relay reads of it, and what an ordinary decoder reads.
    const Message received = *PvpMsgPacker::unpack(std::string_view(frame).substr(2));
    const auto forwarded = PvpMsgPacker::split<msg::RepeatData>(received);
    ASSERT_TRUE(forwarded);
    EXPECT_EQ(forwarded->outer.as<msg::RepeatData>()->roomHashId, 0x01020304u);
    EXPECT_TRUE(forwarded->inner.is<msg::PvpPlayerstartReq>());
    // An ordinary decoder reads the room hash and leaves the inner frame as surplus bytes.
    EXPECT_EQ(received.as<msg::RepeatData>()->roomHashId, 0x01020304u);
}

TEST_F(LiveCodec, AForwardingFrameWhoseInnerFrameIsNotWholeIsRefused) {
    const auto split = [](std::string inner) {
        return PvpMsgPacker::split<msg::RepeatData>(Message(MsgID::REPEAT_DATA, std::string(4, '\1') + inner));
    };
    EXPECT_TRUE(split(bytes({0, 2, 0x9C, 0x48})));
    // In order: no inner frame, a length of 3 with two bytes behind it, a byte too many, a length
    // too small for an identifier, and half a length field.
    for (const std::string& inner :
         {bytes({}), bytes({0, 3, 0x9C, 0x48}), bytes({0, 2, 0x9C, 0x48, 0}), bytes({0, 1, 0x9C}), bytes({0})}) {
        EXPECT_FALSE(split(inner)) << testing::PrintToString(inner);
    }
    EXPECT_FALSE(PvpMsgPacker::split<msg::RepeatData>(Message(msg::FightendApply{1})));
}

TEST_F(LiveCodec, RendezvousRecordsAreTakenOnlyWholeAndOfTheirOwnKind) {
    const std::string login = rendezvous::encode(rendezvous::Login{{1, 2, 3}});
    EXPECT_EQ(rendezvous::decode<rendezvous::Login>(login)->id, (HashId{1, 2, 3}));
    // The bytes are whole, but a record of another kind must not be decoded from them.
    EXPECT_FALSE(rendezvous::decode<rendezvous::Hello>(login));
    EXPECT_FALSE(rendezvous::decode<rendezvous::Login>(login.substr(0, login.size() - 1)));
    EXPECT_FALSE(rendezvous::decode<rendezvous::Login>(login + "x"));
    EXPECT_FALSE(rendezvous::decode<rendezvous::Login>(""));
}

}  // namespace
}  // namespace ms
