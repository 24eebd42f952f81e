#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "check-content/Checks.h"
#include "support/Content.h"

namespace ms {

using Check = void (*)(const Database&, check::Report&);

/// Replaces a row of a table by a changed copy.
template <class Row, class Key, class Change>
void changeRow(db::Table<Row, Key>& table, const std::type_identity_t<Key>& key, Change change) {
    Row row = table.at(key);
    change(row);
    table.put(key, std::move(row));
}

/// What a check says of the real content after `damage`.
inline std::vector<std::string> faultsAfter(Check check, const std::function<void(Database&)>& damage) {
    static const auto resources = check::Resources::load(Files(defaultResourceDir(), {}));
    Database database = testDatabase();
    damage(database);
    check::Report report(resources);
    check(database, report);
    std::vector<std::string> lines;
    for (const check::Fault& fault : report.faults()) lines.push_back(fault.text());
    return lines;
}

}  // namespace ms
