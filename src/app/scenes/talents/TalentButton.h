#pragma once

#include "engine/widgets/Control.h"

namespace ms {

class Label;
class Sprite;
struct User;
namespace db {
struct TalentRow;
}

/// A talent in its tree: the icon, a badge with its points, bright while it can be learnt. A dimmed talent can still
/// be selected, to see what it needs.
class TalentButton final : public ControlOf<TalentButton> {
public:
    static constexpr double kSide = 96;

    explicit TalentButton(const db::TalentRow& row);

    const db::TalentRow& row() const { return row_; }
    /// The badge and the look. The badge turns green at the cap only when `capColour` is set, as on a fresh tree.
    void refresh(const User& user, bool capColour);
    void select(bool selected);

private:
    const db::TalentRow& row_;
    Sprite& icon_;
    Label& badge_;
    Sprite& selection_;
};

}  // namespace ms
