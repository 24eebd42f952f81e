#pragma once

#include <any>
#include <map>

#include "app/net/RecordJson.h"
#include "engine/base/Log.h"

namespace ms::server {

/// What a feature keeps on the server: a record with the name that it is stored under.
///
///     struct MineState {
///         static constexpr auto kName = "mine";
///         double lastHarvest = 0;
///         MS_FIELDS(lastHarvest)
///     };
///
/// Fields are stored by name, so they may be added and dropped at any time.
template <class T>
concept State = Record<T> && requires {
    T::kName;
};

/// One value of each state type; one that was never written has its defaults. A plain value that can be copied.
class States {
public:
    template <State S>
    const S& get() const {
        Slot& slot = slots_[S::kName];
        if (!slot.value.has_value()) {
            std::optional<S> stored = fromJson<S>(slot.json);
            if (!stored) throw Error("the stored record {} is damaged", S::kName);
            slot.value = std::move(*stored);
        }
        return std::any_cast<const S&>(slot.value);
    }

    template <State S>
    S& edit() {
        get<S>();
        Slot& slot = slots_[S::kName];
        slot.encodeEdited = [](const std::any& value) { return toJson(std::any_cast<const S&>(value)); };
        return std::any_cast<S&>(slot.value);
    }

    void load(const std::string& name, std::string json);
    /// The JSON, by name, of every state that edits have changed since the last call.
    std::map<std::string, std::string> takeChanges();

private:
    struct Slot {
        std::string json = "{}";
        std::any value;  ///< read from `json` when it is first asked for
        std::string (*encodeEdited)(const std::any&) = nullptr;
    };

    mutable std::map<std::string, Slot> slots_;
};

}  // namespace ms::server
