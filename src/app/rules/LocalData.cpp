/*
 * Keeps two small JSON records on the device, one in the account's folder and one under a fixed
 * name. Each pair of functions shares a record struct and a file name, so the writer and the
 * reader must change together.
 */
#include "app/rules/LocalData.h"

#include "app/net/RecordJson.h"
#include "app/rules/Accounts.h"

namespace ms::localData {
namespace {

constexpr std::string_view kFightTimeFile = "FightTime.txt";

struct CarnivalFile {
    CarnivalNum carnivalNum;
    MS_FIELDS(carnivalNum)
};

struct FightTimeFile {
    bool isOpen = true;
    MS_FIELDS(isOpen)
};

// The name depends on userID, so accounts on the same device do not overwrite each other.
std::string carnivalFileName(const User& user) {
    return PublicMethod::accountFolder(user.userID) + "/localData.txt";
}

}  // namespace

void save(const Files& files, const User& user, CarnivalNum count) {
    files.writeLocal(carnivalFileName(user), toJson(CarnivalFile{count}));
}

std::optional<CarnivalNum> load(const Files& files, const User& user) {
    const auto file = fromJson<CarnivalFile>(files.readLocal(carnivalFileName(user)).value_or(""));
    // Carnival days count from 1, so a file without one is damaged.
    if (!file || file->carnivalNum.day < 1) return std::nullopt;
    return file->carnivalNum;
}

void writeFightTime(const Files& files, bool isOpen) {
    files.writeLocal(kFightTimeFile, toJson(FightTimeFile{isOpen}));
}

// The caller has three answers to tell apart: true, false and no readable record.
std::optional<bool> readFightTime(const Files& files) {
    const auto file = fromJson<FightTimeFile>(files.readLocal(kFightTimeFile).value_or(""));
    return file ? std::optional(file->isOpen) : std::nullopt;
}

}  // namespace ms::localData
