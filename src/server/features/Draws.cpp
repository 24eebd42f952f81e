// The summoning chests: paid draws, the free draw of each single chest on its own timer, and what each rolls.

#include <cmath>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Draws.h"
#include "app/rules/Bag.h"
#include "app/rules/Drops.h"
#include "app/rules/Loadouts.h"
#include "app/rules/MissionProgress.h"
#include "server/Hooks.h"
#include "server/StatePushes.h"
#include "server/features/StarterPromise.h"

namespace ms::server {
namespace {

constexpr double kSecondsPerHour = 3600;
constexpr int kDiamondBase = 3000;

/// When each chest that has a free draw gives the next one; a chest not yet listed is free now.
struct DrawState {
    static constexpr auto kName = "draws";

    std::map<int, double> freeAt;
    MS_FIELDS(freeAt)
};

bool hasFreeDraw(const db::EquipChest& chest) {
    return chest.freeTime > 0;
}

int secondsLeft(Request& request, int chestId) {
    const double at = request.state<DrawState>().freeAt.try_emplace(chestId, request.now()).first->second;
    return std::max(0, static_cast<int>(std::ceil(at - request.now())));
}

std::vector<msg::EquipFreeExtractCount::Offer> offersOf(Request& request) {
    std::vector<msg::EquipFreeExtractCount::Offer> offers;
    for (const db::EquipChest& chest : request.db().equipChest) {
        if (hasFreeDraw(chest)) offers.push_back({chest.id, secondsLeft(request, chest.id)});
    }
    return offers;
}

/// Brings the record's timers, which the client counts down by itself, back to the server's. Only a login pushes
/// them by itself.
void showFreeDraws(Request& request, bool push = true) {
    User& user = request.user();
    user.remainingTime.clear();
    user.freeCount = 0;
    for (const auto& offer : offersOf(request)) {
        user.remainingTime[offer.index] = offer.freeTime;
        user.freeCount += offer.freeTime <= 0 ? 1 : 0;
    }
    if (push) request.reply(freeDraws(user));
}

void tellFreeDraws(Request& request, const msg::EquipExtractRequest&) {
    showFreeDraws(request);
    request.reply(msg::EquipExtract{offersOf(request)});
    request.withoutAck();
}

/// Takes the free draw, or refuses when it is not due.
void useFreeDraw(Request& request, const db::EquipChest& chest) {
    require(hasFreeDraw(chest), FailType::DRAW_EQUIP_GROUPID_NOT_FREE);
    require(secondsLeft(request, chest.id) <= 0, FailType::FREE_DRAW_EQUIP_TIME_NOT_ACHIVE);
    request.state<DrawState>().freeAt[chest.id] = request.now() + chest.freeTime * kSecondsPerHour;
}

/// One item for each list of groups: a group picked from the list, then rolled.
std::vector<Reward> roll(Request& request, const db::EquipChest& chest) {
    std::vector<Reward> drawn;
    for (const auto& groups : chest.dropGroup) {
        if (groups.empty()) continue;
        const std::string& group = request.random().pick(groups);
        for (const Reward& reward : PublicMethod::rollDrops(request.db(), {group}, request.random())) {
            drawn.push_back(reward);
        }
    }
    return drawn;
}

/// A single draw promises its chest's starter general, whom the client then asks for.
void promise(Request& request, std::string_view general) {
    auto& promised = request.state<StarterPromise>().promised;
    if (std::ranges::find(promised, general) == promised.end()) promised.emplace_back(general);
}

/// While a single draw's starter general is still to come, it brings his soul, so that the card drawn is the
/// general who then joins.
void bringStarter(Request& request, const db::EquipChest& chest, std::vector<Reward>& drawn) {
    const Database& database = request.db();
    const db::Gun* starter = database.guns.find(starterOf(chest.id));
    if (!starter || !starter->pieces || drawn.empty()) return;
    if (PublicMethod::IsHasHero(request.user(), database, starter->type, starter->forceType)) return;
    if (const db::Material* soul = database.material.findById(starter->pieces->materialId)) {
        drawn = {Reward::material(soul->code, 1)};
    }
}

void draw(Request& request, const msg::DrawEquip& order) {
    const Database& database = request.db();
    const db::EquipChest& chest =
        found(database.equipChest.find(order.id), FailType::FREE_DRAW_EQUIP_GROUPID_NOT_FOUND);
    const int draws = static_cast<int>(chest.dropGroup.size());
    require(PublicMethod::judgeEquipBag(request.user(), database) >= draws, FailType::EQUIP_BAG_SIZE);
    if (order.isFree == 1) {
        useFreeDraw(request, chest);
    } else {
        request.pay(chest.id >= kDiamondBase ? Reward::diamond(chest.diamonds) : Reward::gold(chest.gold));
    }

    msg::DrawEquipResult result{.itemNum = draws};
    std::vector<Reward> drawn = roll(request, chest);
    if (draws == 1) bringStarter(request, chest, drawn);
    for (const Reward& reward : drawn) {
        request.grant(reward);
        if (const db::Item* row = database.findItem(reward.code)) result.item.push_back({row->id, reward.count});
    }
    if (const db::Item* souls = database.findItem(chest.jhCode.code)) {
        request.grant(Reward::material(souls->code, chest.jhCode.count));
        result.itemId = souls->id;
    }
    if (order.isFree == 1) result.freeTime = secondsLeft(request, chest.id);
    if (draws == 1) promise(request, starterOf(chest.id));
    PublicMethod::updateTask(request.user(), database, TaskCode::draw, {.num = draws});
    showFreeDraws(request);
    request.reply(result);
}

const Registration registration("draws", [](Hooks& hooks) {
    hooks.onLogin([](Request& request) { showFreeDraws(request, false); });
    hooks.on(tellFreeDraws);
    hooks.on(draw);
});

}  // namespace
}  // namespace ms::server
