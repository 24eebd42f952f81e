/*
 * Reads the fight's kind from `User` on each call; the header only forward-declares that type.
 */
#include "app/battle/BattleContext.h"

#include "app/user/User.h"

namespace ms::battle {

bool BattleContext::isPvp() const {
    return user.isPvp;
}

bool BattleContext::isExpedition() const {
    return user.isExpedition;
}

}  // namespace ms::battle
