#pragma once

#include <array>
#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;
class TalentButton;
namespace db {
enum class TalentTree;
struct TalentRow;
}  // namespace db

/// The three talent trees side by side: the open one wide, with its talents in tiers of player level 1, 10 and 20,
/// the others folded to a strip that opens them. Counts from the lower left corner of the screen.
class TalentTrees final : public NodeOf<TalentTrees> {
public:
    using Selected = std::function<void(const db::TalentRow*)>;

    TalentTrees(MyApp& app, Selected onSelect);

    void open(db::TalentTree tree);
    /// Badges and looks from the record; `capColour` also redraws the badges' colours.
    void refresh(bool capColour);
    void clearSelection();
    const db::TalentRow* selected() const { return selected_; }
    /// The effect over a talent just learnt.
    void playLearnt(int talentId);

private:
    struct Column {
        Handle<Node> panel;
        Handle<Node> fold;  ///< what a folded tree shows and takes taps on
        Handle<Node> tab;
    };

    void addColumn(db::TalentTree tree);
    void buildTiers(db::TalentTree tree);
    void select(TalentButton& button);

    MyApp& app_;
    Selected onSelect_;
    std::array<Column, 3> columns_;
    std::optional<db::TalentTree> open_;
    Handle<Node> content_;
    std::vector<Handle<TalentButton>> buttons_;
    const db::TalentRow* selected_ = nullptr;
};

}  // namespace ms
