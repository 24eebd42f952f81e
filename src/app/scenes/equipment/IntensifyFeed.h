#pragma once

#include <string>
#include <vector>

namespace ms {

namespace db {
struct Equip;
}
struct EquipItem;

/// What the player has fed to one item on the forge and not yet sent: the units taken from each material stack,
/// and the experience, level and gold that they come to. Gold is always the sum over the units, and no unit is
/// taken once the item has reached its top level.
class IntensifyFeed {
public:
    struct Stack {
        int materialId = 0;
        int held = 0;
        int exp = 0;   ///< of one unit
        int gold = 0;  ///< of one unit
        int fed = 0;
    };

    /// The units that a hold adds after each whole second: 1, 2, 3, 4, then 5 a second.
    static int unitsAfter(int seconds);

    void select(const db::Equip& row, const EquipItem& item, std::vector<Stack> stacks);
    bool selected() const { return row_ != nullptr; }

    /// Takes up to that many units from a stack; answers how many it took.
    int feed(std::size_t stack, int units);
    /// Gives one unit back; false when none was fed from it.
    bool giveBack(std::size_t stack);
    /// Forgets what was fed, as after sending it.
    void clear();

    const std::vector<Stack>& stacks() const { return stacks_; }
    int exp() const;
    int level() const;
    int cap() const;
    bool atCap() const { return level() >= cap(); }
    int gold() const;
    /// "materialId:count" for each stack that was fed.
    std::vector<std::string> request() const;

private:
    const db::Equip* row_ = nullptr;
    int baseExp_ = 0;
    std::vector<Stack> stacks_;
};

}  // namespace ms
