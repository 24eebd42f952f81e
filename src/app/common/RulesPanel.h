#pragma once

#include <optional>

#include "app/common/Panel.h"

namespace ms {

/// A title over a long plain text that scrolls.
class RulesPanel : public NodeOf<RulesPanel, Panel> {
public:
    /// The text's window is the panel less its margins, or `list` where a screen gives its own.
    /// `picture` is a screen's own board for it, stretched to `size`.
    RulesPanel(const std::string& title, const std::string& text, Size size = {820, 540}, int textSize = 26,
               std::optional<Size> list = std::nullopt, const std::string& picture = {});
};

}  // namespace ms
