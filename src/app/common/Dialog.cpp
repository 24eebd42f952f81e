/*
 * Builds a message box from a `DialogOptions` and reports how it was closed. The constructor
 * settles the size first, since the title, content, buttons and close button are all placed from
 * the width and height. Button taps, the close button and `callback()` meet in `answer`, which
 * closes the dialog and then tells the listener one tag.
 */
#include "app/common/Dialog.h"

#include "app/common/Sounds.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

constexpr double kButtonPitch = 250;
constexpr double kButtonY = -55;
constexpr double kDecorationY = 58;
constexpr double kTitleGap = 50;
constexpr Vec2 kCloseInset{10, 20};

// `dimensions` wins outright. Otherwise the width is the largest of three: the content plus 100,
// the room for the buttons, and `options.width`. Two buttons need (2 + 1) * 250 - 50 = 700.
Size bareSize(const DialogOptions& options, Size content) {
    constexpr Size kPadding{100, 200};
    const double forButtons = static_cast<double>(options.buttons.size() + 1) * kButtonPitch - 50;
    return options.dimensions.value_or(
        Size{std::max({content.width + kPadding.width, forButtons, options.width}), content.height + kPadding.height});
}

std::string defaultName(int tag) {
    return tag == Dialog::kOk ? "ok" : tag == Dialog::kCancel ? "cancel" : fmt::format("button{}", tag);
}

}  // namespace

std::vector<DialogButton> DialogButton::ok() {
    return {{.normal = "data/popUpBox/ok.png", .pressed = "data/popUpBox/ok2.png"}};
}

std::vector<DialogButton> DialogButton::okCancel() {
    return {{.normal = "data/popUpBox/okMin1.png", .pressed = "data/popUpBox/okMin2.png"},
            {.normal = "data/common/cancel.png", .pressed = "data/common/cancel_down.png", .scale = 0.8}};
}

Dialog::Dialog(DialogOptions options) : listener_(std::move(options.listener)) {
    playSound("common", "popup");
    setName("dialog");
    if (options.background) setSize(add<Sprite>("data/popUpBox/popUpBg.png").anchored(anchor::bottomLeft).size());
    if (!options.content) {
        const TextStyle text{.size = options.size, .color = options.color, .align = Align::center};
        options.content = std::make_unique<Label>(options.text, text);
    }
    // Must come before the content is moved into the tree below, as `options.content` is null from
    // then on.
    if (!options.background) setSize(bareSize(options, options.content->size()));

    if (options.title) adopt(std::move(options.title)).anchored(anchor::bottom).at(width() / 2, height() + kTitleGap);
    content_ = adopt(std::move(options.content)).anchored(anchor::center).at(center());
    addButtons(options.buttons);
    if (!options.closeButton) return;
    hasClose_ = true;
    add<Button>("data/common/close1.png", "data/common/close2.png")
        .named("close")
        .at(Vec2{width(), height()} - kCloseInset)
        .onTap([this] { answer(kClosed); });
}

void Dialog::addButtons(const std::vector<DialogButton>& entries) {
    // Centres the row: two buttons on a width of 700 stand at 225 and 475.
    double x = width() / 2 - kButtonPitch / 2 * static_cast<double>(std::ssize(entries) - 1);
    for (const DialogButton& entry : entries) {
        // Taken before the button is stored, so tags run from 1 in the order of the entries and
        // match what `button(tag)` looks up.
        const int tag = static_cast<int>(buttons_.size()) + 1;
        Button& button = entry.normal.empty() ? add<Button>("data/common/bn1.png", "data/common/bn2.png")
                                              : add<Button>(entry.normal, entry.pressed);
        button.titled(entry.size);
        button.caption().setText(entry.text);
        button.named(entry.name.empty() ? defaultName(tag) : entry.name).scaled(entry.scale).at(x, kButtonY);
        button.onTap([this, tag] { answer(tag); });
        buttons_.push_back(&button);
        x += kButtonPitch;
    }
}

// The result is dereferenced unchecked: `tag` must belong to an existing button, and `kClosed`
// does not.
Button& Dialog::button(int tag) {
    return *nth(buttons_, tag);
}

Node& Dialog::decorate(int tag, std::unique_ptr<Node> node) {
    Button& owner = button(tag);
    // Measured while `node` still holds the node; the move on the next line empties it.
    const double left = (owner.width() - node->width()) / 2;
    return owner.adopt(std::move(node)).at(left, kDecorationY);
}

void Dialog::callback() {
    if (hasClose_ && listener_) answer(kClosed);
}

void Dialog::answer(int tag) {
    // Lets one answer through: a second tap while the dialog is closing neither plays a sound nor
    // reaches the listener.
    if (closing()) return;
    playSound("common", listener_ ? "ok" : "close");
    close();
    if (listener_) listener_(tag);
}

}  // namespace ms
