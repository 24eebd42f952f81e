#pragma once

#include <optional>

// What a rename costs, for the two rename dialogs (the profile's and the city's).

namespace ms {

class Database;
class MyApp;

/// The diamonds that a paid rename costs; none when the table names no price.
std::optional<int> renamePrice(const Database& database);
/// Whether the rename may go to the server: a free one, one with no price to check, or diamonds enough.
bool canPayRename(const MyApp& app, int isFirst);

}  // namespace ms
