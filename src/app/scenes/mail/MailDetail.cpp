#include "app/scenes/mail/MailDetail.h"

#include "app/common/DragList.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

constexpr Size kPanel{640, 420};
constexpr Size kText{560, 233};
constexpr int kCharactersPerLine = 24;
constexpr double kDragStart = 20;
constexpr double kTitleY = 175;

}  // namespace

MailDetail::MailDetail(const MailEntry& entry) {
    addFrame(kPanel, {.closeSound = {}});
    add<Label>(entry.title, style::body).anchored(anchor::center).at(0, kTitleY).named("mailTitle");
    add<Label>(entry.date, style::hint).anchored(anchor::right).at(290, 140).named("mailDate");
    // Lines of 24 characters, however wide each is drawn.
    const std::string lines = ui::autostring(entry.content, kCharactersPerLine);
    const TextStyle text = style::body.aligned(Align::left, VAlign::top);
    const double height = std::max(kText.height, Label(lines, text).size().height);
    auto& list = add<DragList>(kText, Size{kText.width, height}).anchored(anchor::center).at(0, -30);
    // A text that fits does not move; a longer one drags once the finger has gone 20 px on either axis.
    list.setRule({.dragThreshold = kDragStart, .start = ScrollRule::Start::eitherAxis, .scrollsAbove = kText.height});
    list.append<Label>(lines, text).named("mailText");
}

}  // namespace ms
