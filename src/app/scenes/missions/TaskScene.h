#pragma once

#include "app/core/GameScene.h"
#include "app/net/messages/Records.h"

namespace ms {

class Button;
class DragList;
class Tab;
class TaskCard;

namespace msg {
struct ResTaskAward;
}

/// The mission board: the day's missions and the story missions, each tab a row of cards with the claimable ones
/// first. It asks the server for the list on entry and builds its cards when the list comes.
class TaskScene final : public GameScene {
public:
    static constexpr const char* kName = "TaskScene";
    /// Cards that the row makes at once, and then in each frame.
    static constexpr int kFirstCards = 5;
    static constexpr int kCardsPerFrame = 6;

    explicit TaskScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

    void onRecv(const Message& message) override;
    void newbieShow() override;

private:
    enum class TabKind { daily = 1, story };

    void addTabs();
    void addArrows();
    /// Eases the row to that offset, slower for a longer row.
    void page(double offset);
    void showTab(TabKind tab);
    void buildPage(bool fromStart = true);
    void buildSomeCards(int count);
    void judgeIsGetTask();
    void setArrowVisible();
    void claim(int missionId);
    void taskAward(int missionId, const msg::ResTaskAward& goods);
    void removeCard(int missionId);

    TabKind taskType_ = TabKind::daily;
    std::vector<Mission> taskInfo_;
    std::size_t built_ = 0;
    bool removing_ = false;
    Handle<Tab> tabs_;
    Handle<DragList> content_;
    std::vector<Handle<TaskCard>> cards_;
    Handle<Button> leftButton_;
    Handle<Button> rightButton_;
};

}  // namespace ms
