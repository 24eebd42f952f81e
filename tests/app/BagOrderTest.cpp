/*
 * Checks the order in which the bag lists equipment and material stacks, using the small content
 * and a new player. Each test asks for the order twice: first as a list of pointers to the user's
 * items, then by a sort that rearranges the list held in the user, and both must agree.
 */
#include <gmock/gmock.h>

#include "app/rules/Bag.h"
#include "app/rules/Inventory.h"
#include "app/scenes/bag/Goods.h"
#include "support/SmallContent.h"

namespace ms {
namespace {

std::vector<int> indexesOf(const std::vector<const EquipItem*>& items) {
    std::vector<int> indexes;
    for (const EquipItem* item : items) indexes.push_back(item->index);
    return indexes;
}

TEST(BagOrder, WornItemsFirstThenByStarLevelAndIndex) {
    const Database database = small::content();
    User user = PublicMethod::newPlayer(database, 0);
    const auto give = [&](int index, const char* code, int level) {
        user.gunEquip.push_back(
            {.index = index, .equipId = database.equip.at(code).id, .equipCode = code, .equipLv = level});
    };
    give(1, "sword1", 1);
    give(2, "sword2", 1);
    give(3, "mail1", 3);
    give(4, "sword1", 2);
    give(5, "ring1", 1);
    // Items 5 and 1 are worn. They come out as 1, 5, so the order of the slots does not carry
    // over. Item 2 then leads 3 and 4 despite its lower level, because star outranks level.
    user.equip[1] = {5, 0, 0, 1, 0};
    EXPECT_THAT(indexesOf(equipOrder(user, database)), testing::ElementsAre(1, 5, 2, 3, 4));
    // Selling leaves the worn ones out; the bag itself keeps them.
    EXPECT_THAT(indexesOf(equipOrder(user, database, true)), testing::ElementsAre(2, 3, 4));
    EXPECT_EQ(user.gunEquip.size(), 5u);
    // The grid sorts the list itself, worn items included, so later screens read it in that order.
    PublicMethod::sortEquipment(user, database);
    std::vector<int> kept;
    for (const EquipItem& item : user.gunEquip) kept.push_back(item.index);
    EXPECT_THAT(kept, testing::ElementsAre(1, 5, 2, 3, 4));
}

TEST(BagOrder, StacksByStarThenSizeThenIndex) {
    const Database database = small::content();
    User user = PublicMethod::newPlayer(database, 0);
    // All three stacks share a material, so star ties. The stack of 50 goes first, and the two of
    // 20 fall back to index: 2, 1, 3.
    user.material = {{.index = 1, .materialId = small::kOre, .materialNum = 20},
                     {.index = 2, .materialId = small::kOre, .materialNum = 50},
                     {.index = 3, .materialId = small::kOre, .materialNum = 20}};
    std::vector<int> order;
    for (const MaterialStack* stack : materialOrder(user, database)) order.push_back(stack->index);
    EXPECT_THAT(order, testing::ElementsAre(2, 1, 3));
    PublicMethod::sortMaterials(user, database);
    std::vector<int> kept;
    for (const MaterialStack& stack : user.material) kept.push_back(stack.index);
    EXPECT_THAT(kept, testing::ElementsAre(2, 1, 3));
}

}  // namespace
}  // namespace ms
