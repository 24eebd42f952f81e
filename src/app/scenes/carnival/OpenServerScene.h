#pragma once

#include "app/core/GameScene.h"

namespace ms {

class ClaimRow;
class DragList;
class Label;
class Row;
class Tab;
struct CarnivalGroup;
struct RewardOptions;
namespace db {
struct CarnivalDay;
struct CarnivalTask;
enum class CarnivalType;
}  // namespace db

/// Takes the player to where an unfinished task of that type is done, through the feature's gate where the task has
/// one: the recharge, draws, arena, endless and part tasks do, the stage, equipment and general tasks do not.
void goToTask(MyApp& app, db::CarnivalType type);

/// What a claimed task gave: gold and diamonds on the standard slot, each amount after an "x".
RewardOptions carnivalRewardPopup();

/// The opening-days carnival: a tab for each day, a tab for each group of the day's tasks, and the tasks of the
/// chosen group, each claimed here or reached through its go button. Each group counts down to its end.
class OpenServerScene final : public GameScene {
public:
    static constexpr const char* kName = "OpenServerScene";

    explicit OpenServerScene(MyApp& app);

    void onRecv(const Message& message) override;

private:
    void addDayTabs();
    void tapDay(int day);
    /// Shows the day that the server has just sent.
    void getNewLabel();
    void changeDetail(int group);
    void pageInfo(const std::vector<std::string>& codes);
    void awardInfo(const db::CarnivalTask& task, int progress);
    void claim(const db::CarnivalTask& task, Handle<ClaimRow> row);
    void updateFreeTime(double dt);
    void setTime(const std::string& text);
    /// The shown day's entry for the chosen group; null when the server sent none.
    const CarnivalGroup* shownGroup() const;
    bool isToday() const;

    int dayNum_ = 0;
    int nowIndex_ = 1;
    const db::CarnivalDay* arwardData_ = nullptr;
    bool counting_ = true;
    Handle<Tab> days_;
    Handle<Node> groupsArea_;
    Handle<Tab> groups_;
    Handle<DragList> list_;
    Handle<Row> timeRow_;
    Handle<Label> timeTitle_;
    Handle<Label> time_;
};

}  // namespace ms
