#pragma once

#include <array>
#include <optional>

#include "app/db/StageRows.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {

class Database;
struct User;

namespace battle {
class Stage;
}

/// How a board draws its conditions and their completion.
struct StarBoardLook {
    /// The condition's text; none for the ink of the paper.
    std::optional<Color> text;
    /// The text once met: light, over the shrunken background.
    Color metText{211, 211, 211};
    /// From the start of the ring's shrinking to the text's change and the badge.
    double revealAfter = 0;
};

/// A campaign stage's three star conditions: shown with their progress, followed every frame and settled at the win.
/// A condition once achieved stays so, except the two that guard against losses, which are judged anew each frame.
class StarBoard : public NodeOf<StarBoard> {
public:
    /// Registers the kill counters that the conditions read on the battlefield.
    StarBoard(const Database& database, const User& user, const db::Stage& row, battle::Stage& stage,
              StarBoardLook look = {});

    /// One frame; `shipHp` is the mothership's.
    void updateStarConditions(double dt, double shipHp);
    /// At the win: the running clocks that are still in time count as achieved, and each achieved condition shows it.
    void settle(double shipHp);

    std::array<bool, 3> starState() const;
    int stars() const;
    double progress(int i) const { return entries_[static_cast<std::size_t>(i)].progress; }
    std::string text(int i) const;

protected:
    // For a board that follows other rules with the same rings.
    void showProgress(int i, double percent) { setProgress(entries_[static_cast<std::size_t>(i)], percent); }
    void showComplete(int i) { complete(entries_[static_cast<std::size_t>(i)]); }

private:
    struct Entry {
        db::StarCondition condition;
        bool achieved = false;
        double progress = 0;
        Handle<Sprite> background;
        Handle<ProgressTimer> ring;
        Handle<Label> label;
        Handle<Node> badge;
    };

    void build(std::size_t i, const db::StarCondition& condition, int friendlyGroups);
    void evaluate(Entry& entry, double dt, double shipHp);
    bool survive(Entry& entry, const db::star::Survive& star, double shipHp);
    void clearInTime(Entry& entry, const db::star::ClearInTime& star, double dt);
    /// One frame of the limit counter for one condition; true when it ran.
    bool limitedComplete(const Entry& entry, const db::star::ClearInTime& star, double dt);
    void setProgress(Entry& entry, double value);
    void complete(Entry& entry, bool animate = true);
    void starCompleteAction(Entry& entry);
    void reveal(Entry& entry);
    bool judgeTeam(const User& user, const db::Stage& row) const;

    const Database& database_;
    battle::Stage& stage_;
    StarBoardLook look_;
    std::array<Entry, 3> entries_;
    /// All survive conditions share one clock, and all time limits another.
    std::optional<double> surviveLeft_;
    std::optional<double> limitLeft_;
    int lastWave_ = 0;
};

/// "MM:SS" of whole seconds.
std::string minutesAndSeconds(double seconds);

}  // namespace ms
