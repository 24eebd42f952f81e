#pragma once

#include <vector>

#include "app/db/Database.h"
#include "app/user/User.h"

// Whether mail attachments fit the bag, for the mail panel and the server alike.

namespace ms::PublicMethod {

/// Every equipment piece takes a place; the materials of one kind are stacked up to their limit, without counting
/// room left in the stacks already held. Attachments that need no place always fit.
bool mailFits(const User& user, const Database& database, const std::vector<MailEntry>& entries);

}  // namespace ms::PublicMethod
