#pragma once

#include "app/common/Panel.h"

namespace ms {

/// A title over a long text that scrolls; "<font>" marks what stands out.
class RulesPanel : public NodeOf<RulesPanel, Panel> {
public:
    RulesPanel(const std::string& title, const std::string& text, Size size = {820, 540}, int textSize = 26);
};

}  // namespace ms
