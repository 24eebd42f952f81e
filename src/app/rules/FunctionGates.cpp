/*
 * Decides whether a feature is open to a player and remembers whether he has entered it. Two
 * sources are combined: the database's unlock condition, met by VIP level or a cleared stage, and
 * the user's own record, whose state flag opens the feature by itself. A separate table links
 * scene names to the features that gate them.
 */
#include "app/rules/FunctionGates.h"

#include <utility>

#include "app/db/PlayerRows.h"
#include "app/db/StageRows.h"
#include "app/rules/StageNavigation.h"

namespace ms::PublicMethod {
namespace {

constexpr std::pair<std::string_view, Feature> kGatedScenes[] = {
    {"EnlistScene", Feature::recruit},
    {"TaskScene", Feature::missions},
    {"Top", Feature::recharge},
    {"MotherShipUpgradeScene", Feature::motherUpgrade},
    {"ExchangeShopScene", Feature::exchangeShop},
    {"ActivityScene", Feature::activityStages},
    {"EquipIntensifyScene", Feature::intensify},
    {"EndlessScene", Feature::endless},
    {"LotteryScene", Feature::draws},
    {"GeniusScene", Feature::talents},
    {"UnparalleledReadyScene", Feature::arena},
    {"GoldHoleScene", Feature::goldMine},
    {"ExpeditionScene", Feature::expedition},
};

// A feature without a record reads as a default one, and looking it up adds nothing to the user's
// map.
FunctionRecord recordOf(const User& user, Feature feature) {
    const auto found = user.functionOpen.find(static_cast<int>(feature));
    return found == user.functionOpen.end() ? FunctionRecord{} : found->second;
}

}  // namespace

const db::OpenFunctionCond* functionCondition(const Database& database, Feature feature) {
    for (const auto& row : database.openFunctionCond) {
        if (row.type == static_cast<int>(feature)) return &row;
    }
    return nullptr;
}

bool judgeIsOpenFunction(const User& user, const Database& database, Feature feature) {
    const auto* condition = functionCondition(database, feature);
    if (!condition) return false;
    // Either route is enough. A row without a VIP level can be met only through its stage.
    return (condition->vipLv && *condition->vipLv <= user.vipLv) || clearance(user, condition->task);
}

bool isAvailable(const User& user, const Database& database, Feature feature) {
    // The record is asked first, so a set state opens the feature even when no condition row
    // exists.
    return recordOf(user, feature).state || judgeIsOpenFunction(user, database, feature);
}

std::string judgeIsOpenHit(const Database& database, Feature feature) {
    const auto* condition = functionCondition(database, feature);
    const db::Stage* stage = condition ? database.taskInfo.findById(condition->task) : nullptr;
    return stage ? stage->name : "";
}

int unlockPrice(const Database& database, Feature feature) {
    const auto* condition = functionCondition(database, feature);
    return condition ? condition->diamond : 0;
}

std::optional<Feature> judgeIsEnter(std::string_view sceneName) {
    for (const auto& [name, feature] : kGatedScenes) {
        if (name == sceneName) return feature;
    }
    return std::nullopt;
}

bool hasEntered(const User& user, Feature feature) {
    return recordOf(user, feature).isEnter;
}

bool markEntered(User& user, Feature feature) {
    // An existing record is left as it is; only a new one starts with its state set, which makes
    // the feature available from then on.
    const auto place = user.functionOpen.try_emplace(static_cast<int>(feature), FunctionRecord{.state = true}).first;
    // The exchange yields the old flag, so the first call returns true and later ones false.
    return !std::exchange(place->second.isEnter, true);
}

}  // namespace ms::PublicMethod
