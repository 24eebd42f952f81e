#pragma once

#include "extension/Ui.h"

namespace ms {

/// Red for the main action, jade for the second.
enum class ButtonStyle { primary, secondary, blue, gold };

/// The game's push button. It plays no sound of its own: each screen's handler plays what that button calls for.
class Button : public ControlOf<Button, ui::PushButton> {
public:
    static constexpr Size kLarge{240, 80};
    static constexpr Size kNormal{200, 72};
    static constexpr Size kSmall{140, 56};
    static constexpr int kTitleSize = 24;

    /// A button of the kit, with its caption as text.
    Button(ButtonStyle style, const std::string& caption, Size size = kNormal);
    /// A button whose pictures say it all.
    explicit Button(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {});

    void setStyle(ButtonStyle style);
    /// The caption in the text font at `size`, the one size a screen may give a button's title.
    Button& titled(int size);
};

}  // namespace ms
