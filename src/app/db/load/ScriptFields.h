#pragma once

#include "app/db/StageScript.h"
#include "app/db/load/Reader.h"

namespace ms::db {

void read(const Value& value, Wave& row);
void read(const Value& value, BreakIn& row);
void read(const Value& value, BackgroundLayer& row);

}  // namespace ms::db
