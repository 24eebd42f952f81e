#pragma once

#include <string>

namespace ms {
class Database;
}

// What the heavy-field benchmarks share: one crowd, fired at with one shot, drawn or not.
namespace ms::bench::heavy {

constexpr int kMonsters = 100;
constexpr int kCoins = 300;
inline const std::string kMonster = "dm_0";
inline const std::string kBullet = "liubei_b_1";

/// The content, with a monster that nothing brings down, so that the field stays as full as it started.
const Database& content();

}  // namespace ms::bench::heavy
