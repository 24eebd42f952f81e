/*
 * Provides framed panels and the modal layer that presents them. A panel that closes asks its
 * parent layer to dismiss it, or removes itself when it has no such parent, and then runs its
 * handler. The layer animates the content's scale frame by frame, in on `present` and out on
 * `dismiss`, and removes itself at the end. `closing_` and `dismissed_` make repeated calls
 * harmless to the sequence.
 */
#include "app/common/Panel.h"

#include <limits>
#include <utility>

#include "app/common/Button.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"

namespace ms {
namespace {

constexpr double kShrunk = 0.6;
constexpr double kPopSeconds = 0.2;
constexpr double kCloseSeconds = 0.1;

std::string pictureOf(PanelStyle style) {
    // Indexed by the enum's value, so the order must match `PanelStyle`: `rowLit` is 6 and gives
    // "row_lit". A new style needs its entry at the same place.
    constexpr const char* kNames[] = {"night", "paper", "inset", "inset_dark", "row", "row_dark", "row_lit", "card"};
    return std::string("data/kit/panel_") + kNames[static_cast<int>(style)] + ".png";
}

}  // namespace

Board::Board(PanelStyle style, double width, double height) : NodeOf(pictureOf(style), width, height) {}

Board::Board(const std::string& picture, double width, double height) : NodeOf(picture, width, height) {}

TitlePlaque::TitlePlaque(const std::string& title, int size) : NodeOf("data/kit/title.png") {
    constexpr double kEndsWidth = 150;
    Label& label = add<Label>(title, style::heading.sized(size).colored(style::cream));
    // A label 300 wide stretches the plaque to at least 450, while a short title keeps the
    // picture's own width. The label is placed afterwards because `center()` depends on the final
    // size.
    sized(std::max(width(), label.width() + kEndsWidth), height());
    label.at(center() + Vec2{0, 2});
}

void Panel::close() {
    if (std::exchange(closing_, true)) return;
    if (auto* layer = dynamic_cast<ModalLayer*>(parent())) {
        layer->dismiss();
    } else {
        remove();
    }
    if (onClose_) onClose_();
}

// Marks this panel closed and runs its handler, but leaves its removal to the holder's. The holder
// has a single handler slot, so a later `onClose` on it would undo this link.
void Panel::closesWith(Panel& holder) {
    holder.onClose([this] {
        if (std::exchange(closing_, true)) return;
        if (onClose_) onClose_();
    });
}

Panel& Panel::onClose(std::function<void()> handler) {
    onClose_ = std::move(handler);
    return *this;
}

Board& Panel::addFrame(const std::string& title, Size size, PanelStyle style) {
    return addFrame(size, {.title = title, .style = style});
}

Board& Panel::addFrame(Size size, const FrameLook& look) {
    Board& board = look.picture.empty() ? add<Board>(look.style, size.width, size.height)
                                        : add<Board>(look.picture, size.width, size.height);
    board.at(center());
    if (look.swallow) board.swallowTouches();
    addDress(size, look);
    return board;
}

NineSlice& Panel::addFrame(const std::string& title, const std::string& picture, Size size) {
    return addFrame(size, {.title = title, .picture = picture});
}

void Panel::addDress(Size size, const FrameLook& look) {
    if (!look.title.empty()) {
        add<TitlePlaque>(look.title, look.titleSize).at(center() + Vec2{0, size.height / 2}).atZ(1);
    }
    if (!look.closeButton) return;
    closeSound_ = look.closeSound;
    // Positions count from the panel's centre. A frame of 820 by 540 with an inset of 14 on both
    // axes puts the button at 396, 256.
    add<Button>(look.closePicture, look.closePressed)
        .named("close")
        .at(center() + size.center() - look.closeInset)
        .atZ(1)
        .onTap([this] { closeTapped(); });
}

void Panel::closeTapped() {
    if (!closeSound_.empty()) playSound("common", closeSound_);
    close();
}

ModalLayer::ModalLayer(const ModalOptions& options) : NodeOf(Color::black(options.alpha)), options_(options) {
    setZ(options.z);
    const auto tappedOutside = [this](const Touch& touch) {
        auto* panel = dynamic_cast<Panel*>(content_.get());
        if (panel && panel->outClose && panel->closesOnEnd(touch.location)) panel->close();
    };
    listen({.ended = tappedOutside, .swallow = true});
}

void ModalLayer::present(std::unique_ptr<Node> content) {
    content_ = adopt(std::move(content)).anchored(anchor::center).at(options_.position);
    // The content's own scale is kept as the target before `animate(0)` shrinks it, so no frame
    // shows it at full size first. Without a pop-in the clock starts at its end and the scale is
    // left alone.
    fullScale_ = content_->scale();
    elapsed_ = options_.pop ? 0 : kPopSeconds;
    animate(0);
    // Not actions: a battle that pauses in the same frame must not hold a panel half open.
    onUpdate([this](double dt) { animate(dt); });
}

void ModalLayer::animate(double dt) {
    // Content that was removed or moved to another parent takes the layer with it, whether or not
    // `dismiss` was called.
    if (!content_ || content_->parent() != this) return remove();
    if (elapsed_ >= kPopSeconds) return;
    elapsed_ += dt;
    if (dismissed_ && elapsed_ >= kCloseSeconds) return remove();
    // Closing runs the share from 1 down to 0: after 0.05 of 0.1 seconds it is 0.5, which gives
    // 0.8 of full scale. Opening runs it upwards with an easing that overshoots 1 before settling.
    const double share = dismissed_ ? 1 - elapsed_ / kCloseSeconds : eased(Ease::backOut, elapsed_ / kPopSeconds);
    content_->setScale(fullScale_ * std::lerp(kShrunk, 1, share));
}

void ModalLayer::dismiss() {
    if (!content_ || !options_.shrink.value_or(options_.pop)) return remove();
    // A second call must not reset the clock, or the shrinking would start over.
    if (std::exchange(dismissed_, true)) return;
    elapsed_ = 0;
    // What is on its way out takes no second tap.
    add<Node>().atZ(std::numeric_limits<int>::max()).listen({.swallow = true});
}

}  // namespace ms
