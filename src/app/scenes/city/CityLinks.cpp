/*
 * Puts a count on a node's red dot, reusing the dot that is already there so that repeated calls
 * do not pile up.
 */
#include "app/scenes/city/CityLinks.h"

#include "app/common/Indicators.h"
#include "app/core/MyApp.h"

namespace ms {
namespace {

constexpr int kMostShown = 9;
constexpr double kInset = 10;
constexpr int kCountSize = 31;

}  // namespace

void countBadge(Node& owner, int count) {
    RedDot* dot = nullptr;
    for (Node* child : owner.children()) {
        if (auto* found = dynamic_cast<RedDot*>(child)) dot = found;
    }
    if (!dot) {
        // A count of 0 creates no dot, but an existing one is kept and hidden.
        if (count <= 0) return;
        const Rect box = owner.bounds();
        dot = &owner.add<RedDot>().at(box.right() - kInset, box.top() - kInset);
    }
    // The previous number must go first, or the new one would be drawn over it.
    dot->removeChildren();
    dot->setVisible(count > 0);
    const std::string text = count > kMostShown ? "N" : std::to_string(count);
    dot->add<Label>(text, style::caption.sized(kCountSize).colored(Color::white())).at(dot->center()).named("count");
}

}  // namespace ms
