/*
 * Stores the due free forges in the record before entering the shop, so that the scene starts with
 * them already there.
 */
#include "app/scenes/shared/FreeForges.h"

#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/net/messages/PossessionState.h"

namespace ms {

bool enterOnFreeForges(MyApp& app, const Message& message) {
    const auto due = message.as<msg::SendFreeEquipForge>();
    if (!due) return false;
    app.record().takeFreeForges(*due);
    app.enterScene("ExchangeShopScene");
    return true;
}

}  // namespace ms
