/*
 * Derives names from account ids: the kind of account, the payment id, a local folder, and an
 * avatar's address with its cache file. The functions keep no state, and avatarSource builds its
 * path through accountFolder.
 */
#include "app/rules/Accounts.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace ms::PublicMethod {
namespace {

constexpr std::size_t kRoleSuffixLength = 4;
constexpr std::size_t kLongestAddress = 1024;

// In "https://host/app/key/picture/size", counting the empty segment between the first two slashes.
constexpr std::size_t kPictureSegment = 5;
constexpr std::size_t kSizeSegment = 6;
constexpr std::string_view kAvatarSize = "100";

}  // namespace

// The prefix must match exactly, colon and capitals included.
bool friendsType(std::string_view accountId) {
    return accountId.starts_with("QQ:") || accountId.starts_with("WECHAT:");
}

bool isSocialLogin(const User& user) {
    return user.applogin == LoginPlatform::qq || user.applogin == LoginPlatform::weixin;
}

std::string getAccountID(const User& user) {
    const std::size_t length = user.userID.size();
    // "100012340001" gives "10001234"; an id of four characters or fewer gives an empty string.
    return length > kRoleSuffixLength ? user.userID.substr(0, length - kRoleSuffixLength) : "";
}

std::string removeSeparator(std::string_view text, char separator) {
    std::string result(text);
    std::erase(result, separator);
    return result;
}

std::string accountFolder(std::string_view accountId) {
    // The colon goes first, so "QQ:12" is passed on as "QQ12".
    return safePathComponent(removeSeparator(accountId, ':'));
}

std::optional<AvatarSource> avatarSource(std::string_view accountId, std::string_view address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    if (!isWeb || address.size() > kLongestAddress) return std::nullopt;

    std::vector<std::string> segments = split(address, '/');
    // Short addresses are padded with empty segments, so both indexes below exist.
    segments.resize(kSizeSegment + 1);
    AvatarSource source{std::string(address)};
    // An address ending in "/picture/" becomes "/picture/100"; one that already has 100 there
    // stays as it is.
    if (segments[kSizeSegment] != kAvatarSize) source.url += kAvatarSize;
    source.cacheFile = "head/" + accountFolder(accountId) + "/" + safePathComponent(segments[kPictureSegment]) + ".jpg";
    return source;
}

}  // namespace ms::PublicMethod
