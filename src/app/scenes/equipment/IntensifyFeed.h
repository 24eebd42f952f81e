#pragma once

#include <string>
#include <utility>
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
        /// Pressed since the last send: it goes into the request, with 0 when nothing of it stayed fed.
        bool touched = false;
    };

    /// The units that a hold adds after each whole second: 1, 2, 3, 4, then 5 a second.
    static int unitsAfter(int seconds);

    void select(const db::Equip& row, const EquipItem& item, std::vector<Stack> stacks);
    bool selected() const { return row_ != nullptr; }
    /// New stacks for the same item, whose pending experience stays as it is.
    void restock(std::vector<Stack> stacks) { stacks_ = std::move(stacks); }

    /// Takes up to that many units from a stack; answers how many it took.
    int feed(std::size_t stack, int units);
    /// A press on the stack, whether or not it feeds anything.
    void touch(std::size_t stack);
    /// Gives one unit back; false when none was fed from it.
    bool giveBack(std::size_t stack);
    /// Forgets what was fed, as after sending it.
    void clear();
    /// What was fed has gone to the server: it stays in the experience and out of the stacks, and costs nothing more.
    void sent();

    const std::vector<Stack>& stacks() const { return stacks_; }
    int exp() const;
    int level() const;
    int cap() const;
    bool atCap() const { return level() >= cap(); }
    int gold() const;
    /// "materialId:count" for each stack that was pressed.
    std::vector<std::string> request() const;

private:
    const db::Equip* row_ = nullptr;
    int baseExp_ = 0;
    std::vector<Stack> stacks_;
};

/// The clocks of a press on a material: a tap feeds one unit; a hold raises its target at each step of a second by
/// the whole seconds held, at most 5 (1, 3, 6, 10, 15, then 5 more a second), and the units follow the target one a
/// frame. The step clock is not restarted by a press, so a hold after a short tap steps early, before its first
/// whole second, and adds nothing then.
class FeedHold {
public:
    void begin();
    /// A frame of `dt` seconds; answers whether one more unit is due now.
    bool tick(double dt);
    /// The finger lifts; answers the units still owed: one for a tap, else what the target is ahead of the units.
    int release();
    /// The units are used up or the top level is reached: the hold ends with what was given.
    void end() { holding_ = false; }
    bool holding() const { return holding_; }

private:
    static constexpr double kStep = 1;
    static constexpr int kMostUnitsAStep = 5;

    bool holding_ = false;
    double held_ = 0;
    double step_ = 0;
    int target_ = 0;
    int given_ = 0;
};

}  // namespace ms
