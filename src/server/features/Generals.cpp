// The generals' hall: recruiting from star tokens, and raising a general's level, star and class.

#include <algorithm>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Generals.h"
#include "app/rules/Bag.h"
#include "app/rules/EquipRules.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/HeroExperience.h"
#include "app/rules/Hints.h"
#include "app/rules/Inventory.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "server/Amounts.h"
#include "server/Hooks.h"
#include "server/features/StarterPromise.h"

namespace ms::server {
namespace {

/// A starter general that a single draw has promised comes for nothing, once; any other is paid in tokens.
bool takePromise(Request& request, const std::string& general) {
    // Promises are held as general codes and matched exactly. Erasing the entry spends the
    // promise, so this must be called only when the recruit is certain to use it.
    auto& promised = request.state<StarterPromise>().promised;
    const auto found = std::ranges::find(promised, general);
    if (found == promised.end()) return false;
    promised.erase(found);
    return true;
}

// Refuses the request when the player has no general at that index. The reference points at the
// user's own record, so callers change the general in place.
Hero& ownHero(Request& request, int index) {
    return found(request.user().findHero(index), FailType::HERO_INDEX_NOT_EXIST);
}

// Compares rows through `sameGeneral` rather than by id, so an owned general counts even if he is
// held under another row's id. An owned id that the table does not know is passed over.
bool ownsGeneral(const User& user, const Database& database, const db::Gun& row) {
    return std::ranges::any_of(user.heros, [&](const auto& entry) {
        const db::Gun* owned = database.guns.find(entry.second.id);
        return owned && owned->sameGeneral(row);
    });
}

// Ownership is checked before the promise is looked at, so asking for a general already owned does
// not spend the promise.
void recruit(Request& request, const msg::ReqCallHero& order) {
    const Database& database = request.db();
    const db::Gun& row = found(database.guns.findById(order.heroId), FailType::HERO_ID_NOT_FOUND_IN_DB);
    // A row without a `gunPlace` cannot be recruited and is answered like an unknown id.
    require(row.gunPlace, FailType::HERO_ID_NOT_FOUND_IN_DB);
    require(!ownsGeneral(request.user(), database, row), FailType::HERO_IS_EXIST);
    if (!takePromise(request, row.code)) {
        require(PublicMethod::canRecruit(request.user(), database, row), FailType::HERO_TOKEN_LESS);
        // A row without `pieces` has no price, so nothing is paid once `canRecruit` has agreed.
        if (row.pieces) {
            const db::Material& tokens = database.material.atId(row.pieces->materialId);
            request.pay(Reward::material(tokens.code, row.pieces->count));
        }
    }
    PublicMethod::addHero(request.user(), database, row);
    PublicMethod::updateStrength(request.user(), database);
}

// The order names a soul material and how many to spend. Everything is checked first, then the
// number is cut to what the general can use, paid, and turned into experience.
void levelUp(Request& request, const msg::HeroUpgrade& order) {
    const Database& database = request.db();
    User& user = request.user();
    Hero& hero = ownHero(request, order.index);
    const db::Material& soul = found(database.material.find(order.materialCode), FailType::ITEM_NOT_EXIST);
    // The test on `soul.exp` also guards the division below, and the one on `materialNum` ensures
    // that at least one soul is used.
    require(soul.type == db::MaterialType::soul && soul.exp > 0 && order.materialNum > 0, FailType::ITEM_NOT_EXIST);
    const int room = PublicMethod::expRoom(user, database, hero);
    require(room > 0, FailType::HERO_LV_IS_MAX);
    // The holding is checked against the whole order, not the reduced number: ordering 10 with 5
    // in the bag is refused even if 3 would fill the room.
    require(PublicMethod::getMaterialNum(user, soul.id) >= order.materialNum, FailType::ITEM_LESS);
    // Souls beyond the cap would be lost for nothing: only those that the experience can use are taken, the last
    // of them perhaps in part, as the level-up panel counts them.
    const int used =
        cappedAmount(std::min<WideAmount>(order.materialNum, (WideAmount{room} + soul.exp - 1) / soul.exp));
    // With room for 250 and souls worth 100, an order for 10 takes (250 + 99) / 100 = 3 souls,
    // while an order for 2 takes both.
    request.pay(Reward::material(soul.code, used));
    PublicMethod::grantHeroExp(user, database, hero, cappedAmount(WideAmount{soul.exp} * used));
    // The last soul can carry more than the room left, 300 against 250 in that example, so the
    // level is held to the general's maximum after the grant.
    hero.lv = std::min(hero.lv, PublicMethod::maxHeroLevel(database, hero));
    PublicMethod::updateTask(user, database, TaskCode::generalLevelUp);
    PublicMethod::updateStrength(user, database);
}

void starUp(Request& request, const msg::HeroUpgradeStar& order) {
    Hero& hero = ownHero(request, order.index);
    // The price is read before the star rises, because it belongs to the step from the present
    // star. No price means there is no further star.
    const auto cost = PublicMethod::starCost(request.db(), hero);
    require(cost.has_value(), FailType::HERO_UPGRADE_IS_MAX);
    request.pay(Reward::material(cost->code, cost->count));
    ++hero.star;
    // The task is told the star just reached, so the increment has to come first.
    PublicMethod::updateTask(request.user(), request.db(), TaskCode::generalOfStar, {.star = hero.star});
    PublicMethod::updateStrength(request.user(), request.db());
}

/// The five worn items go, and the strengthening put into them comes back as materials.
void classUp(Request& request, const msg::HeroUpgradeGrade& order) {
    const Database& database = request.db();
    User& user = request.user();
    Hero& hero = ownHero(request, order.index);
    // The client's list must match the worn items exactly, in number and order. The removal loop
    // below relies on this: each index it uses is then one that this general wears.
    require(std::ranges::equal(order.equipList, user.wornBy(hero.index)), FailType::CHECK_ITEM_NOT_PASS);
    require(PublicMethod::hasNewClass(user, database, hero), FailType::CHECK_ITEM_NOT_PASS);
    require(PublicMethod::hasHigherClass(database, hero), FailType::HERO_UPGRADE_IS_MAX);
    // A class step without a price costs 0 gold.
    request.pay(Reward::gold(PublicMethod::classAdvanceCost(user, database, hero).value_or(0)));

    std::vector<EquipItem> consumed;
    for (const int itemIndex : order.equipList) {
        // The item is copied before it is removed, since the refunds are worked out from the
        // copies afterwards.
        consumed.push_back(*user.findItem(itemIndex));
        PublicMethod::removeEquip(user, itemIndex);
    }
    std::vector<Reward> refunds = PublicMethod::advanceRefunds(database, consumed);
    std::erase_if(refunds, [](const Reward& refund) { return refund.count == 0; });
    request.grant(refunds);
    // The class rises only after the cost has been worked out from the old one. `unlockSkills` and
    // `updateStrength` then receive the general in his new class.
    ++hero.gradeIndex;
    PublicMethod::unlockSkills(database, hero);
    PublicMethod::updateStrength(user, database);
}

const Registration registration("generals", [](Hooks& hooks) {
    hooks.on(recruit);
    hooks.on(levelUp);
    hooks.on(starUp);
    hooks.on(classUp);
});

}  // namespace
}  // namespace ms::server
