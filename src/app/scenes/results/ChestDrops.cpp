/*
 * Keeps a list of goods for each result chest and turns one list at a time into icons that burst
 * out of a point. The lists come from a local roll through the resets, and a server answer may
 * overwrite one of them later. Building looks a list up, takes as many slots as it has items, and
 * lets the icon drawing choose between a currency picture and a framed item. Replacing counts
 * chests from 0, while looking up and building count from 1. An icon that is already built does
 * not follow a later change of its list.
 */
#include "app/scenes/results/ChestDrops.h"

#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/rules/Earnings.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr double kShowDelay = 0.1;
constexpr double kSpread = 0.2;
constexpr double kPopFrom = 0.1;
constexpr double kCurrencyScale = 0.7;
const StarLook kStars = StarLook::rank(21);
constexpr int kMostChests = 3;
constexpr int kDiamondId = 1;
constexpr int kGoldId = 2;

struct ItemLook {
    const db::Item* row;
    const char* folder;
    /// From the centre to the name above and to the stars below.
    double nameRise;
    double starDrop;
    bool counted;
};

std::optional<ItemLook> lookOf(const Database& database, int id) {
    // A material is looked for first, as an id could name a row of both tables.
    if (const auto* row = database.material.findById(id)) return ItemLook{row, "material", 50, 50, true};
    if (const auto* row = database.equip.findById(id)) return ItemLook{row, "equip", 40, 40, false};
    return std::nullopt;
}

// The amount starts 4 past the picture's right edge. A picture 100 wide, drawn at 0.7, reaches 35
// from the centre, so the text begins at 39.
std::unique_ptr<Node> drawCurrency(const std::string& picture, int amount) {
    auto icon = std::make_unique<Node>();
    Sprite& coin = icon->add<Sprite>(picture).named("picture").scaled(kCurrencyScale);
    const double right = coin.width() * kCurrencyScale / 2;
    icon->add<Label>(std::to_string(amount), style::overlay.sized(30).colored(Color{}))
        .named("amount")
        .anchored(anchor::left)
        .at(right + 4, 0);
    return icon;
}

}  // namespace

// Returns one offset for each item up to six; a larger count still gets six. Five items stand as
// two above three.
std::vector<Vec2> dropSlots(std::size_t count) {
    switch (count) {
        case 0: return {};
        case 1: return {{0, 0}};
        case 2: return {{-90, 0}, {90, 0}};
        case 3: return {{0, 75}, {-90, -75}, {90, -75}};
        case 4: return {{-90, 75}, {90, 75}, {-90, -75}, {90, -75}};
        case 5: return {{-75, 75}, {75, 75}, {-120, -75}, {0, -75}, {120, -75}};
        default: return {{-120, 75}, {0, 75}, {120, 75}, {-120, -75}, {0, -75}, {120, -75}};
    }
}

ChestDrops::ChestDrops(MyApp& app) : app_(app) {
    setName("chestDrops");
}

void ChestDrops::reset(const std::vector<std::vector<Reward>>& chests) {
    chests_.clear();
    for (const auto& rewards : chests) {
        auto& list = chests_.emplace_back();
        for (const Reward& reward : rewards) list.push_back(PublicMethod::goodsOf(app_.db(), reward));
    }
}

void ChestDrops::replace(int chest, const std::vector<GoodsCount>& goods) {
    // An index from the server is checked before it is used.
    if (chest < 0 || chest >= kMostChests) return;
    // The list grows just far enough. Index 2 on an empty set makes three chests, and the first
    // two then hold empty lists rather than none.
    if (std::ssize(chests_) <= chest) chests_.resize(chest + 1);
    chests_[chest] = goods;
}

// The pointer leads into the stored lists, so a reset or a replace may leave it dangling. Use it
// at once and don't keep it.
const std::vector<GoodsCount>* ChestDrops::chest(int number) const {
    return findNth(chests_, number);
}

Node& ChestDrops::build(int number, Vec2 place, bool glow) {
    Node& container = add().named("chest" + std::to_string(number));
    const std::vector<GoodsCount>* list = chest(number);
    if (!list) return container;
    // The cap matches the largest layout of the slots, which keeps the index below within both
    // lists.
    const std::size_t shown = std::min(list->size(), kMostItems);
    const std::vector<Vec2> slots = dropSlots(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        // Starts hidden on the chest itself; the action below shows it after the delay and then
        // moves and grows it together.
        Node& item = container.add().named("drop").at(place).shown(false);
        if (glow) {
            // The glow hangs on the item rather than on the container, so it travels and scales
            // with the icon.
            item.add<ArmatureNode>("data/stage/xzdjbj1").playFirst(ArmatureNode::kEndless).atZ(-1);
            item.add<ArmatureNode>("data/stage/xzdjbj2").playFirst(ArmatureNode::kEndless).atZ(-2);
        }
        item.adopt(drawChestItem(app_.db(), (*list)[i]));
        item.setScale(kPopFrom);
        item.run(act::sequence(
            act::delay(kShowDelay), act::show(),
            act::parallel(act::moveTo(kSpread, place + slots[i]), act::scaleTo(kSpread, 1, Ease::backOut))));
    }
    return container;
}

std::unique_ptr<Node> drawChestItem(const Database& database, const GoodsCount& entry) {
    auto icon = std::make_unique<Node>();
    // An entry without id or amount gives an empty node. It still uses up a slot when a chest is
    // built, so it leaves a gap in the layout.
    if (entry.id == 0 || entry.goodNum == 0) return icon;
    // The two currency ids are taken before the tables are searched, so a row with id 1 or 2 would
    // not be drawn here.
    if (entry.id == kDiamondId) return drawCurrency("data/common/diamondbig.png", entry.goodNum);
    if (entry.id == kGoldId) return drawCurrency("data/common/moneybig.png", entry.goodNum);
    icon->add<Sprite>("data/common/hero_icon.png").named("frame");
    const std::optional<ItemLook> look = lookOf(database, entry.id);
    if (!look) return icon;
    const db::Item& row = *look->row;
    icon->add<Sprite>(fmt::format("data/common/equipBg{}.png", row.color));
    icon->add<Sprite>(fmt::format("data/icon/{}/{}.png", look->folder, row.res)).named("picture");
    icon->add<Label>(row.name, style::overlay).named("name").at(0, look->nameRise).atZ(2);
    // A material shows its number from 2 upwards. Equipment shows none, whatever its amount.
    if (look->counted && entry.goodNum > 1) {
        Sprite& badge = icon->add<Sprite>("data/bag/materialNumBg.png").named("count").anchored(anchor::bottomLeft);
        badge.at(-50, -50).atZ(1);
        badge.add<Label>(std::to_string(entry.goodNum), style::caption.sized(22)).at(badge.center());
    }
    icon->add<StarRow>(row.star, 0, kStars).named("stars").at(0, -look->starDrop).atZ(2);
    return icon;
}

}  // namespace ms
