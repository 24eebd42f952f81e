/*
 * Gives keys as 32 hexadecimal digits, either random or hashed from a secret, and compares
 * secrets. Both kinds of key fill the same 16-byte array, which digitsOf prints.
 */
#include "engine/net/Secrets.h"

#include <sodium.h>

#include <array>

#include "engine/base/Log.h"

namespace ms {
namespace {

using Key = std::array<unsigned char, 16>;

void startSodium() {
    if (sodium_init() < 0) throw Error("no source of random keys");
}

std::string digitsOf(const Key& key) {
    return fmt::format("{:02x}", fmt::join(key, ""));
}

}  // namespace

std::string randomKey() {
    startSodium();
    Key key;
    randombytes_buf(key.data(), key.size());
    return digitsOf(key);
}

std::string digest(std::string_view secret) {
    startSodium();
    Key key;
    const auto* bytes = reinterpret_cast<const unsigned char*>(secret.data());
    // No key goes in, so equal secrets give equal digits.
    crypto_generichash(key.data(), key.size(), bytes, secret.size(), nullptr, 0);
    return digitsOf(key);
}

bool isSameSecret(std::string_view one, std::string_view other) {
    // sodium_memcmp reads the same count from both, so the sizes must match first.
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

}  // namespace ms
