#pragma once

namespace ms {

struct User;

/// The volumes of music and effects, which an account may keep in its "setting.txt".
namespace Setting {

/// Reads the account's file, or before a login the one without an account, and applies the volumes.
/// A missing or damaged file leaves them as they are.
void load(User& user);

}  // namespace Setting
}  // namespace ms
