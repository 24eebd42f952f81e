/*
 * Lays out a framed panel with a scrolling text inside, and lets a tap outside its controls close
 * it. The scroll length comes from the finished label's height.
 */
#include "app/common/RulesPanel.h"

#include "app/common/Style.h"
#include "engine/nodes/Label.h"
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
    // The default size of 820 by 540 leaves a window of 716 by 436.
    const Size window = list.value_or(Size{size.width - 2 * kMargin, size.height - 2 * kMargin});
    ScrollView& view = add<ScrollView>(window, Axis::vertical);
    view.named("rules").anchored(anchor::center);
    // The text comes broken into its lines; ink, to read on the parchment board.
    Label& body = view.content().add<Label>(text, style::onPaper.sized(textSize));
    view.setContentLength(body.height());
    // Placed after the content length is set, because the text hangs from the content's top edge.
    body.anchored(anchor::top).at(view.width() / 2, view.content().height());
}

}  // namespace ms
