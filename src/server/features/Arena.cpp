// The arena: the lobby's state, challenges with their daily count and cooldown, the settlement that swaps ranks, the
// combat log of both sides and the ranking reward by the clock.

#include <algorithm>
#include <cmath>

#include "app/db/ItemRows.h"
#include "app/db/ModeRows.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/City.h"
#include "app/net/messages/RivalState.h"
#include "app/rules/ArenaRules.h"
#include "app/rules/Loadouts.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Snapshots.h"
#include "engine/base/OneBased.h"
#include "server/FightLimits.h"
#include "server/Hooks.h"
#include "server/features/ArenaLadder.h"
#include "server/features/Unarmed.h"

namespace ms::server {
namespace {

using arena::Ladder;

constexpr double kMinute = 60;
constexpr double kHour = 3600;
constexpr int kBoughtChallenges = 5;
constexpr int kKeptRecords = 20;
constexpr int kRankingRows = 50;
/// The lobby counts its wait down one second on entry, so it lets a challenge through up to a second early.
constexpr int kLobbyTickAhead = 1;
/// The server's clock runs from the challenge's answer to the report's arrival, so a fight lasts no longer on the
/// client; this only absorbs the clock's own steps.
constexpr double kClockSlack = 1;

enum class FightType { challenged = 1, defended = 2 };
enum class RecordResult { won = 1, lost = 2, drawn = 3 };

struct StoredFight {
    std::string other;
    FightType fightType = FightType::challenged;
    RecordResult result = RecordResult::won;
    int variedRank = 0;
    double at = 0;
    MS_FIELDS(other, fightType, result, variedRank, at)
};

struct ArenaState {
    static constexpr auto kName = "arena";
    int challengesLeft = 0;
    int bought = 0;  ///< Purchases today, which set the next price.
    double cooldownUntil = 0;
    std::optional<double> nextAward;  ///< Absent until the first entry.
    std::vector<std::string> shown;   ///< The ids on the lobby's cards.
    std::string fighting;             ///< The opponent of the fight not yet reported.
    double challengedAt = 0;          ///< When that fight began.
    double soonestSinking = 0;        ///< Seconds: the least that sinking his ship can have taken.
    std::vector<StoredFight> log;     ///< Newest first.
    MS_FIELDS(challengesLeft, bought, cooldownUntil, nextAward, shown, fighting, challengedAt, soonestSinking, log)
};

const db::Arena& arenaRow(Request& request) {
    return found(request.db().pvpArena.find(request.user().pvpname), FailType::SYSTEM_ERROR);
}

int secondsUntil(const Request& request, double moment) {
    return static_cast<int>(std::max(0.0, std::ceil(moment - request.now())));
}

int priceOfPurchase(const db::Arena& row, int bought) {
    if (row.battleNumCost.empty()) return 0;
    return row.battleNumCost[std::min<std::size_t>(bought, row.battleNumCost.size() - 1)];
}

void setChallenges(Request& request, ArenaState& state, int left) {
    state.challengesLeft = left;
    request.user().pvpNum = left;
}

/// The player's state, with his place on the ladder and his first reward's time settled.
ArenaState& joined(Request& request) {
    arena::ladderOf(request);
    ArenaState& state = request.state<ArenaState>();
    if (!state.nextAward) state.nextAward = request.now() + arenaRow(request).rewardTime * kHour;
    return state;
}

msg::ArenaDataMessage lobbyOf(Request& request, ArenaState& state) {
    const Ladder& ladder = arena::ladderOf(request);
    const db::Arena& row = arenaRow(request);
    const std::string& id = request.player().id();
    const bool stale =
        std::ranges::any_of(state.shown, [&](const std::string& shown) { return arena::rankOf(ladder, shown) == 0; });
    if (state.shown.empty() || stale) state.shown = arena::drawOpponents(request, ladder, id);
    return {{.myRank = arena::rankOf(ladder, id),
             .playerInfo = arena::entriesOf(request, ladder, state.shown),
             .surplusChallengeTimes = state.challengesLeft,
             .challengeTimes = state.bought,
             .battleCD = secondsUntil(request, state.cooldownUntil),
             .cleanCost = row.cleanCost,
             .buyTimesFee = priceOfPurchase(row, state.bought),
             .awardTime = secondsUntil(request, state.nextAward.value_or(0))}};
}

void newDay(Request& request) {
    ArenaState& state = request.state<ArenaState>();
    state.bought = 0;
    setChallenges(request, state, arenaRow(request).number);
}

void enterArena(Request& request, const msg::EntryArenaSceneMessage&) {
    ArenaState& state = joined(request);
    request.reply(lobbyOf(request, state));
}

void flushOpponents(Request& request, const msg::FlushPlayerInfoMessage&) {
    request.withoutAck();
    ArenaState& state = joined(request);
    const Ladder& ladder = arena::ladderOf(request);
    state.shown = arena::drawOpponents(request, ladder, request.player().id());
    request.reply(msg::FlushPlayerInfoRespMessage{arena::entriesOf(request, ladder, state.shown)});
}

void challenge(Request& request, const msg::EntryFightMessage& order) {
    ArenaState& state = joined(request);
    require(order.roleId != request.player().id(), FailType::VALIDATE_MSG_FAIL);
    require(std::ranges::find(state.shown, order.roleId) != state.shown.end(), "对手已经更换，请刷新");
    require(state.challengesLeft > 0, FailType::PVP_COUNTS);
    require(secondsUntil(request, state.cooldownUntil) <= kLobbyTickAhead, "挑战冷却中");
    const Player& opponent = found(request.findPlayer(order.roleId), FailType::VALIDATE_MSG_FAIL);
    setChallenges(request, state, state.challengesLeft - 1);
    state.cooldownUntil = request.now() + arenaRow(request).battleCD * kMinute;
    state.fighting = order.roleId;
    msg::PlayerSnapshot snapshot = PublicMethod::snapshotOf(opponent.user, request.db());
    state.challengedAt = request.now();
    const Loadout defender =
        PublicMethod::facedBy(request.user(), request.db(), PublicMethod::opponentOf(request.db(), snapshot).loadout);
    state.soonestSinking =
        quickestSinking(request.db(), PublicMethod::makeLoadout(request.user()), defender, arenaRow(request));
    request.reply(msg::EntryFightRespMessage{std::move(snapshot)});
}

RecordResult resultOf(msg::DuelOutcome outcome) {
    switch (outcome) {
        case msg::DuelOutcome::win: return RecordResult::won;
        case msg::DuelOutcome::draw: return RecordResult::drawn;
        case msg::DuelOutcome::loss: break;
    }
    return RecordResult::lost;
}

RecordResult mirrored(RecordResult result) {
    if (result == RecordResult::won) return RecordResult::lost;
    if (result == RecordResult::lost) return RecordResult::won;
    return result;
}

void remember(ArenaState& state, StoredFight fight) {
    state.log.insert(state.log.begin(), std::move(fight));
    if (state.log.size() > kKeptRecords) state.log.resize(kKeptRecords);
}

/// Who beats a better-ranked player takes his place, and he takes the winner's.
int settleRanks(Request& request, const std::string& opponent, RecordResult result) {
    Ladder& ladder = arena::ladderOf(request);
    const std::string& id = request.player().id();
    const int own = arena::rankOf(ladder, id);
    const int theirs = arena::rankOf(ladder, opponent);
    if (result != RecordResult::won || theirs == 0 || theirs >= own) return 0;
    arena::swapPlaces(ladder, id, opponent);
    return own - theirs;
}

void tellOpponent(Request& request, const std::string& opponent, RecordResult result, int risen) {
    Player& other = request.editPlayer(opponent);
    remember(other.states.edit<ArenaState>(), {.other = request.player().id(),
                                               .fightType = FightType::defended,
                                               .result = mirrored(result),
                                               .variedRank = -risen,
                                               .at = request.now()});
    if (!other.isBot()) request.sendTo(opponent, msg::FightResultNotifyMessage{});
}

/// A win sinks the other ship, or has the greater hull when the clock runs out, and a draw needs the clock too: neither
/// can come sooner.
void requireInTime(Request& request, const ArenaState& state, RecordResult result) {
    const double lasted = request.now() - state.challengedAt + kClockSlack;
    const double clock = arenaRow(request).time;
    if (result == RecordResult::won) require(lasted >= std::min(state.soonestSinking, clock), "战斗结果与对手不符");
    if (result == RecordResult::drawn) require(lasted >= clock, "战斗结果与对手不符");
}

void fightFinish(Request& request, const msg::PvpFightFinish& report) {
    ArenaState& state = joined(request);
    require(!state.fighting.empty() && state.fighting == report.roleId, "这场战斗已经结算过了");
    state.fighting.clear();
    const RecordResult result = resultOf(report.fightResult);
    requireInTime(request, state, result);
    const int risen = settleRanks(request, report.roleId, result);
    remember(state, {.other = report.roleId,
                     .fightType = FightType::challenged,
                     .result = result,
                     .variedRank = risen,
                     .at = request.now()});
    tellOpponent(request, report.roleId, result, risen);
    // An arena fight counts as settled; the count of fights fought is the expedition's and the live match's.
    PublicMethod::updateTask(request.user(), request.db(), TaskCode::arenaSettled);

    const db::Arena& row = arenaRow(request);
    const auto paid = [&](const db::ByOutcome& amounts) {
        return result == RecordResult::won ? amounts.win : result == RecordResult::drawn ? amounts.draw : amounts.loss;
    };
    const int gold = paid(row.rewardGold);
    const int tokens = paid(row.rewardCoin);
    request.grant(Reward::gold(gold));
    if (const db::Material* token = request.db().material.findById(PublicMethod::kArenaToken); token && tokens > 0)
        request.grant(Reward::material(token->code, tokens));
    const Ladder& ladder = arena::ladderOf(request);
    state.shown = arena::drawOpponents(request, ladder, request.player().id());
    request.reply(msg::PvpFightFinishReqResult{arena::rankOf(ladder, request.player().id()), state.challengesLeft});
    request.reply(msg::FightSettleRespMessage{static_cast<int>(report.fightResult), gold, tokens});
}

void cleanCooldown(Request& request, const msg::CleanBattleCdMessage&) {
    ArenaState& state = joined(request);
    require(secondsUntil(request, state.cooldownUntil) > 0, "现在就可以挑战");
    request.pay(Reward::diamond(arenaRow(request).cleanCost));
    state.cooldownUntil = 0;
}

void buyChallenges(Request& request, const msg::BuyChallengeTimesMessage&) {
    request.withoutAck();
    ArenaState& state = joined(request);
    request.pay(Reward::diamond(priceOfPurchase(arenaRow(request), state.bought)));
    ++state.bought;
    setChallenges(request, state, state.challengesLeft + kBoughtChallenges);
    request.reply(msg::BuyChallengeTimesRespMessage{state.challengesLeft, state.bought,
                                                    priceOfPurchase(arenaRow(request), state.bought)});
}

void fightRecords(Request& request, const msg::FightRecordMessage&) {
    request.withoutAck();
    const ArenaState& state = joined(request);
    const Ladder& ladder = arena::ladderOf(request);
    msg::FightRecordRespMessage answer;
    for (const StoredFight& fight : state.log) {
        const Player* other = request.findPlayer(fight.other);
        if (!other) continue;
        answer.recordList.push_back({.rankInfo = arena::entryOf(*other, arena::rankOf(ladder, fight.other)),
                                     .fightType = static_cast<int>(fight.fightType),
                                     .fightResult = static_cast<int>(fight.result),
                                     .variedRank = fight.variedRank,
                                     .fightTime = static_cast<int>(std::max(0.0, request.now() - fight.at))});
    }
    request.reply(std::move(answer));
}

void ranking(Request& request, const msg::ReqRankInfoMessage&) {
    request.withoutAck();
    const Ladder& ladder = arena::ladderOf(request);
    const auto shown = std::min<std::size_t>(kRankingRows, ladder.ranks.size());
    std::vector<std::string> rows(ladder.ranks.begin(), ladder.ranks.begin() + static_cast<long>(shown));
    // A player below the top rows finds his own place at the end of the list.
    const std::string& own = request.player().id();
    if (std::ranges::find(rows, own) == rows.end() && std::ranges::find(ladder.ranks, own) != ladder.ranks.end())
        rows.push_back(own);
    request.reply(msg::RankInfoRespMessage{arena::entriesOf(request, ladder, rows)});
}

void claimAward(Request& request, const msg::RecvAwardMessage&) {
    request.withoutAck();
    ArenaState& state = joined(request);
    require(secondsUntil(request, *state.nextAward) == 0, "排行奖励还不能领取");
    const db::Arena& row = arenaRow(request);
    const auto rewards =
        PublicMethod::rankRewardsOf(request.db(), row, arena::rankOf(arena::ladderOf(request), request.player().id()));
    request.requireRoom(rewards);
    request.grant(rewards);
    state.nextAward = request.now() + row.rewardTime * kHour;
    msg::RecvAwardRespMessage answer{.awardTime = secondsUntil(request, *state.nextAward)};
    for (const Reward& reward : rewards) {
        if (reward.kind == RewardKind::gold) answer.gold = reward.count;
        if (reward.kind == RewardKind::diamond) answer.demond = reward.count;
        if (reward.kind == RewardKind::material) answer.mengJiangNum = reward.count;
    }
    request.reply(answer);
}

void formation(Request& request, const msg::ReqPlayerFormationMessage& order) {
    request.withoutAck();
    const Player& other = found(request.findPlayer(order.friendId), FailType::VALIDATE_MSG_FAIL);
    request.reply(
        msg::ReqPlayerFormationRespMessage{order.friendId, PublicMethod::teamMembersOf(other.user, request.db())});
}

/// The lobby as a command left it, for a client that shows it: the lobby's state is no part of the pushed record.
void tellLobby(Request& request) {
    request.reply(lobbyOf(request, joined(request)));
}

void placeOnLadder(Request& request, Arguments& arguments) {
    joined(request);
    Ladder& ladder = arena::ladderOf(request);
    arena::moveTo(ladder, request.player().id(), arguments.number(1));
    request.state<ArenaState>().shown.clear();
    tellLobby(request);
}

void setChallengesLeft(Request& request, Arguments& arguments) {
    setChallenges(request, joined(request), arguments.number());
    tellLobby(request);
}

/// The player just above, made the only card of the lobby.
User& sparringPartner(Request& request) {
    ArenaState& state = joined(request);
    const Ladder& ladder = arena::ladderOf(request);
    const int own = arena::rankOf(ladder, request.player().id());
    require(own > 1, "已经是第一名");
    const std::string& other = ladder.ranks[own - 2];
    state.shown = {other, request.player().id()};
    return request.editPlayer(other).user;
}

/// The player just above is left with an empty ship: a fight that he cannot lose to him.
void sparring(Request& request, Arguments&) {
    unarm(sparringPartner(request));
    tellLobby(request);
}

/// Both the player and the one just above fight with empty ships of the same hull, so that neither can hurt the
/// other and the clock finds their hulls equal.
void truce(Request& request, Arguments&) {
    User& partner = sparringPartner(request);
    User& own = request.user();
    unarm(own);
    partner.bases = own.bases;
    partner.currBase = own.currBase;
    partner.talent = own.talent;
    unarm(partner);
    tellLobby(request);
}

void waitFor(Request& request, Arguments& arguments) {
    joined(request).cooldownUntil = request.now() + arguments.number();
    tellLobby(request);
}

void awardNow(Request& request, Arguments&) {
    joined(request).nextAward = request.now();
    tellLobby(request);
}

const Registration registration("arena", [](Hooks& hooks) {
    hooks.onNewDay(newDay);
    hooks.on(enterArena);
    hooks.on(flushOpponents);
    hooks.on(challenge);
    hooks.on(fightFinish);
    hooks.on(cleanCooldown);
    hooks.on(buyChallenges);
    hooks.on(fightRecords);
    hooks.on(ranking);
    hooks.on(claimAward);
    hooks.on(formation);
    hooks.command("arena-rank RANK", placeOnLadder);
    hooks.command("arena-challenges COUNT", setChallengesLeft);
    hooks.command("arena-award", awardNow);
    hooks.command("arena-wait SECONDS", waitFor);
    hooks.command("arena-sparring", sparring);
    hooks.command("arena-truce", truce);
});

}  // namespace
}  // namespace ms::server
