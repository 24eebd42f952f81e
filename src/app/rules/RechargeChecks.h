#pragma once

#include "app/db/Database.h"
#include "app/db/ShopRows.h"
#include "app/user/User.h"
#include "engine/base/Date.h"

namespace ms::PublicMethod {

/// The hero event's row: the last of its type.
const db::GiftRecharge* heroEventRow(const Database& database);
/// A meal's energy can be taken from its first hour until minute 1 of its last.
bool isMealTime(db::HourSpan hours, const Date& now);
/// Whether a meal, a login gift or a step of the growth fund can be claimed; false for the other event types.
bool updateActivityTask(const User& user, const Database& database, db::EventType type, const Date& now);

}  // namespace ms::PublicMethod
