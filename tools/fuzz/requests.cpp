// Sends any requests to the server, from a stranger and from a well-off player, and checks what must always hold.
// Every feature's handlers are reached without a change here.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/StageRows.h"
#include "app/net/MsgPacker.h"
#include "app/net/messages/Login.h"
#include "engine/base/Clock.h"
#include "server/Gate.h"

namespace ms::server {
namespace {

constexpr int kMostFields = 12;
constexpr double kStartTime = 1'780'000'000;

// Prints the offending message before aborting, since the fuzzer's raw input does not show which
// request broke the rule.
void check(bool holds, const char* rule, const Message& message) {
    if (holds) return;
    fmt::print(stderr, "broken: {}, by message {} with the body {}\n", rule, numberOf(message.id()),
               hex(message.body()));
    std::abort();
}

bool holdsNoDebt(const User& user) {
    const auto isOverdrawn = [](const MaterialStack& stack) { return stack.materialNum < 0; };
    return user.money >= 0 && user.diamond >= 0 && user.energy.count >= 0 &&
           std::none_of(user.material.begin(), user.material.end(), isOverdrawn);
}

// One game serves all inputs. The constructor sets up a rich player and keeps a snapshot of him
// and of the shared state, and run() puts both back before it sends anything.
class Target {
public:
    Target() {
        for (const auto& [id, handler] : game_.hooks().handlers) {
            handled_.push_back(id);
        }
        // Must come before wealth(), which puts this id among the texts that requests may name.
        playerId_ = game_.createRole("fuzzer", 1, "fuzzer");
        const Game::Outcome entered = game_.enter(playerId_, wealth());
        // A setup command that fails stops the fuzzer here, rather than leaving it to run with a
        // poorer player.
        if (entered.refusal) throw *entered.refusal;
        start_ = game_.world().players().at(playerId_);
        startShared_ = game_.world().shared();
    }

    void run(FuzzedDataProvider& input) {
        // Player, shared state, random numbers and clock all go back to the start, so that a
        // failing input does not depend on the ones before it.
        game_.world().commit({start_}, startShared_);
        game_.world().random() = Random();
        clock_ = ManualClock(kStartTime);
        // One value in sixteen sends the input to the gate as a stranger; the others play as the
        // player who has entered.
        if (input.ConsumeIntegralInRange(0, 15) == 0) return knock(input);

        game_.world().setOnline(playerId_, true);
        while (input.remaining_bytes() > 0) {
            // About one request in sixteen comes after a jump of the clock, so that handlers also
            // meet state that has grown old.
            if (input.ConsumeIntegralInRange(0, 15) == 0) clock_.advance(input.ConsumeIntegralInRange(0, 200'000));
            request(Message(pick(input, handled_), body(input)));
        }
    }

private:
    template <class List>
    static const typename List::value_type& pick(FuzzedDataProvider& input, const List& list) {
        // The list must not be empty, or size() - 1 would wrap round.
        return list[input.ConsumeIntegralInRange<std::size_t>(0, list.size() - 1)];
    }

    /// Gives the player a bit of everything, and notes the ids and codes that requests are likely to name.
    std::vector<std::string> wealth() {
        std::vector<std::string> commands{"skip-tutorial", "unlock-all",        "level 40",          "clear 40",
                                          "vip 5",         "grant gold 500000", "grant diamond 9000"};
        const auto stock = [&](const auto& table, int step, const char* count) {
            int position = 0;
            for (const auto& row : table) {
                // Tests the old position, so the first row is always taken: a step of 12 takes
                // rows 0, 12, 24 and so on. Each row taken is both granted and noted for the
                // requests.
                if (position++ % step != 0) continue;
                commands.push_back(fmt::format("grant {} {}", row.code, count));
                numbers_.push_back(row.id);
                texts_.push_back(row.code);
            }
        };
        stock(database_.guns, 12, "");
        stock(database_.equip, 12, "2");
        stock(database_.material, 4, "60");
        // Stages are only noted, not granted.
        for (const db::Stage& stage : database_.taskInfo) {
            numbers_.push_back(stage.id);
        }
        texts_.insert(texts_.end(), {playerId_, game_.world().players().rbegin()->first, User().currBase});
        return commands;
    }

    /// Random bytes seldom make a whole message, so most bodies are made of likely fields.
    std::string body(FuzzedDataProvider& input) const {
        FieldWriter writer(ByteOrder::big);
        // May draw zero, which makes an empty body.
        for (int left = input.ConsumeIntegralInRange(0, kMostFields); left > 0; --left) {
            // Mixes small numbers with -1 among them, known ids, arbitrary integers, known codes
            // and random strings, so that a body often gets past decoding and reaches the
            // handler's own checks. A draw of 6 falls to the default.
            switch (input.ConsumeIntegralInRange(0, 6)) {
                case 0: writer(input.ConsumeIntegralInRange(-1, 12)); break;
                case 1: writer(pick(input, numbers_)); break;
                case 2: writer(input.ConsumeIntegral<int>()); break;
                case 3: writer(input.ConsumeIntegralInRange<std::uint16_t>(0, 6)); break;
                case 4: writer(pick(input, texts_)); break;
                case 5: writer(input.ConsumeRandomLengthString(40)); break;
                default: writer(input.ConsumeIntegral<std::uint8_t>());
            }
        }
        return writer.take();
    }

    void request(const Message& message) {
        // Looks the player up anew at each call, so that the checks see the record as it stands
        // after the request and hold no reference from before it.
        const auto user = [this]() -> const User& { return game_.world().players().at(playerId_).user; };
        game_.run(playerId_, [](Request&) {});  // Time passes first, whatever becomes of the request.
        // A copy, not a reference, and taken after time has passed: otherwise a change that time
        // brought would look like the work of a refused request.
        const User before = user();
        const Game::Outcome outcome = game_.handle(playerId_, message);
        // Compares only after a refusal; a request that was accepted may change the player freely,
        // within the balance rule below.
        check(!outcome.refusal || user() == before, "a refusal changes nothing", message);
        check(holdsNoDebt(user()), "no balance is negative", message);
    }

    /// Before the gate.
    void knock(FuzzedDataProvider& input) {
        // MsgID{} is the id with the value zero.
        constexpr std::array kIds{MsgID::USER_LOGIN, MsgID::NOTICE_GATE_LOGIN, MsgID::ADMINISTOR, MsgID{}};
        Client& client = gate_.open("127.0.0.1", 1);
        while (input.remaining_bytes() > 0) {
            const Message message(pick(input, kIds), body(input));
            gate_.receive(client, message);
            check(client.playerId.empty(), "nobody enters without a key", message);
        }
        // The gate outlives the input, so a client left open would stay there for the following
        // ones.
        gate_.close(client);
    }

    // Declared in the order of need: the game is built on the database and the clock, and the gate
    // on the game. run() assigns to clock_ in place, so both go on with the same clock object.
    Database database_ = Database::load(Files(defaultResourceDir(), {}));
    ManualClock clock_{kStartTime};
    Game game_{{}, database_, clock_, 1, true};
    Gate gate_{game_, clock_};
    std::vector<MsgID> handled_;
    std::vector<int> numbers_;
    std::vector<std::string> texts_;
    std::string playerId_;
    Player start_;
    States startShared_;
};

}  // namespace
}  // namespace ms::server

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ms::setLogSink([](std::string_view) {});
    static ms::server::Target target;
    FuzzedDataProvider input(data, size);
    target.run(input);
    return 0;
}
