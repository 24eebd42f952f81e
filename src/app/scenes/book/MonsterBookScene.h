#pragma once

#include "app/core/GameScene.h"

namespace ms {

class Button;
class MonsterPage;
class Tab;
namespace db {
struct Introduction;
}

/// The book of enemies in three tabs: one monster's page at a time above a sideways strip of every monster of
/// the tab. A monster whose stage has not been reached shows a question mark and an empty page.
class MonsterBookScene final : public GameScene {
public:
    static constexpr const char* kName = "MonsterBookScene";
    static constexpr double kIconPitch = 140;
    static constexpr double kFirstIconX = 95;
    static constexpr double kWindowLeft = 225;
    static constexpr double kWindowRight = 1200;

    explicit MonsterBookScene(MyApp& app);

private:
    struct Icon {
        const db::Introduction* entry;
        Handle<Node> node;
        Handle<Node> selected;
    };

    void onEnter() override;
    void onExit() override;
    void changeTab(int style);
    void showOrder(int order);
    void buildStrip();
    void selectIcon(int order);
    void refreshArrows();
    void scrollToStart();
    void scrollToEnd();
    void scrollStripTo(double x);
    void update(double dt);

    bool stripBegan(const Touch& touch);
    void stripMoved(const Touch& touch);
    void stripEnded(const Touch& touch);
    double clampStrip(double x) const;
    static double referenceX(int order) { return (order - 1) * kIconPitch + kFirstIconX; }

    Handle<Tab> tabs_;
    Handle<Node> pageHolder_;
    Handle<Node> strip_;
    Handle<Button> left_;
    Handle<Button> right_;
    Handle<Button> toEnd_;
    Handle<Button> toStart_;
    std::vector<Icon> icons_;
    int style_ = 0;
    int order_ = 1;
    TaskId updating_{};
    int touchedOrder_ = 0;
    double stripAtTouch_ = 0;
};

}  // namespace ms
