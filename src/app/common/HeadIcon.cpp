#include "app/common/HeadIcon.h"

#include "app/rules/Accounts.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Files.h"
#include "engine/net/Http.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

/// Also the stencil.
constexpr const char* kDefaultPicture = "data/icon/head/head.png";
constexpr std::size_t kLargestAvatarBytes = 1 << 20;

/// Portrait names come from other players, so they may name no more than a picture of that folder.
std::string portraitPath(const std::string& name) {
    const bool isPlainName = !name.empty() && name.find_first_of("/\\") == std::string::npos;
    return isPlainName ? "data/icon/hero/" + name + "_s.png" : kDefaultPicture;
}

/// A player who logged in without a social network shows his chosen portrait only once portraits are on offer.
std::string ownIcon(const User& user) {
    if (PublicMethod::isSocialLogin(user) || !user.headIcon.empty()) return user.pic;
    return "";
}

}  // namespace

HeadIcon::HeadIcon(const std::string& accountId, const std::string& icon) : NodeOf(kDefaultPicture) {
    if (PublicMethod::friendsType(accountId)) {
        showAvatar(accountId, icon);
    } else {
        showPicture(portraitPath(icon));
    }
}

HeadIcon::HeadIcon(const User& user) : HeadIcon(user.userID, ownIcon(user)) {}

HeadIcon::~HeadIcon() = default;

void HeadIcon::showAvatar(const std::string& accountId, const std::string& address) {
    const auto source = PublicMethod::avatarSource(accountId, address);
    if (!source) return showPicture(kDefaultPicture);
    if (engine().files().readLocal(source->cacheFile)) return showPicture(source->cacheFile);

    download_ = std::make_unique<HttpGet>(source->url, kLargestAvatarBytes);
    polling_ = onUpdate([this, cacheFile = source->cacheFile](double) { awaitDownload(cacheFile); });
}

void HeadIcon::awaitDownload(const std::string& cacheFile) {
    const std::optional<HttpResponse> response = download_->poll();
    if (!response) return;
    if (response->ok() && engine().files().writeLocal(cacheFile, response->body)) showPicture(cacheFile);
    download_.reset();
    stop(polling_);
}

void HeadIcon::showPicture(const std::string& path) {
    add<Sprite>(engine().assets().hasPicture(path) ? path : kDefaultPicture);
}

}  // namespace ms
