#pragma once

#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/user/User.h"

namespace ms {

/// By the device's local clock.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
};

TimeOfDay localTimeOfDay(std::int64_t secondsSince1970);

}  // namespace ms

namespace ms::PublicMethod {

/// A meal's energy can be taken from its first hour until minute 1 of its last.
bool isMealTime(db::HourSpan hours, TimeOfDay now);
/// Whether a meal, a login gift or a step of the growth fund can be claimed; false for the other event types.
bool updateActivityTask(const User& user, const Database& database, db::EventType type, TimeOfDay now);

}  // namespace ms::PublicMethod
