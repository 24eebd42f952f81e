#pragma once

#include "app/core/CreditTimers.h"
#include "app/core/GameScene.h"
#include "app/scenes/city/Buildings.h"

namespace ms {

class AnnouncementStrip;
class ArmatureNode;
class HubIcons;

namespace ui {
class MyButton;
}

/// The city, where the player lands after the login and comes back from nearly every screen. Its three layers
/// scroll at their own pace when dragged or flung; a tap on a building opens its feature through that feature's gate.
/// Icons, the player's panel, the top bar and the announcement strip stand above it.
class MainScene final : public GameScene {
public:
    static constexpr const char* kName = "MainScene";

    explicit MainScene(MyApp& app);
    /// Frees the pictures that only the city showed.
    ~MainScene() override;
    bool exitsOnBackKey() const override { return true; }

    void onRecv(const Message& message) override;
    void newbieShow() override { newbieShow(false); }

    /// Shows the step of the tutorial that is due here; step 10 only when forced, after the naming.
    void newbieShow(bool force);
    /// Asks the player for a name; free the first time when `isFirst` is 0.
    void modifyName(int isFirst);
    /// The operator's command console. No control of the city leads there.
    void supervisor();

private:
    struct Gesture {
        Vec2 start;
        double lastDx = 0;
        bool dragged = false;
    };

    // The city
    void addFarLayer();
    void addMiddleLayer();
    void addNearLayer();
    void addPlate(Node& layer, const std::string& picture, Vec2 at, std::string name);
    void addEdgeHints();
    void placeLayers(const city::LayerXs& xs);
    /// The tutorial's holes are laid out on the city at its left end, so a lesson brings the city back there.
    void showCityHome();
    city::LayerXs layerXs() const;
    void remember(const city::LayerXs& xs);
    double nearOffset() const;

    // Touches
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    void fling(const city::LayerXs& targets);
    void dragAction(Node& layer, double x);
    /// The pressed look of the building that the touch began in, while the finger is on it.
    void getBtnClick(Vec2 start, Vec2 current);
    /// Shows every building in its normal look.
    void btnState();
    ui::MyButton* buttonOf(const city::Building& building) const;

    // What the buildings do
    void tapped(const city::Building& building);
    void open(const city::Building& building);
    void enterBuilding(const city::Building& building);

    // Looks that follow the player's progress
    void setBuildingAnimations();
    void judgeIsShowTip(bool skipAnimations);

    // Guidance
    /// The naming, the step of the tutorial and the side lessons, as the city is built.
    void showGuidance();
    void showChangeName();
    void showSideLessons();
    void markStarUpLesson();
    void defeatHit();

    void onEnter() override;
    void onExit() override;
    void updateFreeTime(double dt);

    Handle<Node> far_;
    Handle<Node> middle_;
    Handle<Node> near_;
    Handle<Node> city_;
    Handle<Node> plates_;
    Handle<ArmatureNode> leftTips_;
    Handle<ArmatureNode> rightTips_;
    Handle<HubIcons> icons_;
    Handle<AnnouncementStrip> strip_;
    Gesture gesture_;
    city::CreditClock credits_;
    TaskId updating_{};
};

}  // namespace ms
