// The campaign's own purchases and the lineup: keeping a lineup, buying back an elite stage's attempts, and buying
// the combat props before a battle.

#include <set>

#include "app/db/PlayerRows.h"
#include "app/db/StageRows.h"
#include "app/net/messages/Campaign.h"
#include "app/rules/PropPrices.h"
#include "app/rules/TeamPower.h"
#include "engine/base/OneBased.h"
#include "server/Hooks.h"

namespace ms::server {
namespace {

// Builds the lineup from nothing instead of editing the stored one, so a seat that the order
// leaves at 0 ends up empty. The checks all come before `user.teams` is assigned, and a refused
// order leaves the old lineup standing.
void saveSquad(Request& request, const msg::SaveSquad& order) {
    User& user = request.user();
    Lineup lineup;
    std::set<int> seated;
    for (const Seat seat : kSeats) {
        // Seats count from 1 and the list from 0, so seat 1 reads entry 0.
        const int index = order.sData.at(static_cast<std::size_t>(seat) - 1).dwIndex;
        // Empty seats have to be skipped before the checks below, or two of them would be refused
        // as one general seated twice.
        if (index == 0) continue;
        require(user.findHero(index) != nullptr, FailType::SYSTEM_ERROR, "没有这名武将");
        require(seated.insert(index).second, FailType::SYSTEM_ERROR, "一名武将只能坐一个位置");
        lineup[seat] = index;
    }
    require(lineup[Seat::mainGeneral] != 0, "主将台必须有一名武将");
    // The client keeps what it sent once this is acknowledged; the power is the server's own count.
    request.quietly([&](User& user) { user.teams = lineup; });
    PublicMethod::updateStrength(user, request.db());
}

void buyEliteAttempts(Request& request, const msg::BuyEliteChapterCount& order) {
    const Database& db = request.db();
    const db::Stage& stage = found(db.taskInfo.findById(order.taskID), FailType::SYSTEM_ERROR, "没有这一关");
    require(stage.type == db::StageType::elite, FailType::SYSTEM_ERROR);
    User& user = request.user();
    const auto record = user.eliteTask.find(stage.id);
    require(record != user.eliteTask.end(), "这一关尚未开启");
    const int bought = record->second.buyCounts;
    // With a `resetNum` of 2, players who have bought 0 or 1 times pass and pay entries 1 and 2 of
    // `resetCost`; at 2 the order is refused. The price list therefore needs at least `resetNum`
    // entries.
    require(bought < db.globle->resetNum, "今日购买次数已用尽");
    request.pay(Reward::diamond(nth(db.globle->resetCost, bought + 1)));
    // The client books the reset by itself on the acknowledgement.
    request.quietly([&](User& user) {
        StageRecord& entry = user.eliteTask.at(stage.id);
        entry.sweepCounts = 0;
        ++entry.buyCounts;
    });
}

void supplementProp(Request& request, const msg::SupplementProp& order) {
    const auto type = static_cast<db::PropType>(order.propType);
    const auto& props = request.db().combatProps;
    const auto row = std::ranges::find(props, type, &db::CombatProp::type);
    // The type is cast straight from the client's number, so this also turns away a value that no
    // row has.
    require(row != props.end(), FailType::SYSTEM_ERROR);
    User& user = request.user();
    require(PublicMethod::heldProps(user, type) < row->limit, "已补充至上限");
    // The price depends on how many were bought today before this one, so it is read before the
    // counters below go up.
    const PropPrice price = PublicMethod::propPrice(*row, PublicMethod::propsBoughtToday(user, type));
    request.pay(price.currency == PropPrice::Currency::gold ? Reward::gold(price.amount)
                                                            : Reward::diamond(price.amount));
    ++PublicMethod::heldProps(user, type);
    ++PublicMethod::propsBoughtToday(user, type);
}

const Registration registration("campaign", [](Hooks& hooks) {
    hooks.on(saveSquad);
    hooks.on(buyEliteAttempts);
    hooks.on(supplementProp);
});

}  // namespace
}  // namespace ms::server
