#pragma once

#include "app/db/ShopRows.h"
#include "engine/scene/Node.h"

namespace ms {

class Bar;
class Button;
class DigitStrip;
class Label;
class MyApp;

/// The fixed controls around the city: the feature column on the left, the player's panel in the top left corner,
/// the service row along the top and the events in the top right, each with the badge that says something waits.
/// Badges are decided when the city is built; only the mail's changes while it is shown.
class HubIcons final : public NodeOf<HubIcons> {
public:
    explicit HubIcons(MyApp& app);

    /// The mail count has changed.
    void updateEmail();
    /// The board has been read; its badge goes for the rest of the run.
    void markNoticesRead();
    /// Redraws the claimable-missions count.
    void updatetasknumber();

    struct Icon;

private:
    Button& addIcon(const Icon& icon);
    void addFeatureColumn();
    void addServiceRow();
    void addEventBlock();
    void wrapGift(Button& icon);
    void addPlayerPanel();
    /// The name, level, experience and VIP level, as the city is built.
    void showPlayer();
    void addHead();
    void openMissions();
    void open(const Icon& icon);
    void openSignIn();
    void openCarnival();
    void openFriends();
    /// Asks for an event's state and opens its page on the answer.
    void openEvent(db::EventType type);

    MyApp& app_;
    Handle<Button> missions_;
    Handle<Node> missionGlow_;
    Handle<Button> notice_;
    Handle<Button> mail_;
    Handle<Label> name_;
    Handle<Label> level_;
    Handle<DigitStrip> vip_;
    Handle<Bar> exp_;
};

}  // namespace ms
