#pragma once

#include <string>
#include <string_view>

#include "app/user/Social.h"

namespace ms::PublicMethod {

/// Fills each "%s" of a notice format with the next of "param1", "param2", ...
std::string replaceWords(std::string_view format, const NoticeParams& params);

}  // namespace ms::PublicMethod
