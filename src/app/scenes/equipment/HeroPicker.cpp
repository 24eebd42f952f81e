#include "app/scenes/equipment/HeroPicker.h"

#include <utility>
#include <vector>

#include "app/common/DragList.h"
#include "app/core/MyApp.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"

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
    Board& board = addFrame("", kFrame);
    auto& list =
        add<DragList>(kList, kCell, Axis::vertical, 5).at(-kList.width / 2, -kList.height / 2 - 20).named("heroes");
    // Past 20 px on either axis the rows follow the finger freely, and are put back between their ends on every
    // release after that, also one that came back near its press.
    list.setRule({.dragThreshold = kScrollThreshold,
                  .start = ScrollRule::Start::eitherAxis,
                  .scrollsAbove = kList.height,
                  .whileMoving = ScrollRule::Hold::free,
                  .onRelease = ScrollRule::Rest::clamp,
                  .staysIfLiftedNear = false});
    list.dragsFrom(board);
    std::vector<std::pair<int, Handle<Node>>> hits;
    int position = 0;
    for (const auto& [index, hero] : app.user().heros) {
        Node& place = list.append<Node>();
        place.add<HeroIcon>(app.db(), hero, HeroIcon::Style::chioceHero);
        // The portrait answers a little left of and above its middle.
        auto& hit = place.add<Node>().sized(kHit.width, kHit.height).named("hero" + std::to_string(++position));
        hit.anchored(anchor::bottomLeft).at(kHitFrom);
        hits.emplace_back(index, hit);
    }
    // Let go, dragged or not, the general under the point that pressed is picked, where the rows are now; before
    // the rows are put back.
    const Handle<DragList> rows(list);
    const auto released = [this, onPick, rows, hits](const Touch& touch) {
        if (!rows || !rows->hitTest(touch.start)) return;
        for (const auto& [heroIndex, hit] : hits) {
            if (!hit || !hit->hitTest(touch.start)) continue;
            onPick(heroIndex);
            return close();
        }
    };
    list.listen({.began = [rows](const Touch& touch) { return rows->hitTest(touch.location); },
                 .ended = released,
                 .watchesChildren = true});
}

}  // namespace ms
