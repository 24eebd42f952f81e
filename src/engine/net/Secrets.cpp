#include "engine/net/Secrets.h"

#include <sodium.h>

#include <array>

#include "engine/base/Log.h"

namespace ms {

std::string randomKey() {
    if (sodium_init() < 0) throw Error("no source of random keys");
    std::array<unsigned char, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace ms
