#include "app/rules/LocalData.h"

#include <nlohmann/json.hpp>

#include "app/rules/Accounts.h"

namespace ms::localData {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kFightTimeFile = "FightTime.txt";

std::string carnivalFile(const User& user) {
    return PublicMethod::accountFolder(user.userID) + "/localData.txt";
}

/// Null unless the value is an object with that member.
Json member(const Json& object, const char* name) {
    return object.is_object() ? object.value(name, Json()) : Json();
}

Json readJson(const Files& files, std::string_view name) {
    return Json::parse(files.readLocal(name).value_or(""), nullptr, false);
}

}  // namespace

void save(const Files& files, const User& user, CarnivalNum count) {
    const Json record = {{"carnivalNum", {{"day", count.day}, {"num", count.num}}}};
    files.writeLocal(carnivalFile(user), record.dump());
}

std::optional<CarnivalNum> load(const Files& files, const User& user) {
    const Json record = member(readJson(files, carnivalFile(user)), "carnivalNum");
    const Json day = member(record, "day");
    const Json num = member(record, "num");
    if (!day.is_number_integer() || !num.is_number_integer()) return std::nullopt;
    return CarnivalNum{day.get<int>(), num.get<int>()};
}

void writeFightTime(const Files& files, bool isOpen) {
    files.writeLocal(kFightTimeFile, Json{{"isOpen", isOpen}}.dump());
}

std::optional<bool> readFightTime(const Files& files) {
    const Json isOpen = member(readJson(files, kFightTimeFile), "isOpen");
    return isOpen.is_boolean() ? std::optional(isOpen.get<bool>()) : std::nullopt;
}

}  // namespace ms::localData
