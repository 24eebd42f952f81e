#pragma once

namespace ms {

struct User;

/// The volumes of music and effects, which an account may keep in its "setting.txt". The game reads the file and
/// never writes it.
namespace Setting {

/// Reads the account's file, or before a login the one without an account, and applies the volumes.
/// A missing or damaged file leaves them as they are.
void load(User& user);
/// Hands the player's volumes to the audio.
void apply(const User& user);

}  // namespace Setting
}  // namespace ms
