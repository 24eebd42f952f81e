#include "app/scenes/results/ChestDrops.h"

#include "app/core/MyApp.h"
#include "app/rules/Earnings.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {

constexpr double kShowDelay = 0.1;
constexpr double kSpread = 0.2;
constexpr double kIconScale = 0.8;

}  // namespace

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

void ChestDrops::replace(int chest, const std::vector<GoodsCount>& goods) {
    // An index from the server is checked before it is used.
    if (chest < 0 || chest >= 3) return;
    if (std::ssize(chests_) <= chest) chests_.resize(chest + 1);
    auto& list = chests_[chest];
    list.clear();
    for (const GoodsCount& item : goods) {
        if (const auto reward = PublicMethod::rewardOfGoods(app_.db(), item)) list.push_back(*reward);
    }
}

const std::vector<Reward>* ChestDrops::chest(int number) const {
    return findNth(chests_, number);
}

Node& ChestDrops::build(int number, Vec2 place, bool glow) {
    Node& container = add().named("chest" + std::to_string(number));
    const std::vector<Reward>* list = chest(number);
    if (!list) return container;
    const std::size_t shown = std::min(list->size(), kMostItems);
    const std::vector<Vec2> slots = dropSlots(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        Node& item = container.add().at(place).shown(false);
        if (glow) {
            item.add<ArmatureNode>("data/stage/xzdjbj1").playFirst(ArmatureNode::kEndless).atZ(-1);
            item.add<ArmatureNode>("data/stage/xzdjbj2").playFirst(ArmatureNode::kEndless).atZ(-2);
        }
        item.add<GoodsIco>(app_, (*list)[i], GoodsStyle{.name = true, .amount = GoodsAmount::several}).named("drop");
        item.setScale(0.1);
        item.run(act::sequence(
            act::delay(kShowDelay), act::show(),
            act::parallel(act::moveTo(kSpread, place + slots[i]), act::scaleTo(kSpread, kIconScale, Ease::backOut))));
    }
    return container;
}

}  // namespace ms
