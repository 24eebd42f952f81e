#pragma once

#include <string>

namespace ms {

/// The first four are numbered as the reward popups number them.
enum class RewardKind { gold = 1, diamond, material, equipment, energy, playerExp, collide };

/// An amount of something that the player can be given.
struct Reward {
    RewardKind kind = RewardKind::gold;
    /// The row of `Database::material` or `Database::equip`; empty for the other kinds.
    std::string code;
    int count = 0;

    static Reward gold(int count) { return {RewardKind::gold, {}, count}; }
    static Reward diamond(int count) { return {RewardKind::diamond, {}, count}; }
    static Reward energy(int count) { return {RewardKind::energy, {}, count}; }
    static Reward material(std::string code, int count) { return {RewardKind::material, std::move(code), count}; }
    static Reward equipment(std::string code, int count) { return {RewardKind::equipment, std::move(code), count}; }

    /// True for what takes a place in the bag.
    bool isItem() const { return kind == RewardKind::material || kind == RewardKind::equipment; }
    bool operator==(const Reward&) const = default;
};

namespace db {

/// So many of a material or an equipment; the field that holds it says which.
struct ItemCount {
    std::string code;
    int count = 1;
};

/// One line of a recipe: a material or an equipment, and the gold that each unit of it costs.
struct Ingredient {
    std::string code;
    int count = 1;
    int gold = 0;

    bool operator==(const Ingredient&) const = default;
};

}  // namespace db
}  // namespace ms
