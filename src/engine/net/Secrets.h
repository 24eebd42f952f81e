#pragma once

#include <string>
#include <string_view>

namespace ms {

/// 32 hexadecimal digits that nobody can guess, for session keys and room tokens.
std::string randomKey();
/// 32 hexadecimal digits that stand for a secret without revealing it.
std::string digest(std::string_view secret);
/// Takes the same time wherever two secrets differ.
bool isSameSecret(std::string_view one, std::string_view other);

}  // namespace ms
