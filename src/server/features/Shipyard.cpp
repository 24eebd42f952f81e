// The mothership's units: feeding them materials, buying remould variants and putting one in use.

#include <charconv>

#include "app/db/ItemRows.h"
#include "app/net/messages/Mothership.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/Inventory.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/Numbers.h"
#include "app/rules/ShipGrowth.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "server/Hooks.h"
#include "server/StatePushes.h"

namespace ms::server {
namespace {

/// The open unit of the active mothership at that station.
PartKind openPart(const User& user, const std::string& motherCode, int positionId) {
    // The code must name the mothership in use, because the lookups and writes that follow go by
    // currBase and not by the code sent.
    require(motherCode == user.currBase, FailType::OPEN_SHIP_MOTHER_CODE_NOT_EXIST);
    // The range is checked before the id becomes a Station, which is used as an index below.
    require(positionId >= 1 && positionId <= static_cast<int>(kStations.size()), FailType::OPEN_SHIP_ID_NOT_FOUND);
    const Station station{positionId};
    // A valid station need not carry a part, so the range check alone is not enough.
    const std::optional<PartKind> part = PublicMethod::partAt(station);
    require(part.has_value(), FailType::OPEN_SHIP_ID_NOT_FOUND);
    // True in locks() means open, in spite of the name: opening a station sets its flag to true.
    require(user.locks()[station], FailType::SHIP_IS_LOCK);
    return *part;
}

/// "id:count", both whole and the count above 0.
PublicMethod::PartFeed parseFeed(std::string_view entry) {
    // "12:3" gives two fields and passes; "12" alone or "1:2:3" is refused.
    const std::vector<std::string> fields = split(entry, ':');
    require(fields.size() == 2, FailType::SYSTEM_ERROR);
    PublicMethod::PartFeed feed;
    // from_chars stops at the first character that it cannot use, so the end is compared too: "3x"
    // would otherwise read as 3. Empty text and numbers too large for an int come back as errors.
    // A minus sign is accepted, which is why the count is also tested against 0.
    const auto readInt = [](const std::string& text, int& value) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc{} && end == text.data() + text.size();
    };
    require(readInt(fields[0], feed.materialId) && readInt(fields[1], feed.count) && feed.count > 0,
            FailType::SYSTEM_ERROR);
    return feed;
}

// Checks the unit, takes the materials, works out the result, charges the gold, and only then
// writes the level. Tasks and strength come last because they are to see the new level.
void upgrade(Request& request, const msg::UpgradeMachine& order) {
    const Database& database = request.db();
    User& user = request.user();
    const PartKind part = openPart(user, order.motherCode, order.positionId);
    const int top = PublicMethod::maxPartLevel(user, database, part);
    // Tested before the loop, so that a unit at its top level uses up no materials.
    require(user.base()[part].lv < top, FailType::SHIP_IS_MAX);

    std::vector<PublicMethod::PartFeed> feeds;
    for (const std::string& entry : order.sData) {
        const PublicMethod::PartFeed feed = parseFeed(entry);
        const db::Material& row = found(database.material.findById(feed.materialId), FailType::ITEM_NOT_EXIST);
        require(row.energy > 0, FailType::ITEM_NOT_EXIST);
        // Materials are taken entry by entry, so one that is named twice must be held in the sum
        // of both counts.
        require(PublicMethod::takeMaterial(user, row.id, feed.count), FailType::ITEM_LESS);
        feeds.push_back(feed);
    }
    // Reads the unit's present level and experience from the user, so it must run before the unit
    // is written below.
    const PublicMethod::FeedOutcome outcome = PublicMethod::feedOutcome(user, database, part, feeds);
    // An order without entries passes the loop untouched and is refused here, as is a feed that
    // adds no experience.
    require(outcome.total.exp > 0, FailType::ITEM_LESS);
    // A price cut to the top of the range would sell the rest of the feed for nothing.
    require(outcome.total.payable, FailType::GOLD_OR_DIAMOND_LESS);
    request.pay(Reward::gold(outcome.total.gold));

    // The outcome holds the final values, not increases, so they replace the old ones.
    MotherPart& unit = user.bases[user.currBase][part];
    unit.exp = outcome.exp;
    unit.lv = outcome.level;
    PublicMethod::updateTask(user, database, TaskCode::partUpgrade);
    PublicMethod::updatePartTask(user, database, part, unit.lv);
    PublicMethod::updateStrength(user, database);
}

/// The unit and the variant that a remould request names.
struct Variant {
    PartKind part;
    // Not owned, and not null in what variantOf returns.
    const db::ShipRemould* row;
    int number;  ///< 1-based
};

// Serves both remake and activate, whose orders share the fields motherCode, positionId and
// partId. The qualified PublicMethod::variantOf below is a different function, which finds the
// variant's number in the row from its id.
template <class Order>
Variant variantOf(Request& request, const Order& order) {
    const User& user = request.user();
    const PartKind part = openPart(user, order.motherCode, order.positionId);
    const db::ShipRemould* row = PublicMethod::remouldRow(user, request.db(), part);
    require(row != nullptr, FailType::PART_NOT_FOUND_IN_DB);
    const std::optional<int> number = PublicMethod::variantOf(*row, order.partId);
    require(number.has_value(), FailType::PART_NOT_FOUND_IN_DB);
    return {part, row, *number};
}

/// The record changes quietly: the client applies the result to its own copy, and MOTHER_INFO follows the result.
void remake(Request& request, const msg::MotherRemake& order) {
    const Database& database = request.db();
    User& user = request.user();
    // The conditions run from the general to the particular: the feature is open, the variant
    // exists for this unit, it is not owned yet, and no lock holds it.
    require(PublicMethod::isAvailable(user, database, Feature::remould), FailType::PART_NOT_REMAKE_FUNCTION);
    const Variant variant = variantOf(request, order);
    require(!PublicMethod::ownsVariant(user.base()[variant.part], order.partId), FailType::PART_NOT_REMAKE);
    require(PublicMethod::variantLock(user, *variant.row, variant.number) == PublicMethod::VariantLock::none,
            FailType::CHECK_ITEM_NOT_PASS);
    // The variant's number is 1-based, as nth expects, so variant 1 takes the first price of the
    // row. That price is just the input: what is charged is what remouldPrice makes of it for this
    // user.
    const db::RemouldPrice price = PublicMethod::remouldPrice(user, database, nth(variant.row->price, variant.number));
    // All three parts of the price go into a single payment, made before the variant is added.
    request.pay(
        {Reward::diamond(price.diamonds), Reward::gold(price.gold), Reward::material(db::kShardCode, price.shards)});
    request.quietly(
        [&](User& record) { PublicMethod::addVariant(record.bases[record.currBase][variant.part], order.partId); });
    request.reply(msg::MotherRemakeResult{order.motherCode, order.positionId, order.partId});
    request.reply(motherInfo(user));
}

// Costs nothing: beyond the checks in variantOf, the variant only has to be owned.
void activate(Request& request, const msg::ActivateMotherPart& order) {
    User& user = request.user();
    const Variant variant = variantOf(request, order);
    require(PublicMethod::ownsVariant(user.base()[variant.part], order.partId), FailType::REMAKE_PARTS_NOT_EXIST);
    request.quietly([&](User& record) {
        PublicMethod::activateVariant(record.bases[record.currBase][variant.part], order.partId);
    });
    request.reply(msg::ActivateMotherPartResult{order.motherCode, order.positionId, order.partId});
    // Built after the change above, so that it describes the unit with the variant in use.
    request.reply(motherInfo(user));
}

/// Opens a unit of the active mothership, as a won battle or its gold would: once the stages before it are won.
void openUnit(Request& request, Arguments& arguments) {
    // KIND is a part kind, not the station's position id that the client's orders carry; stationOf
    // converts it below. It is checked against the kinds before the cast.
    const int kind = arguments.number();
    if (kind < 1 || kind > static_cast<int>(kPartKinds.size())) arguments.refuseWithUsage();
    User& user = request.user();
    // The row of level 1 holds the stage gate. A player who opens the station also pays that row's
    // threshold in gold; this command charges nothing.
    const db::PartLevel* first = PublicMethod::getNextLvCond(user, request.db(), PartKind{kind}, 1);
    // The message is built even when the condition holds, so it needs its own test for a null row.
    require(first && PublicMethod::passesStageGate(user, first->gate),
            fmt::format("the unit opens after {} stages are won", first ? first->gate : 0));
    // Repeating the command for an open unit just sets the same flag again.
    user.position[user.currBase][stationOf(PartKind{kind})] = true;
    PublicMethod::updateStrength(user, request.db());
}

const Registration registration("shipyard", [](Hooks& hooks) {
    hooks.on(upgrade);
    hooks.on(remake);
    hooks.on(activate);
    hooks.command("open-unit KIND", openUnit);
});

}  // namespace
}  // namespace ms::server
