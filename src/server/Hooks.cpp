/*
 * Collects the features' registrations by name and lets each add its hooks, so the order of the
 * names decides the order of the hooks.
 */
#include "server/Hooks.h"

namespace ms::server {
namespace {

// A static inside the function exists as soon as the first registration asks for it, whichever
// file is initialized first.
auto& features() {
    static std::multimap<std::string, void (*)(Hooks&)> byName;
    return byName;
}

}  // namespace

Registration::Registration(const char* name, void (*addHooks)(Hooks&)) {
    features().emplace(name, addHooks);
}

Hooks Hooks::gather() {
    Hooks hooks;
    for (const auto& [name, addHooks] : features()) {
        addHooks(hooks);
    }
    return hooks;
}

void Hooks::command(const std::string& usage, std::function<void(Request&, Arguments&)> run) {
    const std::string name = usage.substr(0, usage.find(' '));
    if (!commands.try_emplace(name, Command{usage, std::move(run)}).second)
        throw Error("two commands are named {}", name);
}

void Hooks::addHandler(MsgID id, Handler handler) {
    if (!handlers.try_emplace(id, std::move(handler)).second) throw Error("message {} has two handlers", numberOf(id));
}

}  // namespace ms::server
