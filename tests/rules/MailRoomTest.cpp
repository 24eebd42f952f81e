/*
 * Checks whether a player's bags have places for a set of mail. Each test first sets the bag to a
 * known number of free places, then asks mailFits about the entries. Materials need places by the
 * stack, equipment by the piece, and gold needs none, so it fits even a full bag.
 */
#include <climits>

#include "app/rules/Bag.h"
#include "app/rules/MailRoom.h"
#include "rules/RulesTest.h"

namespace ms {
namespace {

using MailRoom = RulesTest;

MailEntry ore(int count) {
    return {.type = MailKind::material, .num = count, .id = small::kOre};
}

/// Leaves `free` places in each bag.
void leaveRoom(User& user, const Database& database, int free) {
    // Free places must follow bagSize one for one: with 10 free and 2 wanted, the size drops by 8.
    user.bagSize -= PublicMethod::judgeMaterialBag(user, database) - free;
}

TEST_F(MailRoom, MaterialsOfOneKindAreStackedBeforeTheyAreCounted) {
    const struct {
        std::vector<MailEntry> entries;
        int free;
        bool fits;
    } cases[] = {
        {{ore(30), ore(30), ore(30), ore(10)}, 2, true},
        {{ore(30), ore(30), ore(30), ore(10)}, 1, false},
        {{ore(99)}, 1, true},
        {{ore(100)}, 1, false},
        // Mail upon mail of one kind adds up past the range of a count, and needs more places than any bag has.
        {{ore(INT_MAX), ore(INT_MAX)}, 1000, false},
        {{{.type = MailKind::gold, .num = 5}}, 0, true},
        {{}, 0, true},
    };
    // Counts of 30, 30, 30 and 10 add up to 100, which at 99 to a stack takes two places, not
    // four.
    for (const auto& example : cases) {
        User held = user;
        leaveRoom(held, database, example.free);
        EXPECT_EQ(PublicMethod::mailFits(held, database, example.entries), example.fits)
            << example.entries.size() << " entries, " << example.free << " free";
    }
}

TEST_F(MailRoom, EachPieceOfEquipmentTakesAPlace) {
    const MailEntry piece{.type = MailKind::equipment, .num = 1, .id = 1};
    leaveRoom(user, database, 2);
    ASSERT_EQ(PublicMethod::judgeEquipBag(user, database), 2);
    EXPECT_TRUE(PublicMethod::mailFits(user, database, {piece, piece}));
    EXPECT_FALSE(PublicMethod::mailFits(user, database, {piece, piece, piece}));
}

}  // namespace
}  // namespace ms
