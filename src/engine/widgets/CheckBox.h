#pragma once

#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {

/// `on` is drawn over `off` while selected. Empty paths fall back to those two.
struct CheckBoxImages {
    std::string off;
    std::string on;
    std::string off_pressed;
    std::string off_disabled;
    std::string on_disabled;
};

class CheckBox : public ControlOf<CheckBox> {
public:
    explicit CheckBox(CheckBoxImages images);

    bool selected() const { return selected_; }
    /// Tells nobody; only a tap does.
    void setSelected(bool selected);
    CheckBox& onToggle(std::function<void(bool selected)> handler);

protected:
    void refreshLook() override;
    void tapped() override;

private:
    CheckBoxImages images_;
    Sprite& back_;
    Sprite& front_;
    bool selected_ = false;
    std::function<void(bool)> onToggle_;
};

}  // namespace ms
