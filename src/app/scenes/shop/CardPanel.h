#pragma once

#include "app/net/messages/Shops.h"
#include "engine/widgets/Control.h"

namespace ms {

namespace db {
struct DiamondCard;
}

/// A month or week card for sale, whose state area shows the price until the server says that the card is held,
/// and then the claim of the day's diamonds, or that they are claimed.
class CardPanel : public ControlOf<CardPanel> {
public:
    static constexpr Size kSize{440, 206};

    explicit CardPanel(const db::DiamondCard& card);

    void showState(const msg::CardInfo& info);

private:
    void addLines(const db::DiamondCard& card);

    int cost_;
    Handle<Node> state_;
};

}  // namespace ms
