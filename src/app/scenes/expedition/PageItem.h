#pragma once

#include <functional>

#include "app/net/messages/Records.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;
class Button;
class Control;

/// One page of the expedition map: its picture and road with five stages, in screen coordinates. Each stage shows
/// by the chain's record whether it lies behind, holds the current guard or his chest, or lies ahead in grey.
class PageItem final : public NodeOf<PageItem> {
public:
    struct Actions {
        /// With false, the tap is taken even while a page slides.
        std::function<void(bool waitsForSlide)> onGuard;
        std::function<void(Control& chest)> onChest;
    };

    PageItem(MyApp& app, int page, const ExpeditionState& record, Actions actions);

    int page() const { return page_; }
    /// After a chest: the next guard stands on his stage when it is on this page, and his building loses its grey.
    /// The opened chest stays as it is, shut, until the page is built again.
    void standNextGuard(const ExpeditionState& record);

private:
    void addStage(int stage, Vec2 at, const ExpeditionState& record);
    void addGuard(Node& icon, const ExpeditionState& record, bool waitsForSlide);
    void addChest(Node& icon);

    MyApp& app_;
    int page_;
    Actions actions_;
};

/// A chest that is being opened stops its wobble and glow, and shakes once.
void playChestOpening(Control& chest);

}  // namespace ms
