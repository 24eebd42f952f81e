#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ms {

/// The files of one version that differ from what clients have: what the update server serves.
struct UpdatePackage {
    std::string version;
    int engineVersion = 0;
    /// Path and bytes of each file that the version brings.
    std::map<std::string, std::string> files;
    /// When set, the files travel in one archive of this name.
    std::optional<std::string> archive;
    /// For a version that needs a new client: the picture that says where to get it.
    std::optional<std::string> replacementPicture;

    /// Every file that the server must serve, by its path under the package URL: the signed manifest first.
    std::map<std::string, std::string> build(const std::string& secretKey) const;
};

}  // namespace ms
