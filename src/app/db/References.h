#pragma once

#include <string>
#include <vector>

namespace ms {

class Database;

namespace db {

/// A content value that names a row, a stage script or a background that is not there.
struct BrokenReference {
    std::string table;
    std::string row;
    std::string field;
    std::string problem;

    /// "Guns: liubei_101_1.xskill: GunsStorage has no row lost".
    std::string text() const;
};

/// Every broken reference of the content, in the order of the tables. Reads every stage script and background that
/// the content names, so that the battles find them later.
std::vector<BrokenReference> brokenReferences(const Database& database);

}  // namespace db
}  // namespace ms
