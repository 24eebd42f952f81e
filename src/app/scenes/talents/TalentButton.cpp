/*
 * Builds a talent's icon, badge and selection frame once; refresh() then repaints them from the
 * player's record.
 */
#include "app/scenes/talents/TalentButton.h"

#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/db/SkillRows.h"
#include "app/rules/TalentLearning.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {

TalentButton::TalentButton(const db::TalentRow& row)
    : ControlOf(kSide, kSide),
      row_(row),
      icon_(add<Sprite>("data/icon/genius/" + row.icon).anchored(anchor::center).at(center())),
      badge_(add<Board>(PanelStyle::insetDark, 40, 28)
                 .anchored(anchor::center)
                 .at(kSide - 12, kSide - 10)
                 .add<Label>("0", style::caption.sized(22))
                 .anchored(anchor::center)
                 .at(20, 14)),
      selection_(add<Sprite>("data/kit/selection.png").anchored(anchor::center).at(center()).scaled(0.8)) {
    selection_.setVisible(false);
    // badge_ is the label inside the board, so its parent is raised to lift plate and number
    // together.
    badge_.parent()->setZ(1);
}

void TalentButton::refresh(const User& user, bool capColour) {
    const int points = PublicMethod::talentPoints(user.talent, row_.id);
    badge_.setText(std::to_string(points));
    if (capColour) badge_.setTextColor(points >= row_.levelCap ? style::jade : style::cream);
    // Player level and prerequisite decide the brightness; the comparison with the cap above
    // touches only the badge's colour.
    const bool bright = user.lv >= row_.playerLv && PublicMethod::prerequisiteMet(user.talent, row_);
    icon_.setGrey(!bright);
    badge_.setGrey(!bright);
}

void TalentButton::select(bool selected) {
    selection_.setVisible(selected);
    // The chosen button is disabled while selected, so select(false) has to reach it before it
    // takes presses again.
    setEnabled(!selected);
}

}  // namespace ms
