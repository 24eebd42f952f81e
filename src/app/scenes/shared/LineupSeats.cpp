#include "app/scenes/shared/LineupSeats.h"

#include <array>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/scenes/shared/HeroIcon.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr std::array<Vec2, 5> kSeatPlaces{{{0, -70}, {-180, -10}, {180, -10}, {-180, -130}, {180, -130}}};
constexpr double kSeatScale = 0.8;

}  // namespace

LineupSeats::LineupSeats(MyApp& app, const std::vector<TeamMember>& team) {
    for (std::size_t seat = 0; seat < kSeatPlaces.size(); ++seat) {
        const Vec2 at = kSeatPlaces.at(seat);
        const TeamMember* member = seat < team.size() ? &team[seat] : nullptr;
        const db::Gun* row = member ? app.db().guns.findById(member->heroId) : nullptr;
        if (!row) {
            add<Sprite>("data/common/hero_icon.png")
                .anchored(anchor::center)
                .at(at)
                .scaled(kSeatScale)
                .named("emptySeat");
            continue;
        }
        const Hero hero{.id = row->code, .lv = member->lv, .star = member->star, .gradeIndex = member->gradeIndex};
        add<HeroIcon>(app.db(), hero, HeroIcon::Style::team).at(at).scaled(kSeatScale).named("seat");
    }
}

}  // namespace ms
