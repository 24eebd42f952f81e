#pragma once

#include <optional>

#include "app/user/User.h"
#include "engine/base/Files.h"

/// The small local files behind two red dots.
namespace ms::localData {

/// The carnival rewards that were ready to claim, and the carnival day on which they were counted.
struct CarnivalNum {
    int day = 0;
    int num = 0;

    bool operator==(const CarnivalNum&) const = default;
    MS_FIELDS(day, num)
};

/// One file for each account. A missing or damaged one reads as nothing.
void save(const Files& files, const User& user, CarnivalNum count);
std::optional<CarnivalNum> load(const Files& files, const User& user);

/// Whether the arena's combat log has been opened since the last attack; one file for all accounts.
void writeFightTime(const Files& files, bool isOpen);
std::optional<bool> readFightTime(const Files& files);

}  // namespace ms::localData
