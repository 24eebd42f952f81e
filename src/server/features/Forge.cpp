// The bag's sales, the forge's intensifying and advancing, and the workshop's synthesis.

#include <algorithm>
#include <charconv>
#include <set>

#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Equipment.h"
#include "app/rules/Bag.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Forge.h"
#include "app/rules/Inventory.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/TeamPower.h"
#include "server/Amounts.h"
#include "server/Hooks.h"
#include "server/features/ClassChange.h"

namespace ms::server {
namespace {

// Every item is checked before the first is removed, so a refusal on the third leaves the first
// two in the bag.
void sellEquip(Request& request, const msg::SellEquip& order) {
    const Database& database = request.db();
    User& user = request.user();
    require(!order.sData.empty(), FailType::SELL_ITEM_BAG_IS_NULL);
    std::set<int> sold;
    // Summed in the wide type and capped once at the end, so that a large sale cannot overflow on
    // the way.
    WideAmount gold = 0;
    for (const int itemIndex : order.sData) {
        const EquipItem& item = found(user.findItem(itemIndex), FailType::EQUIP_CODE_NOT_EXIST);
        // An index named twice fails to enter the set a second time, which refuses the order
        // rather than paying twice for one item.
        require(sold.insert(itemIndex).second, FailType::SELL_ITEM_NUMS_LESS);
        require(!PublicMethod::judgeIsEquip(user, item), FailType::EQUIP_IS_NOT_UNLOAD);
        gold += PublicMethod::sellPrice(database.equip.atId(item.equipId));
    }
    for (const int itemIndex : sold) PublicMethod::removeEquip(user, itemIndex);
    request.grant(Reward::gold(cappedAmount(gold)));
}

/// Repeated entries of one material add up, so that two entries cannot sell one stack twice.
void sellItem(Request& request, const msg::SellItem& order) {
    const Database& database = request.db();
    require(!order.sData.empty(), FailType::SELL_ITEM_BAG_IS_NULL);
    WideAmount gold = 0;
    for (const GoodsCount& entry : order.sData) {
        const db::Material& row = found(database.material.findById(entry.id), FailType::ITEM_NOT_EXIST);
        require(entry.goodNum > 0, FailType::SELL_ITEM_NUMS_LESS);
        // The material leaves the stack at once, so a later entry sees what is left: with 5 in the
        // bag, entries of 3 and 3 fail on the second.
        require(PublicMethod::takeMaterial(request.user(), row.id, entry.goodNum), FailType::SELL_ITEM_NUMS_LESS);
        // One factor is widened before the multiplication; widening the product afterwards would
        // be too late to stop an int overflow.
        gold += WideAmount{row.price} * entry.goodNum;
    }
    request.grant(Reward::gold(cappedAmount(gold)));
}

struct Feed {
    int materialId = 0;
    int count = 0;
};

/// "id:count", both whole and the count not negative.
Feed parseFeed(std::string_view entry) {
    const size_t colon = entry.find(':');
    require(colon != std::string_view::npos, FailType::SYSTEM_ERROR);
    Feed feed;
    const auto readInt = [](std::string_view text, int& value) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Both tests are needed: from_chars reports text without digits or a number out of range
        // as an error, but stops quietly at trailing characters, so "30x" shows only in where it
        // stopped. It also accepts a minus sign, hence the check on the count below.
        return error == std::errc{} && end == text.data() + text.size();
    };
    require(readInt(entry.substr(0, colon), feed.materialId) && readInt(entry.substr(colon + 1), feed.count) &&
                feed.count >= 0,
            FailType::SYSTEM_ERROR);
    return feed;
}

// Feeds materials to an item. The materials are taken entry by entry while experience and gold add
// up, then the gold is paid once, and the level is worked out afresh from the total experience.
void intensify(Request& request, const msg::RecvGetIntensifyLv& order) {
    const Database& database = request.db();
    User& user = request.user();
    EquipItem& item = found(user.findItem(order.index), FailType::EQUIP_CODE_NOT_EXIST);
    const db::Equip& row = database.equip.atId(item.equipId);
    require(item.intensifyLv < PublicMethod::intensifyCap(row), FailType::EQUIP_LV_LESS);

    WideAmount exp = 0;
    WideAmount gold = 0;
    for (const std::string& entry : order.sData) {
        const Feed feed = parseFeed(entry);
        const db::Material& material = found(database.material.findById(feed.materialId), FailType::ITEM_NOT_EXIST);
        require(material.strengThenCost.has_value(), FailType::ITEM_NOT_EXIST);
        require(PublicMethod::takeMaterial(user, material.id, feed.count), FailType::ITEM_LESS);
        exp += WideAmount{feed.count} * material.strengThenCost->exp;
        gold += WideAmount{feed.count} * material.strengThenCost->gold;
    }
    // A count of 0 passes parseFeed, so an order of nothing but zeros, or an empty one, is caught
    // here.
    require(exp > 0, FailType::ITEM_LESS);
    // Gold is owed for all that was fed, including experience that the cap below cuts off.
    request.pay(Reward::gold(payableAmount(gold, FailType::GOLD_OR_DIAMOND_LESS)));
    // Experience beyond the top level would be lost anyway; keep the record at the cap.
    item.intensifyExp = static_cast<int>(std::min<WideAmount>(item.intensifyExp + exp, row.exp.back()));
    item.intensifyLv = PublicMethod::intensifyLevel(row, item.intensifyExp);
    PublicMethod::updateStrength(user, database);
}

/// Spare pieces of an item ingredient: unworn ones first, then the wearer's own, never the advanced item itself.
void takePieces(User& user, const Hero& wearer, const EquipItem& advanced, const db::Ingredient& need) {
    // The item being advanced counts as one piece of its own kind: a recipe asking for 3 of the
    // same code needs only 2 others.
    int wanted = need.count - (need.code == advanced.equipCode ? 1 : 0);
    std::vector<int> pieces;
    for (const bool worn : {false, true}) {
        for (const EquipItem& item : user.gunEquip) {
            if (wanted == 0) break;
            if (item.index == advanced.index || item.equipCode != need.code) continue;
            const std::optional<int> owner = PublicMethod::wearerOf(user, item.index);
            // The first pass accepts only pieces that nobody wears, the second only those on this
            // wearer. Pieces worn by other heroes are passed over, even when that leaves the
            // recipe short.
            if (worn != owner.has_value() || (worn && *owner != wearer.index)) continue;
            pieces.push_back(item.index);
            --wanted;
        }
    }
    require(wanted <= 0, FailType::ITEM_LESS);
    // Removed only after the search, because erasing from gunEquip inside the loop over it would
    // upset the iteration.
    for (const int index : pieces) PublicMethod::removeEquip(user, index);
}

// Turns a worn item into the next one of its line. The checks come first, then the recipe's
// pieces, materials and gold are taken, and at the end the item is rewritten in place.
void advance(Request& request, const msg::EquipUpgrade& order) {
    const Database& database = request.db();
    User& user = request.user();
    // The item and its wearer are copied, since takePieces removes entries from gunEquip and a
    // reference into it could then point at another item or at nothing.
    const EquipItem advanced = found(user.findItem(order.index), FailType::EQUIP_CODE_NOT_EXIST);
    const std::optional<int> wearerIndex = PublicMethod::wearerOf(user, advanced.index);
    require(wearerIndex.has_value(), FailType::CHECK_ITEM_NOT_PASS);
    const Hero wearer = *user.findHero(*wearerIndex);
    const db::Equip& row = database.equip.atId(advanced.equipId);
    require(PublicMethod::gunsGrade(database, wearer, row), FailType::CHECK_ITEM_NOT_PASS);
    require(PublicMethod::equipIsUpStar(user, database, wearer, row), FailType::ITEM_LESS);

    for (const db::Ingredient& need : row.cost) {
        // A code found in the equipment table means pieces from the bag; any other code is paid as
        // a material.
        if (database.equip.contains(need.code)) {
            takePieces(user, wearer, advanced, need);
        } else {
            request.pay(Reward::material(need.code, need.count));
        }
    }
    request.pay(Reward::gold(PublicMethod::recipeGold(row.cost)));

    const db::Equip& next = database.equip.at(row.next);
    // Looked up again by index after the removals. The index does not change, so the hero's slot
    // still points to the item, and its level and experience carry over; only the id and code are
    // new.
    EquipItem& item = *user.findItem(advanced.index);
    item.equipId = next.id;
    item.equipCode = next.code;
    PublicMethod::updateTask(user, database, TaskCode::equipAdvance);
    PublicMethod::updateTask(user, database, TaskCode::itemOfStar, {.star = next.star});
    PublicMethod::updateStrength(user, database);
    request.reply(msg::EquipUpgradeResult{{item.equipId, item.index, item.equipLv, item.currExp}});
}

void synthesise(Request& request, const msg::ReqEquipSynthesis& order) {
    const Database& database = request.db();
    User& user = request.user();
    const db::Equip& row = found(database.equip.find(order.equipCode), FailType::EQUIP_CODE_NOT_EXIST);
    require(!row.synthesis.empty() && order.num == 1, FailType::EQUIP_CODE_NOT_EXIST);
    // A free place is required before the ingredients go, even if using them up would have made
    // one.
    require(PublicMethod::judgeEquipBag(user, database) > 0, FailType::EQUIP_BAG_SIZE);
    // The loop below relies on this check: it uses the spare it finds without testing for the end
    // of the list.
    require(PublicMethod::hasIngredients(user, database, row.synthesis), FailType::ITEM_LESS);
    for (const db::Ingredient& need : row.synthesis) {
        if (!database.equip.contains(need.code)) {
            request.pay(Reward::material(need.code, need.count));
            continue;
        }
        for (int taken = 0; taken < need.count; ++taken) {
            // Searched anew for each piece, because the removal changes the list that the last
            // search ran over.
            const auto spare = std::ranges::find_if(user.gunEquip, [&](const EquipItem& item) {
                return item.equipCode == need.code && !PublicMethod::judgeIsEquip(user, item);
            });
            PublicMethod::removeEquip(user, spare->index);
        }
    }
    request.pay(Reward::gold(PublicMethod::recipeGold(row.synthesis)));
    PublicMethod::addEquip(user, database, row);
    PublicMethod::updateTask(user, database, TaskCode::synthesis);
}

/// Puts a new item of that code on the main general, in its slot from 1.
void wearNew(Request& request, Arguments& arguments) {
    // The arguments are read in the order they are typed, the code before the slot.
    const db::Equip* row = request.db().equip.find(arguments.word());
    const int slot = arguments.number(1, kEquipSlots);
    const Hero* hero = request.user().heroAt(Seat::mainGeneral);
    if (!row || !hero) arguments.refuseWithUsage();
    const EquipItem& item = PublicMethod::addEquip(request.user(), request.db(), *row);
    // As the wear table takes it: only an item of the line that his class asks for there.
    require(PublicMethod::fitsSlot(request.db(), *hero, slot - 1, item), FailType::CHECK_ITEM_NOT_PASS,
            "his class does not wear it in that slot");
    // Slots are typed from 1 but stored from 0. What goes in is the item's index in the bag, not
    // its equipment id, and an item worn there before stays in the bag unworn.
    request.user().equip[hero->index][slot - 1] = item.index;
    PublicMethod::updateStrength(request.user(), request.db());
}

/// Sets the main general's class, whose items he may then wear and advance to; his row's last class is the
/// highest, and the skills that the class opens open, as an advance would open them.
void setClass(Request& request, Arguments& arguments) {
    const int grade = arguments.number(1, Arguments::kLargest);
    // The team holds the hero's index, not his general id, so the hero is found through it.
    Hero* hero = request.user().findHero(request.user().teams[Seat::mainGeneral]);
    if (!hero) arguments.refuseWithUsage();
    changeClass(request.user(), request.db(), *hero, grade);
    PublicMethod::updateStrength(request.user(), request.db());
}

const Registration registration("forge", [](Hooks& hooks) {
    hooks.command("wear ITEM_CODE SLOT", wearNew);
    hooks.command("class GRADE", setClass);
    hooks.on(sellEquip);
    hooks.on(sellItem);
    hooks.on(intensify);
    hooks.on(advance);
    hooks.on(synthesise);
});

}  // namespace
}  // namespace ms::server
