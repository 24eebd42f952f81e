#pragma once

#include <optional>

#include "app/scenes/events/EventRows.h"
#include "engine/scene/Node.h"

namespace ms {

class Button;
class Label;
class MyApp;
class Sprite;

/// A row of an event page: its head, its rewards and, at its right end, the button, the stamp or a plate.
/// It sends nothing itself; its owner claims, and marks it claimed on the acknowledgement.
class EventRowView : public NodeOf<EventRowView> {
public:
    static constexpr Size kSize{920, 130};

    EventRowView(MyApp& app, const EventRow& row);

    /// The claim or buy button, and the button that leads to the store.
    EventRowView& onPress(std::function<void()> handler);
    void markClaimed();

private:
    void addHead(const EventRowLook& look);
    void addRewards(const EventRowLook& look);
    void addOffer(const db::OfferPrice& price);
    void addControl(const EventRow& row);
    void show(ClaimState state);

    MyApp& app_;
    const EventRowLook look_;
    Handle<Sprite> background_;
    Handle<Sprite> divider_;
    std::vector<Handle<Label>> headText_;
    Handle<Button> claim_;
    Handle<Button> go_;
    Handle<Node> plate_;
    Handle<Node> claimed_;
    std::function<void()> onPress_;
};

/// Lays a line of words and small diamonds out to the right of `left`; answers the width it takes.
double addTextLine(Node& parent, const TextLine& line, Vec2 left, double size, Color color,
                   std::vector<Handle<Label>>* words = nullptr);
/// "x" and the number in the big digits of `folder`, to the right of `left`, each after the one before by `pitch`,
/// or else by its width less 3 px.
double addBigNumber(Node& parent, const std::string& folder, const std::string& text, Vec2 left,
                    std::optional<double> pitch = {});

}  // namespace ms
