#pragma once

#include "app/db/StageScript.h"
#include "app/db/load/Reader.h"

namespace ms::db {

/// A stage script's file; a module of any other shape holds no wave.
struct ScriptModule {
    StageScript waves;
};

void read(const Value& value, Wave& row);
void read(const Value& value, ScriptModule& module);
void read(const Value& value, BreakIn& row);
void read(const Value& value, BackgroundLayer& row);

}  // namespace ms::db
