#include "app/scenes/mail/MailDetail.h"

#include "app/common/DragList.h"
#include "app/common/Style.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

constexpr Size kPanel{640, 420};
constexpr Size kText{560, 233};

}  // namespace

MailDetail::MailDetail(const MailEntry& entry) {
    addFrame(entry.title, kPanel);
    add<Label>(entry.date, style::hint).anchored(anchor::right).at(290, 140).named("mailDate");
    // The layout wraps between characters, never inside one.
    const TextStyle text = style::body.wrapped(kText.width);
    const double height = Label(entry.content, text).size().height;
    auto& list = add<DragList>(kText, Size{kText.width, height}).anchored(anchor::center).at(0, -30);
    list.append<Label>(entry.content, text).named("mailText");
}

}  // namespace ms
