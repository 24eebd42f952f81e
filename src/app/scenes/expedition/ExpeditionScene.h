#pragma once

#include <memory>

#include "app/common/PageSlider.h"
#include "app/core/GameScene.h"

namespace ms {

class Button;
class Control;
class Label;
class Sprite;

namespace msg {
struct OpenBoxRespMessage;
}

/// The expedition's map: three pages of five stages, each held by a guard who must be beaten in turn. A beaten
/// guard leaves a chest, and opening it stands the next guard. Everything shown comes from `User::expedition`,
/// which the server sends whole; the screen keeps only the page it shows.
class ExpeditionScene final : public GameScene {
public:
    static constexpr const char* kName = "ExpeditionScene";
    explicit ExpeditionScene(MyApp& app);

    void onRecv(const Message& message) override;

private:
    void addControls();
    int pageCount() const;
    /// The record's page; a stage number outside the chain shows its nearest page.
    int currentPage() const;

    Node& makePage(ClipNode& window, int page);
    /// The title picture of the page shown.
    void showTitle();

    /// The guard popup; a guard built with its page waits while a page slides.
    void showGuard(bool waitsForSlide);
    void fight();
    void openChest(Control& chest);
    void chestOpened(const msg::OpenBoxRespMessage& reply);
    void showResetTimes();
    void reset();
    void questionView();

    std::unique_ptr<PageSlider> pages_;
    Handle<Sprite> pageTitle_;
};

}  // namespace ms
