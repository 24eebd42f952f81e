/*
 * Builds a framed popup in one go: the friend's head, level, name and power at the top left, with
 * a lineup picture below that carries the team's seats. Nothing is refreshed afterwards, so
 * FriendScene closes the popup and builds another when a new detail arrives.
 */
#include "app/scenes/friends/FriendDetail.h"

#include <fmt/format.h>

#include "app/common/HeadIcon.h"
#include "app/common/Style.h"
#include "app/scenes/friends/FriendRow.h"
#include "app/scenes/shared/LineupSeats.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kPanel{640, 460};
constexpr double kHeadScale = 0.6;
constexpr Vec2 kLineup{0, -70};
// On the rings of the lineup picture: the main seat in the middle, two above it and two below.
constexpr LineupSeats::Places kDetailSeats{{{0, 5}, {-135, 85}, {135, 85}, {-135, -75}, {135, -75}}};
constexpr double kPortraitScale = 0.8;

}  // namespace

FriendDetail::FriendDetail(MyApp& app, const FriendRecord& record, const std::vector<TeamMember>& team) {
    setName("friendDetail");
    addFrame("", kPanel);
    add<HeadIcon>(record.friendID, record.headicon).at(-230, 140).setScale(kHeadScale);
    addLevelDigits(*this, record.lv, {-230, 96});
    add<Label>(record.friendName, style::body.sized(22)).anchored(anchor::left).at(-170, 158);
    add<Label>(fmt::format("战斗力{}", record.power), style::body.sized(20).colored(style::gold))
        .anchored(anchor::left)
        .at(-170, 122);
    auto& lineup = add<Sprite>("data/friend/lineup.png").at(kLineup).named("lineup");
    // The shared seat look is copied before it is changed, so this portrait scale reaches no other
    // place that uses the seats.
    HeroIconLook look = LineupSeats::kSeatLook;
    look.portraitScale = kPortraitScale;
    lineup.add<LineupSeats>(app, team, kDetailSeats, look, 1.0).at(lineup.center());
}

}  // namespace ms
