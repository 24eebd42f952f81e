#pragma once

#include "app/core/GameScene.h"
#include "app/scenes/events/EventRows.h"

namespace ms {

class EventRowView;
class DragList;
class EventPageHead;
struct RewardOptions;

namespace msg {
struct SendRechargeGainedCodes;
struct SendRechargeRewards;
}  // namespace msg

/// What a claimed row gave: gold and diamonds on an item frame, the meal's energy its icon alone.
RewardOptions eventClaimPopup(db::EventType type);

/// The recharge events: a column of tabs, one for each event that is not over, and the page of the chosen event,
/// whose rows are claimed or bought. Each tab asks the server for its event's state, and the page follows the
/// answer, so what it shows is what the server last said.
class RechargeScene final : public GameScene {
public:
    static constexpr const char* kName = "RechargeScene";

    explicit RechargeScene(MyApp& app);

    void onRecv(const Message& message) override;

    /// The events that have a tab, in order: all but the hero event and those that are over.
    static std::vector<db::EventType> tabTypes(const User& user, const Database& database);
    /// The highest event type of the recharge table.
    static int lastType(const Database& database);

private:
    void addTabs();
    void fillTabs();
    void dimTabs();
    void ask(db::EventType type);
    void stored(const msg::SendRechargeGainedCodes& event);
    void showPage(db::EventType type);
    void addRow(const EventRow& row);
    void press(const EventRow& row);
    void claim(const EventRow& row);
    void claimed(const EventRow& row, db::EventType type, const std::vector<Reward>& given);

    /// The page on show, and the tab tapped last.
    std::optional<db::EventType> shown_;
    std::optional<db::EventType> indexNum_;
    bool answered_ = false;
    Handle<DragList> tabs_;
    Handle<Node> page_;
    Handle<EventPageHead> head_;
    Handle<DragList> list_;
    std::map<std::string, Handle<EventRowView>> rows_;
};

}  // namespace ms
