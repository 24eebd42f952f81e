#pragma once

#include <string>
#include <string_view>

// What a name may hold. A name stands beside others in lists, rankings and announcements: it must show every
// character it has, and none that draws nothing or turns the text around it, so that it cannot pass for another.

namespace ms::server {

/// Without the spaces of any script at either end.
std::u32string trimmedName(std::u32string name);
/// Whether every character shows: no control, format, invisible, private or invalid one, and no combining mark
/// without a character to draw on.
bool isShowableName(const std::u32string& name);
/// What shows of a text given as a name elsewhere, such as an account's: the rest is dropped, and the ends trimmed.
std::string showablePart(std::string_view text);

}  // namespace ms::server
