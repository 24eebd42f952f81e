#pragma once

#include "app/scenes/events/EventTimer.h"
#include "engine/nodes/Label.h"

namespace ms {

class MyApp;

/// What stands above the rows of an event page: the countdown of the event's end, or the growth fund's offer.
/// Most events have none, and the head is then empty and of no height.
class EventPageHead : public NodeOf<EventPageHead> {
public:
    static constexpr double kCountdownHeight = 39;
    static constexpr double kFundHeight = 119;

    /// Anchored at its upper left corner; `width` is the page's.
    EventPageHead(MyApp& app, db::EventType type, double width);

private:
    void addCountdown(db::EventType type, const RechargeRecord& record);
    void addFundOffer(const RechargeRecord& record);
    void buyFund(int vipLevel);

    MyApp& app_;
    std::optional<EventTimer> timer_;
    Handle<Label> caption_;
    Handle<Label> time_;
};

}  // namespace ms
