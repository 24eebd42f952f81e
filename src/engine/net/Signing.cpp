/*
 * Hashes, signs and checks bytes with libsodium, passing hashes, keys and signatures in and out as
 * hexadecimal text. Raw forms exist only within a call: fromHex decodes what comes in, the size is
 * checked, and toHex encodes what goes out. The functions that hash, sign or check start the
 * library themselves, so callers need no set-up.
 */
#include "engine/net/Signing.h"

#include <sodium.h>

#include "engine/base/Log.h"

namespace ms {
namespace {

void startSodium() {
    if (sodium_init() < 0) throw Error("the cryptography library cannot start");
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string toHex(std::string_view bytes) {
    // sodium_bin2hex also writes a closing zero: 3 bytes need 7 characters, and pop_back leaves 6.
    std::string digits(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(digits.data(), digits.size(), bytesOf(bytes), bytes.size());
    digits.pop_back();
    return digits;
}

std::optional<std::string> fromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    std::string bytes(digits.size() / 2, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, sodium_hex2bin can stop at a foreign character and still report
    // success. For "12zz" it decodes 1 byte where 2 are expected, so the length and end checks
    // turn the text down.
    if (sodium_hex2bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), digits.data(), digits.size(),
                       nullptr, &length, &end) != 0 ||
        length != bytes.size() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return bytes;
}

std::string sha256Hex(std::string_view bytes) {
    startSodium();
    std::string hash(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(hash.data()), bytesOf(bytes), bytes.size());
    return toHex(hash);
}

SigningKeys SigningKeys::generate() {
    startSodium();
    std::string publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    std::string secretKey(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                        reinterpret_cast<unsigned char*>(secretKey.data()));
    SigningKeys keys{toHex(publicKey), toHex(secretKey)};
    // Wipes the raw copy of the secret; the hexadecimal one goes to the caller, who must guard it.
    sodium_memzero(secretKey.data(), secretKey.size());
    return keys;
}

std::string signHex(std::string_view bytes, std::string_view secretKeyHex) {
    startSodium();
    std::optional<std::string> secretKey = fromHex(secretKeyHex);
    // libsodium reads a fixed number of bytes through a bare pointer, so a shorter key would be
    // read past its end.
    if (!secretKey || secretKey->size() != crypto_sign_SECRETKEYBYTES) throw Error("not a signing key");
    std::string signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr, bytesOf(bytes), bytes.size(),
                         bytesOf(*secretKey));
    sodium_memzero(secretKey->data(), secretKey->size());
    return toHex(signature);
}

bool verifySignature(std::string_view bytes, std::string_view signatureHex, std::string_view publicKeyHex) {
    startSodium();
    const std::optional<std::string> signature = fromHex(signatureHex);
    const std::optional<std::string> publicKey = fromHex(publicKeyHex);
    // The sizes are checked before the call because it takes both pointers without lengths.
    if (!signature || signature->size() != crypto_sign_BYTES) return false;
    if (!publicKey || publicKey->size() != crypto_sign_PUBLICKEYBYTES) return false;
    return crypto_sign_verify_detached(bytesOf(*signature), bytesOf(bytes), bytes.size(), bytesOf(*publicKey)) == 0;
}

}  // namespace ms
