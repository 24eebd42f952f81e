#pragma once

#include <string>
#include <string_view>

#include "app/user/User.h"

// Account ids, and the local files that are named after them.

namespace ms::PublicMethod {

/// Whether the id is that of a QQ or WeChat account.
bool friendsType(std::string_view accountId);
/// Whether the player logged in through QQ or WeChat.
bool isSocialLogin(const User& user);
/// The id that goes with a store payment: the role's without its last four characters.
std::string getAccountID(const User& user);

std::string removeSeparator(std::string_view text, char separator);
/// The account's folder among the local files. Ids come from the server, so this is one harmless path component.
std::string accountFolder(std::string_view accountId);

/// Where a social network's avatar is fetched from, and the local file that keeps it.
struct AvatarSource {
    std::string url;
    std::string cacheFile;
};

/// Nothing unless the address is an http or https one of sensible length.
std::optional<AvatarSource> avatarSource(std::string_view accountId, std::string_view address);

}  // namespace ms::PublicMethod
