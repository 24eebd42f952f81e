#pragma once

#include <string>

#include "engine/nodes/Shapes.h"

namespace ms {

class HttpGet;
struct User;

/// A player's round portrait, centred on the node's origin: a general's picture or, for the account of a social
/// network, an avatar that is fetched once and then kept among the local files.
class HeadIcon final : public NodeOf<HeadIcon, MaskNode> {
public:
    /// `icon` is a portrait name, or the avatar's address for a QQ or WeChat account.
    HeadIcon(const std::string& accountId, const std::string& icon);
    /// The player's own.
    explicit HeadIcon(const User& user);
    ~HeadIcon() override;

private:
    void showAvatar(const std::string& accountId, const std::string& address);
    void awaitDownload(const std::string& cacheFile);
    void showPicture(const std::string& path);

    std::unique_ptr<HttpGet> download_;
    TaskId polling_{};
};

}  // namespace ms
