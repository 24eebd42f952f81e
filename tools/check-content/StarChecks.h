#pragma once

#include "app/db/Database.h"
#include "app/db/StageRows.h"
#include "check-content/Report.h"

namespace ms::check {

/// The stage's stars, timed chests and win conditions can be earned with the waves that it has.
void checkGoals(const Database& database, const RowCheck& row, const db::Stage& stage,
                const std::vector<db::Wave>& script);
void checkGoals(const Database& database, const RowCheck& row, const db::ActivityStage& stage,
                const std::vector<db::Wave>& script);

}  // namespace ms::check
