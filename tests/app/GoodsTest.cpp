/*
 * Checks the text lines that getEquipPar makes from an equip row: which values get a line, in what
 * order, how each number is written and which label set words it.
 */
#include <gmock/gmock.h>

#include "app/db/ItemRows.h"
#include "app/rules/EquipLines.h"
#include "app/rules/Inventory.h"
#include "support/SmallContent.h"

namespace ms {
namespace {

using testing::ElementsAre;

TEST(EquipLines, AtMostThreeInTheirOrderWithoutTheEmptyOnes) {
    Database database = small::content();
    const User user = PublicMethod::newPlayer(database, 0);
    // The bow has four values above zero and a speed of 0. The speed gets no line, 31.2 is shown
    // as 32, and HP would be the fourth line, so it is dropped.
    db::Equip bow{db::Item{.code = "bow", .id = 90}};
    bow.atk = {31.2};
    bow.speed = {0};
    bow.repair = {1};
    bow.gunPower = {2};
    bow.HP = {18};
    EXPECT_THAT(PublicMethod::getEquipPar(user, database, bow, 1), ElementsAre("攻击 32", "修复 1", "机枪攻击 2"));

    db::Equip blade{db::Item{.code = "blade", .id = 91}};
    blade.atk = {34};
    blade.speed = {0.05};
    blade.HP = {30};
    EXPECT_THAT(PublicMethod::getEquipPar(user, database, blade, 1), ElementsAre("攻击 34", "速度 5%", "装甲 30"));

    // The slot panel has words of its own and no space before the number.
    const auto panel = PublicMethod::EquipLabels::slotPanel;
    // Another label set changes only the words and the spacing; the choice of values, their order
    // and the limit of three stay.
    EXPECT_THAT(PublicMethod::getEquipPar(user, database, bow, 1, nullptr, panel),
                ElementsAre("攻击32", "修复值1", "机枪伤害2"));
    EXPECT_THAT(PublicMethod::getEquipPar(user, database, blade, 1, nullptr, panel),
                ElementsAre("攻击34", "速度5%", "护甲值30"));
}

}  // namespace
}  // namespace ms
