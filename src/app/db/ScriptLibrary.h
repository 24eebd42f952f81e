#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ms {
class Files;
}

namespace ms::db {

struct BackgroundLayer;
struct Wave;

/// Stage scripts and backgrounds, each read from its file when it is first asked for and kept from then on.
/// Copies share what has been read, and may be used from several threads. The rows are in StageScript.h.
class ScriptLibrary {
public:
    ScriptLibrary() = default;
    explicit ScriptLibrary(const Files& files);

    /// Both throw an `Error` that names a missing or malformed file.
    const std::vector<Wave>& script(const std::string& name) const;
    const std::vector<BackgroundLayer>& background(const std::string& name) const;

    /// The scripts whose names begin so, on file or put in, by name.
    std::vector<std::string> namesStarting(std::string_view prefix) const;

    /// Stands in for the file of that name, in this copy only.
    void put(const std::string& name, std::vector<Wave> script);

private:
    struct Cache;

    Cache& cache() const;

    std::shared_ptr<Cache> cache_;
    std::map<std::string, std::shared_ptr<const std::vector<Wave>>> replaced_;
};

}  // namespace ms::db
