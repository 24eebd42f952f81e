/*
 * Lays one sprite over another and shows the upper one while selected; a tap flips the state,
 * updates the look and then tells the handlers.
 */
#include "engine/widgets/CheckBox.h"

namespace ms {

CheckBox::CheckBox(CheckBoxImages images)
    : images_(std::move(images)), back_(add<Sprite>(images_.off)), front_(add<Sprite>(images_.on)) {
    setSize(back_.picture() ? back_.size() : front_.size());
    back_.at(center());
    front_.at(center()).shown(false);
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    refreshLook();
}

CheckBox& CheckBox::onToggle(std::function<void(bool)> handler) {
    onToggle_ = std::move(handler);
    return *this;
}

void CheckBox::refreshLook() {
    const std::string& back = !enabled() ? images_.off_disabled : pressed() ? images_.off_pressed : images_.off;
    back_.setPicture(back.empty() ? images_.off : back);
    front_.setPicture(enabled() || images_.on_disabled.empty() ? images_.on : images_.on_disabled);
    front_.setVisible(selected_);
}

void CheckBox::tapped() {
    setSelected(!selected_);
    // Runs a copy, since the handler may replace itself; it may also remove the box, hence the
    // check before onTap gets its turn.
    if (const auto handler = onToggle_) handler(selected_);
    if (alive()) Control::tapped();
}

}  // namespace ms
