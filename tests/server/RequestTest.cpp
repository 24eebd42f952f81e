/*
 * Checks how the server carries out a request: the order of the answer, the undoing of a failed
 * request, the state kept over a restart, the passing of time and the admin commands. The test's
 * own feature, `donate`, is hooked in by a `Registration` and touches two players, the shared
 * state and the outgoing messages within one request. Several tests compare both sides before and
 * after it, starting from a balance of 100 diamonds.
 */
#include "app/db/ItemRows.h"
#include "app/db/PlayerRows.h"
#include "app/net/messages/PlayerState.h"
#include "server/ServerTest.h"

namespace ms::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A feature of this test's own, on identifiers that the game does not use.

struct Donate {
    std::string to;
    int diamonds = 0;
    // The number of integers the reply is to carry; 20,000 of them make the request fail on
    // account of its reply.
    int padding = 0;
    MS_MESSAGE(BUILD_LEGIO, to, diamonds, padding)
};

struct Receipt {
    std::vector<int> padding;
    MS_MESSAGE(ENTER_LEGIO_BUILD_RESULT, padding)
};

// One type serves twice, as the player's own state and as the state shared by the world.
struct Donations {
    static constexpr auto kName = "donations";
    int count = 0;
    MS_FIELDS(count)
};

// The counts, the credit and the message to the other player come before `pay`, the step that
// fails when diamonds are short. A refused donation therefore has changes behind it to undo, and
// `AFailedRequestChangesNothingAnywhere` rests on that order.
void donate(Request& request, const Donate& order) {
    ++request.state<Donations>().count;
    ++request.shared<Donations>().count;
    request.editPlayer(order.to).user.diamond += order.diamonds;
    request.sendTo(order.to, Receipt{});
    request.pay(Reward::diamond(order.diamonds));
    request.reply(Receipt{std::vector<int>(order.padding)});
}

const Registration registration("donations", [](Hooks& hooks) { hooks.on(donate); });

class Requests : public ServerTest {
protected:
    Requests() { admin("set diamond 100"); }

    int sharedCount() { return game->world().shared().get<Donations>().count; }
};

TEST_F(Requests, AnAnswerIsPushesThenRepliesThenTheAcknowledgementAndOthersHearOfIt) {
    Client& other = logIn("other");
    // Reading the balance also takes the login messages away, so `heard` holds only what the
    // donation caused.
    const int before = received(other).get<msg::PlayerInfo>().RMB;

    EXPECT_THAT(send(Donate{other.playerId, 30}).ids(),
                ElementsAre(MsgID::PLAYER_INFO, Receipt::kId, MsgID::OPERATE_RESULT));
    EXPECT_EQ(user().diamond, 70);
    const Answer heard = received(other);
    EXPECT_THAT(heard.ids(), ElementsAre(MsgID::PLAYER_INFO, Receipt::kId));
    EXPECT_EQ(heard.get<msg::PlayerInfo>().RMB, before + 30);
    EXPECT_THAT(send(msg::ActionId{3}).ids(), IsEmpty());
}

TEST_F(Requests, AFailedRequestChangesNothingAnywhere) {
    Client& other = logIn("other");
    received(other);
    const User mine = user();
    const User theirs = player(other.playerId).user;
    // A valid body, which one case below sends four bytes short so that it cannot be decoded.
    const std::string body = Message(Donate{other.playerId, 1}).body();

    const std::pair<Message, FailType> cases[] = {
        {Donate{other.playerId, 101}, FailType::DIAMOND_LESS},
        {Donate{other.playerId, -1}, FailType::SYSTEM_ERROR},
        {Donate{"nobody", 1}, FailType::VALIDATE_MSG_FAIL},
        {Donate{other.playerId, 1, 20000}, FailType::SYSTEM_ERROR},
        {Message(Donate::kId, body.substr(0, body.size() - 4)), FailType::SYSTEM_ERROR},
        {Message(MsgID{9}), FailType::SYSTEM_ERROR},
    };
    for (const auto& [message, code] : cases) {
        const Answer answer = send(message);
        EXPECT_THAT(answer.ids(), ElementsAre(MsgID::OPERATE_RESULT));
        EXPECT_EQ(answer.failure(), code);
    }
    EXPECT_TRUE(user() == mine && player(other.playerId).user == theirs);
    // `donate` only ever adds, so a sum of 0 means that neither count moved.
    EXPECT_EQ(player().states.get<Donations>().count + sharedCount(), 0);
    EXPECT_THAT(received(other).ids(), IsEmpty());
}

TEST_F(Requests, PlayersBotsAndSharedStateSurviveARestart) {
    // Takes the player with the greatest id; the next check makes sure that it is a bot.
    const std::string bot = game->world().players().rbegin()->first;
    ASSERT_TRUE(player(bot).isBot());
    admin("grant " + db.equip.begin()->code + " 2");
    admin("clear 3");
    admin("clock +60");
    send(Donate{bot, 30});
    const User mine = user();
    const User theirs = player(bot).user;
    const double now = game->world().now();

    restart();
    EXPECT_EQ(toJson(user()), toJson(mine));
    EXPECT_TRUE(player(bot).user == theirs);
    EXPECT_EQ(player().states.get<Donations>().count, 1);
    EXPECT_EQ(sharedCount(), 1);
    // The manual clock stands still during a restart, so the times can be compared exactly.
    EXPECT_EQ(game->world().now(), now);
    EXPECT_THROW(Game(dataDir.path(), db, clock, 1, false), Error) << "a second server on the same store";
}

TEST_F(Requests, EnergyComesBackUnannouncedAndCountersResetAtMidnight) {
    admin("set energy 0");
    edit([](User& user) { user.dayEnergy = 2; });
    // One point of energy takes `nextGas` * 60 seconds, so three such spans bring it from 0 to 3.
    EXPECT_FALSE(skip(db.globle->nextGas * 60 * 3).has<msg::GasInfo>());
    EXPECT_EQ(user().energy.count, 3);
    EXPECT_EQ(user().dayEnergy, 2);

    const auto info = skip(Date::at(clock.now()).secondsToMidnight()).get<msg::PlayerInfo>();
    EXPECT_EQ(info.dayEnergy, 0);
    EXPECT_EQ(info.accumulDay, 2);
    // Another hour within the same day must not count as a further day.
    skip(3600);
    EXPECT_EQ(user().accumulDay, 2);
}

TEST_F(Requests, AFeatureIsBoughtOnceAtTheTablesPriceAndEnteringItDoesNotOpenIt) {
    const auto row = std::ranges::max(db.openFunctionCond, {}, &db::OpenFunctionCond::diamond);
    send(msg::ReqIsEnterFunction{row.type});
    EXPECT_FALSE(user().functionOpen.at(row.type).state);

    // One diamond above the price: the first round leaves 1, and the second is answered alike but
    // takes nothing.
    admin(fmt::format("set diamond {}", row.diamond + 1));
    for (int time = 0; time < 2; ++time) {
        EXPECT_TRUE(send(msg::UseDiamondUnlokcFunction{row.type, 0}).has<msg::UseDiamondUnlokcFunctionResult>());
        EXPECT_EQ(user().diamond, 1);
    }
    EXPECT_TRUE(user().functionOpen.at(row.type).state);
    EXPECT_EQ(send(msg::UseDiamondUnlokcFunction{999, 0}).failure(), FailType::DIAMOND_UNLOCK_FUNCTION);
}

TEST_F(Requests, CommandsSetAStateUpAndNeedTheAdminFlag) {
    admin("level 30");
    admin("clear 12");
    admin("clock 2027-02-03 04:05");
    EXPECT_EQ(user().lv, 30);
    // The command counts stages from 1, so the twelfth is the first id plus 11.
    EXPECT_TRUE(user().task.at(kFirstCampaignStage + 11).cleared());
    EXPECT_EQ(Date::at(game->world().now()).toSeconds(), (Date{2027, 2, 3, 4, 5}.toSeconds()));
    for (const char* bad : {"", "level", "level 1e9", "grant gold -1", "grant gold 1 2", "grant dust", "clock soon"}) {
        // Goes through `send`, because `admin` would fail the test on a refusal.
        EXPECT_FALSE(send(msg::Administor{bad}).ok()) << bad;
    }

    // The last argument is true for the fixture's own game; with false the same kind of command is
    // refused.
    Game locked({}, db, clock, 1, false);
    EXPECT_TRUE(locked.handle(locked.createRole("key", 1, "name"), msg::Administor{"grant gold 1"}).refusal);
}

}  // namespace
}  // namespace ms::server
