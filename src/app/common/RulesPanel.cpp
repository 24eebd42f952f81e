#include "app/common/RulesPanel.h"

#include <algorithm>

#include "app/common/UiHelpers.h"
#include "engine/widgets/ScrollView.h"

namespace ms {

RulesPanel::RulesPanel(const std::string& title, const std::string& text, Size size, int textSize,
                       std::optional<Size> list, const std::string& picture) {
    constexpr double kMargin = 52;
    outClose = true;
    if (picture.empty()) {
        addFrame(title, size, PanelStyle::paper);
    } else {
        addFrame(title, picture, size);
    }
    const Size window = list.value_or(Size{size.width - 2 * kMargin, size.height - 2 * kMargin});
    ScrollView& view = add<ScrollView>(window, Axis::vertical);
    view.named("rules").anchored(anchor::center);
    // The lines keep the panel's margins, in the middle of a window that is wider.
    const double lines = std::min(window.width, size.width - 2 * kMargin);
    RichText& body = view.content().add<RichText>(style::onPaper.wrapped(lines));
    ui::splitStr(body, text, textSize, style::brown, style::darkRed);
    view.setContentLength(body.height());
    body.anchored(anchor::top).at(view.width() / 2, view.content().height());
}

}  // namespace ms
