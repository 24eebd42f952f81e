#pragma once

#include "engine/nodes/TextLayout.h"

/// The game's colours and text styles. Light ones are for night panels and open scenes, dark ones for paper.
namespace ms::style {

constexpr Color cream{255, 255, 225};
constexpr Color gold = Color::hex(0xffd76a);
constexpr Color jade = Color::hex(0x7be8b8);
constexpr Color red = Color::hex(0xff7a66);
constexpr Color blue = Color::hex(0x8cc8ff);
constexpr Color grey = Color::hex(0xa9a3b8);
constexpr Color ink = Color::hex(0x241a2b);
constexpr Color brown = Color::hex(0x5a3a22);
constexpr Color darkRed = Color::hex(0xb02a24);
constexpr Color darkJade = Color::hex(0x1c7a63);

inline const TextStyle body{.size = 24, .color = cream};
inline const TextStyle hint{.size = 20, .color = grey};
inline const TextStyle onPaper{.size = 24, .color = brown};
/// Readable over any picture.
inline const TextStyle overlay{.size = 24, .color = cream, .outlineColor = ink, .outlineSize = 2};
/// The slanted face of captions and numbers.
inline const TextStyle caption{
    .size = 28, .color = cream, .outlineColor = ink, .outlineSize = 2, .font = "fonts/caption.ttf"};
inline const TextStyle heading = caption.sized(34).colored(gold);

}  // namespace ms::style
