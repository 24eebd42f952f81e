#pragma once

// What a name may hold: the character classes that the rename needs, without a library of the whole standard.

namespace ms::server {

/// Shows nothing, or only turns or joins the text around it.
bool isHiddenCharacter(char32_t character);
/// Draws only on the character before it.
bool isCombiningMark(char32_t character);

}  // namespace ms::server
