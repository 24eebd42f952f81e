/*
 * Serves stage scripts and backgrounds by name out of one mutex-guarded cache, which loads a file
 * on the first request for its path. Scripts set through `put` sit outside that cache and are
 * looked up first. A default-constructed library has no cache, so it can serve only those.
 */
#include "app/db/ScriptLibrary.h"

#include <mutex>
#include <set>

#include "app/db/load/Loader.h"
#include "app/db/load/ScriptFields.h"
#include "engine/base/Files.h"

namespace ms::db {

struct ScriptLibrary::Cache {
    explicit Cache(Files from) : files(std::move(from)) {}

    template <class T>
    const T& fetch(std::map<std::string, T>& loaded, const std::string& path) {
        // Held through the load as well, so two threads asking for the same path cannot both read
        // it.
        const std::scoped_lock lock(mutex);
        if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
        T content;
        Loader(files).loadFile(path, content);
        // Map nodes do not move on insertion and nothing here erases them, so the returned
        // reference lasts as long as the cache.
        return loaded.emplace(path, std::move(content)).first->second;
    }

    Files files;
    std::mutex mutex;
    std::map<std::string, ScriptModule> scripts;
    std::map<std::string, Background> backgrounds;
};

ScriptLibrary::ScriptLibrary(const Files& files) : cache_(std::make_shared<Cache>(files)) {}

const StageScript& ScriptLibrary::script(const std::string& name) const {
    if (const auto found = replaced_.find(name); found != replaced_.end()) return *found->second;
    return cache().fetch(cache().scripts, "db/" + name + ".json").waves;
}

const Background& ScriptLibrary::background(const std::string& name) const {
    return cache().fetch(cache().backgrounds, "data/stage/" + name + "/cfg.json");
}

std::vector<std::string> ScriptLibrary::namesStarting(std::string_view prefix) const {
    // The set sorts the names and drops repeats, such as a script found in two search paths.
    std::set<std::string> names;
    for (const auto& [name, script] : replaced_) {
        if (name.starts_with(prefix)) names.insert(name);
    }
    for (const Path& folder : cache().files.searchPaths()) {
        // With an error code, a search path without a "db" folder gives an empty range instead of
        // throwing.
        std::error_code missing;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "db", missing)) {
            const Path& file = entry.path();
            const std::string name = file.stem().string();
            if (file.extension() == ".json" && name.starts_with(prefix)) names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

void ScriptLibrary::put(const std::string& name, StageScript script) {
    // Swaps this copy's pointer only; copies made earlier keep the script they had.
    replaced_[name] = std::make_shared<const StageScript>(std::move(script));
}

ScriptLibrary::Cache& ScriptLibrary::cache() const {
    if (!cache_) throw Error("no content has been loaded");
    return *cache_;
}

}  // namespace ms::db
