// Applies damaged and made-up pushes to the client's record. None may crash, throw, or take long.

#include <fuzzer/FuzzedDataProvider.h>

#include "app/core/handlers/Handlers.h"
#include "server/Bots.h"
#include "server/StatePushes.h"

namespace ms {
namespace {

class Target {
public:
    Target() {
        start_ = server::makeBots(database_).back();
        server::pushWholeState(sound_, start_, database_);
    }

    void run(FuzzedDataProvider& input) {
        // Each input starts from its own copy of the bot's record; within one input the pushes
        // pile up on that copy, so a later one meets what earlier ones left.
        User user = start_;
        Random random;
        while (input.remaining_bytes() > 0) {
            applyPush({user, database_, files_, random}, input.ConsumeBool() ? damaged(input) : madeUp(input));
        }
    }

private:
    Message damaged(FuzzedDataProvider& input) const {
        // Needs at least one recorded push: with none, size() - 1 would wrap round to a huge
        // index.
        const Message& sound = sound_[input.ConsumeIntegralInRange<std::size_t>(0, sound_.size() - 1)];
        std::string body = sound.body();
        const std::string patch = input.ConsumeRandomLengthString(12);
        // Overwrites in place and grows the body only past its end: "XY" put into "abcdef" at 4
        // gives "abcdXY", at 5 "abcdeXY" and at 6 "abcdefXY". The offset may equal the size, which
        // replace() allows.
        body.replace(input.ConsumeIntegralInRange<std::size_t>(0, body.size()), patch.size(), patch);
        return Message(sound.id(), body);
    }

    static Message madeUp(FuzzedDataProvider& input) {
        // Takes any number between the two ids, both included, whether or not a message has it.
        const int id =
            input.ConsumeIntegralInRange(numberOf(MsgID::NOTICE_GATE_LOGIN), numberOf(MsgID::RESET_WARS_RESP_MESSAGE));
        return Message(static_cast<MsgID>(id), input.ConsumeRandomLengthString());
    }

    // The order of these members matters: files_ needs the directory's path, and database_ is
    // loaded through files_.
    TemporaryDir localFiles_;
    Files files_{defaultResourceDir(), localFiles_.path()};
    Database database_ = Database::load(files_);
    User start_;
    std::vector<Message> sound_;
};

}  // namespace
}  // namespace ms

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ms::setLogSink([](std::string_view) {});
    static ms::Target target;
    FuzzedDataProvider input(data, size);
    target.run(input);
    return 0;
}
