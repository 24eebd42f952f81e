/*
 * Carries the bot's requests to the server and applies what comes back to the player's record.
 * Connecting and asking both poll the server and the stream in turn for a bounded number of
 * rounds, with the bot's clock as the server's time. Each frame that arrives goes through receive,
 * which updates the record before the caller sees the answer. logIn has to come first, because it
 * creates the stream that ask sends on.
 */
#include "bot/Link.h"

#include <chrono>
#include <thread>

#include "app/core/handlers/Handlers.h"
#include "app/net/MsgPacker.h"
#include "app/net/messages/Login.h"
#include "app/rules/Energy.h"
#include "drive/ServerProcess.h"
#include "engine/base/Log.h"
#include "engine/net/Tcp.h"

namespace ms::bot {
namespace {

// Over loopback an answer is there after one round; a request that is only answered when refused is taken as
// accepted once the server has been quiet for a few.
constexpr int kQuietRounds = 4;
// Bounds connecting as well as asking. Connecting pauses in each round, so it gives up after 80 ms
// at the earliest (400 times 200 microseconds).
constexpr int kMostRounds = 400;
constexpr auto kRoundPause = std::chrono::microseconds(200);

}  // namespace

Link::Link(ServerProcess& server, const ManualClock& clock, const Database& database)
    : server_(server), clock_(clock), database_(database), files_(defaultResourceDir(), {}) {}

Link::~Link() = default;

void Link::connect() {
    stream_ = std::make_unique<TcpStream>("127.0.0.1", server_.port());
    for (int round = 0; round < kMostRounds && stream_->state() == TcpStream::State::connecting; ++round) {
        server_.poll(clock_.now());
        stream_->poll();
        std::this_thread::sleep_for(kRoundPause);
    }
    if (stream_->state() != TcpStream::State::open) throw Error("cannot reach the server: {}", stream_->detail());
}

void Link::logIn(const std::string& account) {
    user_ = User{};
    connect();
    ask(msg::UserLogin{.account = account}, MsgID::SEND_SERVER_TABLE);
    // The wait can also end on silence or a refusal, which leaves no gateway message to find, so
    // presence is tested before the result code.
    const auto gateway = ask(msg::SelectServer{1, 1}, MsgID::GATEWAY_INFO).find<msg::GatewayInfo>();
    if (!gateway || gateway->ret != msg::GatewayInfo::kSuccess) throw Error("the server did not hand {} over", account);
    // The logic server is the same one; the game opens a new connection all the same.
    connect();
    ask(msg::NoticeGateLogin{.roleId = gateway->roleId, .sessionID = gateway->sessionID, .account = account},
        MsgID::SEND_MAIL_COUNTS);
}

Answer Link::ask(const Message& request, std::optional<MsgID> until) {
    stream_->send(MsgPacker::pack(request));
    Answer answer;
    int quiet = 0;
    // Only quiet rounds in a row count: three silent ones followed by a frame start again from
    // zero.
    for (int round = 0; round < kMostRounds && quiet < kQuietRounds; ++round) {
        stream_->poll();
        server_.poll(clock_.now());
        const std::size_t before = answer.messages.size();
        if (receive(answer, request.id()))
            quiet = 0;
        else
            ++quiet;
        // An acknowledgement ends the wait even if `until` has not come.
        if (answer.ack) break;
        for (std::size_t i = before; i < answer.messages.size(); ++i)
            if (until && answer.messages[i].id() == *until) return answer;
        if (quiet > 0) std::this_thread::sleep_for(kRoundPause);
    }
    if (stream_->state() != TcpStream::State::open) throw Error("the server closed the link: {}", stream_->detail());
    return answer;
}

bool Link::receive(Answer& answer, MsgID request) {
    // Polled again because the server has just had its turn, so its reply can be read in the same
    // round.
    stream_->poll();
    bool any = false;
    while (const auto frame = stream_->nextFrame()) {
        const std::optional<Message> message = MsgPacker::unpack(*frame);
        if (!message) throw Error("the server sent a frame that does not read");
        any = true;
        // Every message updates the record, including pushes that have nothing to do with the
        // request.
        applyPush({user_, database_, files_, random_, clock_.now()}, *message);
        if (const auto result = message->as<msg::OperateResult>(); result && result->wMsgID == request)
            answer.ack = result;
        answer.messages.push_back(*message);
    }
    return any;
}

const User& Link::user() {
    // The caller gets the live record, so a later ask can change what the reference shows.
    PublicMethod::regenerateEnergy(user_, database_, clock_.now());
    return user_;
}

}  // namespace ms::bot
