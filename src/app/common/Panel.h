#pragma once

#include <optional>

#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms {

/// The kit's backgrounds. Night and the dark ones carry light text, the others dark text.
enum class PanelStyle { night, paper, inset, insetDark, row, rowDark, rowLit, card };

/// A background of the kit, of any size.
class Board : public NodeOf<Board, NineSlice> {
public:
    Board(PanelStyle style, double width, double height);
    /// A screen's own background picture.
    Board(const std::string& picture, double width, double height);
};

/// A title on its plaque.
class TitlePlaque : public NodeOf<TitlePlaque, NineSlice> {
public:
    static constexpr int kTitleSize = 34;
    explicit TitlePlaque(const std::string& title, int size = kTitleSize);
};

/// How a panel's frame is dressed, as its screen gives it.
struct FrameLook {
    std::string title;
    int titleSize = TitlePlaque::kTitleSize;
    PanelStyle style = PanelStyle::night;
    /// A picture of the screen's own, stretched to the size, in place of the kit's style.
    std::string picture;
    /// A button named "close" in the upper right corner.
    bool closeButton = true;
    std::string closePicture = "data/kit/close.png";
    /// Shown while it is held; none keeps the normal picture.
    std::string closePressed;
    /// Where the button's centre stands, in from the upper right corner.
    Vec2 closeInset{14, 14};
    /// Of the common group, played as the button closes the panel; none when empty.
    std::string closeSound = "close";
    /// Whether the background keeps touches from the layer behind, which an `outClose` panel closes on.
    bool swallow = true;
};

/// Something shown on a modal layer by `MyApp::showModule`. It has no size unless given one, so its children count
/// from its centre.
class Panel : public NodeOf<Panel> {
public:
    /// Shrinks away together with its modal layer. A second call does nothing.
    void close();
    bool closing() const { return closing_; }
    /// Called as the closing begins.
    Panel& onClose(std::function<void()> handler);
    /// For a panel shown inside another: it closes as that one does.
    void closesWith(Panel& holder);

    /// A tap that no control takes closes the panel.
    bool outClose = false;
    /// Whether such a tap, ending at `scenePoint`, closes it: wherever it ends, unless the panel keeps an area.
    virtual bool closesOnEnd(Vec2 scenePoint) const {
        (void)scenePoint;
        return true;
    }

protected:
    /// Adds the usual dress, centred: a background that takes touches, a title and a button named "close".
    Board& addFrame(const std::string& title, Size size, PanelStyle style = PanelStyle::night);
    Board& addFrame(Size size, const FrameLook& look);
    /// The same dress on a screen's own picture, stretched to `size`.
    NineSlice& addFrame(const std::string& title, const std::string& picture, Size size);
    /// What the frame's close button does.
    virtual void closeTapped();

private:
    void addDress(Size size, const FrameLook& look);

    std::function<void()> onClose_;
    std::string closeSound_ = "close";
    bool closing_ = false;
};

struct ModalOptions {
    /// Of the black behind the content.
    std::uint8_t alpha = 190;
    int z = 99999;
    Vec2 position = screen::center;
    /// Whether the content pops in.
    bool pop = true;
    /// Whether it shrinks away when it closes. Unset, only content that popped in does: a layer a screen put up
    /// itself, without a pop-in, goes at once.
    std::optional<bool> shrink;
};

/// Dims the screen and swallows every touch. It goes when its content does.
class ModalLayer : public NodeOf<ModalLayer, ColorLayer> {
public:
    explicit ModalLayer(const ModalOptions& options = {});

    void present(std::unique_ptr<Node> content);
    /// Shrinks the content away and then removes the layer.
    void dismiss();

private:
    void animate(double dt);

    ModalOptions options_;
    Handle<Node> content_;
    Vec2 fullScale_;
    double elapsed_ = 0;
    bool dismissed_ = false;
};

}  // namespace ms
