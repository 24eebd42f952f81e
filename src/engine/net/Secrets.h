#pragma once

#include <string>

namespace ms {

/// 32 hexadecimal digits that nobody can guess, for session keys and room tokens.
std::string randomKey();

}  // namespace ms
