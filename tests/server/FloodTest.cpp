// One connection that floods the server over a real socket, and another player who must still get through.

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>

#include <filesystem>

#include "app/net/MsgPacker.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/Login.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/System.h"
#include "engine/base/Clock.h"
#include "engine/base/Date.h"
#include "engine/base/Log.h"
#include "engine/net/Tcp.h"
#include "server/Gate.h"
#include "server/Server.h"
#include "support/Content.h"

namespace ms::server {
namespace {

/// A rank list answers a four-byte request with some two kilobytes.
constexpr int kFloodRequests = 16'384;

class Link {
public:
    /// The listening socket completes the connection before the server accepts it.
    explicit Link(std::uint16_t port) : stream_("127.0.0.1", port) {
        for (int tries = 0; tries < 10'000 && stream_.state() == TcpStream::State::connecting; ++tries) stream_.poll();
    }

    void send(const Message& message) { stream_.send(MsgPacker::pack(message)); }
    void sendBytes(const std::string& bytes) { stream_.send(bytes); }

    /// What has arrived since the last time.
    std::vector<Message> take() {
        stream_.poll();
        std::vector<Message> messages;
        while (const auto frame = stream_.nextFrame()) messages.push_back(*MsgPacker::unpack(*frame));
        return messages;
    }

    TcpStream::State state() const { return stream_.state(); }

private:
    TcpStream stream_;
};

/// Once ticking, every reading is a second after the last, so that each request seems to take a second.
class WorkClock final : public Clock {
public:
    double now() const override { return ticking ? ++seconds_ : seconds_; }
    bool ticking = false;

private:
    mutable double seconds_ = 0;
};

class Flood : public testing::Test {
protected:
    /// Polls the server, and lets `beside` read, until `link` is sent an `M`; counts the polls.
    template <MessageRecord M>
    M await(
        Link& link, int& polls, const std::function<void()>& beside = [] {}) {
        for (int tries = 0; tries < 100'000; ++tries) {
            server.poll();
            ++polls;
            beside();
            for (const Message& message : link.take()) {
                if (auto wanted = message.asWhole<M>()) return *wanted;
            }
        }
        throw Error("no message {} came", numberOf(M::kId));
    }

    /// The whole login road, as the client walks it.
    std::unique_ptr<Link> logIn(
        const std::string& account, int& polls, const std::function<void()>& beside = [] {}) {
        Link lobby(server.port());
        lobby.send(msg::UserLogin{.account = account});
        await<msg::SendServerTable>(lobby, polls, beside);
        lobby.send(msg::SelectServer{1, 1});
        const auto gateway = await<msg::GatewayInfo>(lobby, polls, beside);

        auto link = std::make_unique<Link>(server.port());
        link->send(msg::NoticeGateLogin{.roleId = gateway.roleId, .sessionID = gateway.sessionID});
        EXPECT_TRUE(await<msg::OperateResult>(*link, polls, beside).succeeded());
        return link;
    }

    static std::string flood(int requests = kFloodRequests) {
        std::string frames;
        for (int i = 0; i < requests; ++i) frames += MsgPacker::pack(msg::ReqRankInfoMessage{});
        return frames;
    }

    static int countRanks(Link& link) {
        return static_cast<int>(std::ranges::count_if(link.take(), &Message::is<msg::RankInfoRespMessage>));
    }

    ManualClock clock{static_cast<double>(Date{2026, 6, 10, 12}.toSeconds())};
    WorkClock work;
    Server server{{.port = 0, .admin = true, .rendezvousPort = 0, .workClock = &work}, testDatabase(), clock};
};

TEST_F(Flood, TheLinksAreServedInTurnSoThatAnotherPlayerGetsThroughWhileOneFloods) {
    int polls = 0;
    const auto flooder = logIn("flooder", polls);
    flooder->sendBytes(flood());
    int answered = 0;
    const auto readFlood = [&] {
        answered += static_cast<int>(std::ranges::count_if(flooder->take(), &Message::is<msg::RankInfoRespMessage>));
    };

    polls = 0;
    const auto other = logIn("other", polls, readFlood);
    other->send(msg::ReqRankInfoMessage{});
    await<msg::RankInfoRespMessage>(*other, polls, readFlood);
    EXPECT_LT(answered, kFloodRequests / 4) << "the flood is still going on after " << polls << " polls";

    // The flooder loses nothing: it is served at its turns, as long as it reads.
    while (answered < kFloodRequests && flooder->state() == TcpStream::State::open) {
        server.poll();
        readFlood();
    }
    EXPECT_EQ(answered, kFloodRequests);
}

TEST_F(Flood, ALinkWhoseRequestsTakeLongIsServedNoMoreThanAnotherPlayer) {
    work.ticking = true;
    int polls = 0;
    const auto flooder = logIn("flooder", polls);
    flooder->sendBytes(flood(1'000));
    int answered = 0;
    const auto readFlood = [&] { answered += countRanks(*flooder); };

    const auto other = logIn("other", polls, readFlood);
    other->send(msg::ReqRankInfoMessage{});
    await<msg::RankInfoRespMessage>(*other, polls, readFlood);
    // The other player's road took four requests; sixteen a turn would have given the flooder far more.
    EXPECT_LE(answered, 6) << "answers to the flooder while the other player made his way in";
}

TEST_F(Flood, WhatALinkSentBeforeItHungUpIsServedAtItsTurns) {
    work.ticking = true;
    int polls = 0;
    auto leaving = logIn("leaving", polls);
    for (const int gold : {1, 2, 777}) leaving->send(msg::Administor{fmt::format("set gold {}", gold)});
    leaving.reset();
    // Each request seems to take a second, which the link pays for with some five hundred turns.
    for (int turn = 0; turn < 10'000; ++turn) server.poll();

    const auto back = logIn("leaving", polls);
    back->send(msg::Administor{"grant gold 1"});
    EXPECT_EQ(await<msg::PlayerInfo>(*back, polls).dwMoney, 778);
}

TEST_F(Flood, ALinkThatDoesNotReadItsAnswersIsDropped) {
    int polls = 0;
    const auto flooder = logIn("flooder", polls);
    flooder->sendBytes(flood());
    // Until the socket's buffers are full and the answers wait in the server.
    for (int turn = 0; turn < 2'000; ++turn) server.poll();

    clock.advance(60);
    server.poll();
    for (int reads = 0; reads < 100'000 && flooder->state() == TcpStream::State::open; ++reads) flooder->take();
    EXPECT_EQ(flooder->state(), TcpStream::State::lost);
}

TEST_F(Flood, BadRequestsAreAnsweredWithoutFillingTheLogAndAFrameWithoutAMessageEndsTheLink) {
    int lines = 0;
    setLogSink([&](std::string_view) { ++lines; });
    int polls = 0;
    const auto flooder = logIn("flooder", polls);
    std::string frames;
    for (int i = 0; i < 1'000; ++i) frames += MsgPacker::pack(Message(MsgID::OPERATE_RESULT, ""));
    flooder->sendBytes(frames);
    int refused = 0;
    for (int turn = 0; turn < 10'000 && refused < 1'000; ++turn) {
        server.poll();
        refused += static_cast<int>(std::ranges::count_if(flooder->take(), &Message::is<msg::OperateResult>));
    }
    EXPECT_EQ(refused, 1'000);
    EXPECT_LE(lines, 20);

    flooder->sendBytes(std::string(2, '\0'));
    for (int turn = 0; turn < 100 && flooder->state() == TcpStream::State::open; ++turn) server.poll(), flooder->take();
    setLogSink({});
    EXPECT_EQ(flooder->state(), TcpStream::State::lost);
}

/// Holds the process to a few descriptors more than it has open, as a small limit on a shared machine would.
class DescriptorLimit {
public:
    explicit DescriptorLimit(int more) {
        getrlimit(RLIMIT_NOFILE, &saved_);
        const auto open = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
        rlimit lower = saved_;
        lower.rlim_cur = static_cast<rlim_t>(open + more);
        setrlimit(RLIMIT_NOFILE, &lower);
    }
    ~DescriptorLimit() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

/// A connection that never says a word, on one descriptor.
class Silent {
public:
    explicit Silent(std::uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (socket_ < 0 || ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw Error("cannot connect");
        }
    }
    Silent(const Silent&) = delete;
    ~Silent() { ::close(socket_); }

private:
    int socket_;
};

TEST_F(Flood, SilentConnectionsBeyondTheDescriptorsLeaveRoomForANewPlayer) {
    constexpr int kSilent = 300;
    // Room for the silent ones' own ends, the server's ends of as many as it keeps outside, and the newcomer.
    const DescriptorLimit limit(kSilent + Gate::kMostOutside + 16);
    std::vector<std::unique_ptr<Silent>> silent;
    try {
        for (int i = 0; i < kSilent; ++i) {
            silent.push_back(std::make_unique<Silent>(server.port()));
            server.poll();
        }
    } catch (const Error&) {
        // The descriptors ran out: it is the newcomer who must still get in.
    }
    EXPECT_EQ(silent.size(), kSilent) << "the server let go of no descriptor";
    int polls = 0;
    EXPECT_NO_THROW(logIn("newcomer", polls));
}

// A crowd that comes to the door all at once, around a newcomer and while he walks the login road.
TEST_F(Flood, ANewcomerInACrowdAtTheDoorIsHeardBeforeItCanPushHimOut) {
    constexpr int kCrowd = Gate::kMostOutside + 200;
    std::vector<std::unique_ptr<Silent>> crowd;
    const auto arrive = [&] {
        for (int i = 0; i < kCrowd; ++i) crowd.push_back(std::make_unique<Silent>(server.port()));
    };
    arrive();
    Link lobby(server.port());
    lobby.send(msg::UserLogin{.account = "newcomer"});
    arrive();
    int polls = 0;
    EXPECT_NO_THROW(await<msg::SendServerTable>(lobby, polls));
    crowd.clear();
    arrive();
    lobby.send(msg::SelectServer{1, 1});
    arrive();
    EXPECT_NO_THROW(await<msg::GatewayInfo>(lobby, polls));
}

std::ptrdiff_t openDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

/// Takes every descriptor left, and gives them back one at a time.
class Spares {
public:
    Spares() {
        for (int file; (file = ::open("/dev/null", O_RDONLY)) >= 0;) files_.push_back(file);
    }
    Spares(const Spares&) = delete;
    ~Spares() {
        for (const int file : files_) ::close(file);
    }
    void giveBack(std::ptrdiff_t count) {
        for (; count > 0 && !files_.empty(); --count) {
            ::close(files_.back());
            files_.pop_back();
        }
    }

private:
    std::vector<int> files_;
};

TEST_F(Flood, PlayersWhoFellSilentAfterTheGateMakeRoomForANewPlayerWhenDescriptorsRunOut) {
    constexpr int kSilent = 8;
    const DescriptorLimit limit(4 * kSilent + 32);
    int polls = 0;
    std::vector<std::unique_ptr<Link>> silent;
    for (int i = 0; i < kSilent; ++i) silent.push_back(logIn(fmt::format("silent{}", i), polls));
    const auto talking = logIn("talking", polls);
    clock.advance(1);
    talking->send(msg::ReqRankInfoMessage{});
    await<msg::RankInfoRespMessage>(*talking, polls);

    // Now neither side has a descriptor to spare: the newcomer's end gets its own, the server's end must make one.
    const std::ptrdiff_t before = openDescriptors();
    const std::ptrdiff_t ofALink = (std::make_unique<Link>(server.port()), openDescriptors() - before);
    Spares spares;
    spares.giveBack(ofALink);
    Link lobby(server.port());
    lobby.send(msg::UserLogin{.account = "newcomer"});
    await<msg::SendServerTable>(lobby, polls);
    lobby.send(msg::SelectServer{1, 1});
    const auto gateway = await<msg::GatewayInfo>(lobby, polls);
    spares.giveBack(ofALink);
    Link gate(server.port());
    gate.send(msg::NoticeGateLogin{.roleId = gateway.roleId, .sessionID = gateway.sessionID});
    EXPECT_TRUE(await<msg::OperateResult>(gate, polls).succeeded());

    talking->send(msg::ReqRankInfoMessage{});
    EXPECT_NO_THROW(await<msg::RankInfoRespMessage>(*talking, polls)) << "the player who talked last stays";
    EXPECT_LT(std::ranges::count_if(
                  silent, [](const auto& link) { return link->take(), link->state() == TcpStream::State::open; }),
              kSilent);
}

}  // namespace
}  // namespace ms::server
