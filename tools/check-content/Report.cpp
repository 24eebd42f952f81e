/*
 * Keeps the set of resource paths read from the art index, and turns each failed test on a row
 * into a fault in the shared report. A row check carries the file and row labels, so its tests
 * need only name the field; it holds the report by reference, so the report must outlive it.
 */
#include "check-content/Report.h"

#include "app/db/load/Loader.h"

namespace ms::check {
namespace {

struct IndexedPaths {
    std::set<std::string, std::less<>>& paths;
};

/// Pictures and skeletons are records keyed by path; the other files are a plain list.
void read(const db::Value& index, IndexedPaths& target) {
    for (const db::Value& section : index.expect(db::Value::Kind::record).items) {
        // An entry with a key gives the key as its path, a plain list item its text.
        for (const db::Value& entry : section.items) target.paths.insert(entry.key.empty() ? entry.text : entry.key);
    }
}

}  // namespace

Resources Resources::load(const Files& files) {
    Resources resources;
    IndexedPaths target{resources.paths_};
    db::Loader(files).loadFile("index.json", target);
    return resources;
}

bool Resources::contains(std::string_view path) const {
    constexpr std::string_view kSkeletonSuffix = ".xml";
    // "a/b.xml" is looked up as "a/b"; any other suffix stays part of the path.
    if (path.ends_with(kSkeletonSuffix)) path.remove_suffix(kSkeletonSuffix.size());
    return paths_.contains(path);
}

std::string Fault::text() const {
    return fmt::format("{}: {}.{}: {}", file, row, field, problem);
}

RowCheck::RowCheck(Report& report, std::string file, std::string row)
    : report_(report), file_(std::move(file)), row_(std::move(row)) {}

bool RowCheck::resource(std::string_view field, std::string_view folder, std::string_view name,
                        std::string_view suffix) const {
    if (name.empty()) return true;
    const std::string path = fmt::format("{}{}{}", folder, name, suffix);
    return expect(report_.resources_.contains(path), field, "no resource {}", path);
}

bool RowCheck::uniqueId(std::string_view kind, int id, std::string_view field) const {
    // When the id is taken, try_emplace keeps the first holder, so later duplicates all name that
    // same row. Kinds are counted apart: item 5 and stage 5 do not clash.
    const auto [holder, isNew] = report_.idHolders_.try_emplace({std::string(kind), id}, row_);
    return expect(isNew, field, "{} already belongs to {}", id, holder->second);
}

void RowCheck::fail(std::string_view field, std::string problem) const {
    report_.faults_.push_back({file_, row_, std::string(field), std::move(problem)});
}

}  // namespace ms::check
