#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ms {

/// The SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
std::string sha256Hex(std::string_view bytes);

/// An Ed25519 key pair, each half as hexadecimal digits. The secret half signs; the public half checks.
struct SigningKeys {
    std::string publicKey;
    std::string secretKey;

    static SigningKeys generate();
};

/// The detached signature of the bytes, as hexadecimal digits. Throws on a malformed key.
std::string signHex(std::string_view bytes, std::string_view secretKeyHex);
/// False for a malformed key or signature as well as for a wrong one.
bool verifySignature(std::string_view bytes, std::string_view signatureHex, std::string_view publicKeyHex);

/// Bytes from hexadecimal digits; nothing when the text is not that.
std::optional<std::string> fromHex(std::string_view digits);
std::string toHex(std::string_view bytes);

}  // namespace ms
