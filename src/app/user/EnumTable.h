#pragma once

#include <array>
#include <cstddef>

#include "app/db/Kinds.h"
#include "app/net/MessageBook.h"

namespace ms {

/// One value for each member of an enum that counts from 1, in that order.
template <class Key, class Value, std::size_t Count>
struct EnumTable {
    std::array<Value, Count> values{};

    Value& operator[](Key key) { return values.at(static_cast<std::size_t>(key) - 1); }
    const Value& operator[](Key key) const { return values.at(static_cast<std::size_t>(key) - 1); }

    auto begin() { return values.begin(); }
    auto end() { return values.end(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

    bool operator==(const EnumTable&) const = default;
    MS_FIELDS(values)
};

template <class Value>
using PerSeat = EnumTable<Seat, Value, kSeats.size()>;
template <class Value>
using PerPart = EnumTable<PartKind, Value, kPartKinds.size()>;

/// True for each station that is open.
using UnitLocks = EnumTable<Station, bool, kStations.size()>;

inline constexpr UnitLocks kAllUnitsOpen{{true, true, true, true, true, true, true}};

}  // namespace ms
