// Feeds any bytes, split anywhere, through the framing and the decoders of every field form.

#include <cstdint>
#include <cstdlib>

#include "app/net/MsgPacker.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/PossessionState.h"
#include "app/net/messages/System.h"
#include "engine/base/Log.h"
#include "engine/net/FrameSplitter.h"

namespace ms {
namespace {

// Borrows the id of PVP_FIGHT_INFO to bring floating-point numbers, two special string forms, a
// list of Unsent elements and an optional last field to the decoders, whatever the real records
// use.
struct RareForms {
    float single = 0;
    double real = 0;
    ShortText brief;
    TerminatedText ended;
    std::vector<Unsent<int>> weightless;
    std::optional<std::int64_t> last;
    MS_MESSAGE(PVP_FIGHT_INFO, single, real, brief, ended, weightless, last)
};

/// What has been decoded once must come through another round unchanged.
template <class M>
void decode(const std::string& body, ByteOrder order) {
    const std::optional<M> record = Message(M::kId, body, order).template as<M>();
    if (!record) return;
    const Message again(*record, order);
    // The two encodings are compared with each other, not with the input, which need not be
    // written as the encoder would write it. If the encoded form does not decode whole, value()
    // throws and nothing catches it, so that ends the run as well.
    if (Message(again.asWhole<M>().value(), order).body() != again.body()) std::abort();
}

template <class... Messages>
void decodeAsOneOf(const Message& message) {
    constexpr std::array decoders{&decode<Messages>...};
    const int number = numberOf(message.id());
    // The frame's id serves only as a selector, since decode() puts in the id of its own record.
    // With ten decoders, id 27 gives 13 % 10 = 3, the fourth one, in little-endian order; id 26
    // gives the same one in big-endian.
    decoders[number / 2 % decoders.size()](message.body(), number % 2 ? ByteOrder::little : ByteOrder::big);
}

std::vector<std::string> framesOf(std::string_view stream, std::size_t pieceSize) {
    FrameSplitter splitter;
    std::vector<std::string> frames;
    // An empty stream skips the loop, so the piece size of 0 that fuzz() then passes does no harm.
    for (std::size_t start = 0; start < stream.size(); start += pieceSize) {
        splitter.append(stream.substr(start, pieceSize));
        // Drains all whole frames before the next piece, as one piece may complete several.
        while (auto frame = splitter.next()) {
            frames.push_back(std::move(*frame));
        }
    }
    return frames;
}

void fuzz(std::string_view stream) {
    std::vector<std::string> frames = framesOf(stream, stream.size());
    // Where the stream is cut must not matter. The pieces are 1 to 7 bytes long: a stream of 20
    // bytes gives 20 % 7 + 1 = 7.
    if (frames != framesOf(stream, stream.size() % 7 + 1)) std::abort();

    frames.emplace_back(stream);  // as a datagram
    for (const std::string& frame : frames) {
        const std::optional<Message> message = MsgPacker::unpack(frame);
        if (!message) continue;
        decodeAsOneOf<RareForms, msg::SendServerTable, msg::GatewayInfo, msg::OperateResult, msg::PlayerInfo,
                      msg::ChapterInfo, msg::HeroInfo, msg::MotherInfo, msg::EquipWear, msg::SendMailInfo>(*message);
    }
}

}  // namespace
}  // namespace ms

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ms::setLogSink([](std::string_view) {});
    ms::fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
