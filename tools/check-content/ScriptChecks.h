#pragma once

#include <string>

#include "app/db/Database.h"
#include "app/db/StageScript.h"
#include "check-content/Report.h"

namespace ms::check {

/// Checks lists of waves wherever they stand: in a stage script, the endless list or a break-in.
class ScriptChecks {
public:
    ScriptChecks(const Database& database, Report& report) : database_(database), report_(report) {}

    /// Loads and checks the script that a row's field names, once however many rows name it. Null when it is missing.
    const db::StageScript* named(const RowCheck& owner, std::string_view field, const std::string& name);

    /// Checks the scripts of a family, the prefix followed by a number, that no row has named: a row may name any.
    void unnamed(std::string_view family);

    void waves(const std::string& file, const db::StageScript& script) const;
    void groups(const RowCheck& row, const std::vector<db::MonsterGroup>& groups) const;

private:
    void wave(const RowCheck& row, const db::Wave& wave) const;
    void spawn(const RowCheck& row, const std::string& field, const std::string& code, Vec2 start,
               const db::Route& route) const;

    const Database& database_;
    Report& report_;
    std::set<std::string> checked_;
};

/// The name is the family's prefix followed by a number.
bool isNumbered(std::string_view name, std::string_view family);

/// The background that a row's `map` names exists, with its pictures and music.
void checkBackground(const Database& database, const RowCheck& row, const std::string& map);

}  // namespace ms::check
