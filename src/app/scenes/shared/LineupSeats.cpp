/*
 * Fills each place with a general's icon or the empty-seat picture. It walks the places and not
 * the team, so a short team leaves the last seats empty and members beyond the places are not
 * shown.
 */
#include "app/scenes/shared/LineupSeats.h"

#include <array>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/scenes/shared/HeroIcon.h"
#include "engine/nodes/Sprite.h"

namespace ms {
LineupSeats::LineupSeats(MyApp& app, const std::vector<TeamMember>& team, const Places& places,
                         const HeroIconLook& look, double seatScale) {
    for (std::size_t seat = 0; seat < places.size(); ++seat) {
        const Vec2 at = places.at(seat);
        const TeamMember* member = seat < team.size() ? &team[seat] : nullptr;
        const db::Gun* row = member ? app.db().guns.findById(member->heroId) : nullptr;
        if (!row) {
            add<Sprite>("data/common/hero_icon.png")
                .anchored(anchor::center)
                .at(at)
                .scaled(seatScale)
                .named("emptySeat");
            continue;
        }
        // The member carries the row's id while HeroIcon looks rows up by code, hence row->code.
        // The local Hero may go at the end of the turn because the icon keeps a copy.
        const Hero hero{.id = row->code, .lv = member->lv, .star = member->star, .gradeIndex = member->gradeIndex};
        add<HeroIcon>(app.db(), hero, HeroIcon::Style::team, look).at(at).scaled(seatScale).named("seat");
    }
}

}  // namespace ms
