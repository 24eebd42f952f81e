/*
 * Gives each rules test its own small database and new player, with short ways to add items,
 * generals and talents.
 */
#pragma once

#include <gmock/gmock.h>

#include "app/rules/Inventory.h"
#include "support/SmallContent.h"

namespace ms {

/// A new player in the small content.
class RulesTest : public testing::Test {
protected:
    Hero& starter() { return user.heros.at(1); }
    int give(const std::string& equipCode) {
        return PublicMethod::addEquip(user, database, database.equip.at(equipCode)).index;
    }
    Hero& recruitSecond() { return PublicMethod::addHero(user, database, database.guns.at("guanyu_101_1")); }
    void learn(auto talent, double value) { small::learn(database, user.talent, talent, value); }

    Database database = small::content();
    // Must stay below database, which has to be built before the player is made from it.
    User user = PublicMethod::newPlayer(database, 0);
};

}  // namespace ms
