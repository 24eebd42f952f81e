#include "app/scenes/shared/LineupSeats.h"

#include <array>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/scenes/shared/HeroIcon.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr double kSeatScale = 0.8;

}  // namespace

LineupSeats::LineupSeats(MyApp& app, const std::vector<TeamMember>& team, const Places& places,
                         const HeroIconLook& look) {
    for (std::size_t seat = 0; seat < places.size(); ++seat) {
        const Vec2 at = places.at(seat);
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
        add<HeroIcon>(app.db(), hero, HeroIcon::Style::team, look).at(at).scaled(kSeatScale).named("seat");
    }
}

}  // namespace ms
