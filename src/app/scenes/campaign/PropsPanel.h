#pragma once

#include <functional>

#include "app/common/Panel.h"

namespace ms {

class MyApp;
namespace db {
struct CombatProp;
}

/// Before a campaign battle: the three combat props with what the player holds and what one more costs today.
/// A tap anywhere but on a button, or the close button, starts the battle; the back button only closes.
class PropsPanel final : public NodeOf<PropsPanel, Panel> {
public:
    static constexpr ModalOptions kLayer{.alpha = 204, .pop = false};

    PropsPanel(MyApp& app, std::function<void()> start);

    /// Rows anew from the counts that the server last pushed.
    void updateUI();

private:
    void addRow(const db::CombatProp& prop, double y);
    void buy(const db::CombatProp& prop);

    MyApp& app_;
    std::function<void()> start_;
    Handle<Node> rows_;
};

}  // namespace ms
