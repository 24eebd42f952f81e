#pragma once

#include "app/common/Button.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"

namespace ms {

/// With no pictures, a standard button with the text as its caption.
struct DialogButton {
    std::string text;
    std::string normal;
    std::string pressed;
    int size = 40;
    double scale = 1;
    /// For journeys; by default "ok", "cancel", "button3" and so on.
    std::string name;

    static std::vector<DialogButton> ok();
    static std::vector<DialogButton> okCancel();
};

struct DialogOptions {
    std::string text;
    /// Shown in place of the text.
    std::unique_ptr<Node> content;
    int size = 28;
    Color color = style::cream;
    std::vector<DialogButton> buttons = DialogButton::ok();
    std::unique_ptr<Node> title;
    /// Told the tag of the button that closed the dialog: its position from 1, or `Dialog::kClosed`.
    std::function<void(int tag)> listener;
    bool background = true;
    bool closeButton = true;
    /// Only without a background: the least width, and a size that replaces the computed one.
    double width = 0;
    std::optional<Size> dimensions;
};

/// The standard message, confirmation and small panel; `MyApp::showDialog` shows one.
class Dialog : public NodeOf<Dialog, Panel> {
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    static constexpr int kClosed = -1;

    explicit Dialog(DialogOptions options);

    Node& content() { return *content_; }
    Button& button(int tag);
    /// Puts a node, such as a price, on a button.
    Node& decorate(int tag, std::unique_ptr<Node> node);
    /// Closes a dialog that has a listener as its close button would; a dialog without a close button has none.
    void callback();

private:
    void addButtons(const std::vector<DialogButton>& entries);
    void answer(int tag);

    std::function<void(int)> listener_;
    Handle<Node> content_;
    std::vector<Button*> buttons_;
    bool hasClose_ = false;
};

}  // namespace ms
