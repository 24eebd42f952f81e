/*
 * Reads a file, parses it and hands the value to a callback, turning content faults into errors
 * that name the file. The value lives only during that call.
 */
#include "app/db/load/Loader.h"

#include "engine/base/Files.h"

namespace ms::db {

void Loader::parse(const std::string& path, const std::function<void(const Value&)>& use) const {
    const auto text = files_.read(path);
    if (!text) throw Error("{}: the file is missing or cannot be read", path);
    try {
        use(Value::parse(*text));
    } catch (const BadContent& fault) {
        throw Error("{}: {}{}{}", path, fault.place(), fault.place().empty() ? "" : ": ", fault.what());
    }
}

}  // namespace ms::db
