#include "app/scenes/equipment/HeroPicker.h"

#include "app/common/DragList.h"
#include "app/core/MyApp.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr Size kFrame{740, 470};
constexpr Size kList{670, 370};
constexpr Size kCell{137, 158};
constexpr Size kHit{100, 104};
constexpr Vec2 kHitFrom{-54, -40};
constexpr double kScrollThreshold = 20;

}  // namespace

HeroPicker::HeroPicker(MyApp& app, std::function<void(int)> onPick) {
    setName("choiceHero");
    addFrame("", kFrame);
    auto& list = add<DragList>(kList, kCell, Axis::vertical, 5).at(-kList.width / 2, -kList.height / 2 - 20);
    // Past 20 px on either axis the rows follow the finger freely, and are put back between their ends on release.
    list.setRule({.dragThreshold = kScrollThreshold,
                  .start = ScrollRule::Start::eitherAxis,
                  .scrollsAbove = kList.height,
                  .whileMoving = ScrollRule::Hold::free,
                  .onRelease = ScrollRule::Rest::clamp});
    int position = 0;
    for (const auto& [index, hero] : app.user().heros) {
        Node& place = list.append<Node>();
        place.add<HeroIcon>(app.db(), hero, HeroIcon::Style::chioceHero);
        // The portrait answers a little left of and above its middle.
        auto& cell = place.add<Control>(kHit.width, kHit.height).named("hero" + std::to_string(++position));
        cell.anchored(anchor::bottomLeft).at(kHitFrom);
        cell.onTap([this, onPick, heroIndex = index] {
            onPick(heroIndex);
            close();
        });
    }
}

}  // namespace ms
