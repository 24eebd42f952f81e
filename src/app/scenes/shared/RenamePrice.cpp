/*
 * Reads the price of a rename from the money table and compares it with the player's diamonds.
 */
#include "app/scenes/shared/RenamePrice.h"

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/user/User.h"

namespace ms {

std::optional<int> renamePrice(const Database& database) {
    if (!database.moneyData) return std::nullopt;
    return database.moneyData->modifyName;
}

bool canPayRename(const MyApp& app, int isFirst) {
    const std::optional<int> price = renamePrice(app.db());
    // Any isFirst other than 0 means a paid rename, and diamonds equal to the price are enough.
    return isFirst == 0 || !price || app.user().diamond >= *price;
}

}  // namespace ms
