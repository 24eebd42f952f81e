/*
 * Lays out a bar of labels once and refills it whenever show() is given a talent. The figures are
 * read from the player's record at that moment, so show() must be called again after points
 * change. The row passed in is kept by pointer for the learn button, and the row has to outlive
 * its stay in the bar.
 */
#include "app/scenes/talents/TalentDetail.h"

#include <algorithm>

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/SkillRows.h"
#include "app/rules/TalentLearning.h"
#include "app/scenes/talents/TalentText.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr double kLeft = 24;
constexpr double kValuesY = 66;

Label& addLine(Node& parent, TextStyle style, double y) {
    return parent.add<Label>("", std::move(style)).anchored(anchor::left).at(kLeft, y);
}

}  // namespace

TalentDetail::TalentDetail(MyApp& app, std::function<void(const db::TalentRow&)> onLearn)
    : app_(app),
      back_(add<Board>(PanelStyle::night, kSize.width, kSize.height).anchored(anchor::bottomLeft)),
      name_(addLine(*this, style::heading.sized(36), 136)),
      points_(add<Label>("", style::caption.sized(26)).anchored(anchor::right).at(kSize.width - 24, 136)),
      desc_(addLine(*this, style::hint, 102)),
      now_(addLine(*this, style::body.sized(22).colored(style::gold), kValuesY)),
      next_(
          add<Label>("", style::body.sized(22).colored(style::jade)).anchored(anchor::left).at(kLeft + 225, kValuesY)),
      arrow_(add<Sprite>("data/kit/arrow.png").anchored(anchor::center).at(kLeft + 205, kValuesY).scaled(0.5)),
      need_(addLine(*this, style::body.sized(22).colored(style::red), 30)),
      learn_(
          add<Button>("data/genius/learn.png", "data/genius/learn_down.png").named("learn").at(kSize.width - 80, 40)) {
    // The handler is bound once and looks up row_ at the tap, so it follows whichever talent was
    // shown last.
    learn_.onTap([this, onLearn = std::move(onLearn)] {
        if (row_) onLearn(*row_);
    });
    setVisible(false);
}

void TalentDetail::show(const db::TalentRow* row) {
    row_ = row;
    setVisible(row != nullptr);
    if (!row) return;
    const User& user = app_.user();
    const int points = PublicMethod::talentPoints(user.talent, row->id);
    name_.setText(row->name);
    points_.setText(std::to_string(points) + "/" + std::to_string(row->levelCap));
    desc_.setText("(" + row->desc + ")");
    now_.setText(talentValueText(*row, points));
    // With a cap of 5, three points show the values for 3 and 4 with the arrow between; at five
    // points the second value is empty and the arrow goes.
    const std::string next = points < row->levelCap ? talentValueText(*row, points + 1) : std::string{};
    next_.setText(next);
    arrow_.setVisible(!next.empty());

    // Cleared first, or the demand of the talent shown before would remain when this one has none.
    need_.setText({});
    if (!PublicMethod::prerequisiteMet(user.talent, *row)) {
        if (const db::TalentRow* before = PublicMethod::prerequisiteOf(app_.db(), *row)) {
            need_.setText("需要" + before->name + std::to_string(row->preTalent->level) + "级");
        }
    }
    // talentBlock() alone decides the button. The red line names just a missing prerequisite, so
    // another block greys the button without a text.
    const bool learnable = PublicMethod::talentBlock(user, *row) == PublicMethod::TalentBlock::none;
    learn_.setEnabled(learnable);
    learn_.setGrey(!learnable);
}

}  // namespace ms
