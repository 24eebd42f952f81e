#include "app/scenes/expedition/GuardPopup.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/scenes/shared/LineupSeats.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kPanel{680, 500};
constexpr Vec2 kPortraitAt{-250, 150};
constexpr Vec2 kPowerAt{-180, 150};
constexpr Vec2 kLineupAt{0, 20};
constexpr Vec2 kFightAt{220, -200};

}  // namespace

GuardPopup::GuardPopup(MyApp& app, const std::string& stageName, const ExpeditionState& record,
                       std::function<void()> onFight) {
    setName("guardPopup");
    std::string title = stageName;
    std::erase(title, '\n');
    addFrame(title + "守将", kPanel);
    if (const db::Gun* face = app.db().guns.findById(record.guardsRoleId)) {
        const std::string portrait = smallPortraitPath(app.db(), face->code);
        if (!portrait.empty()) add<Sprite>(portrait).anchored(anchor::center).at(kPortraitAt);
    }
    add<Label>(fmt::format("战斗力 {}", record.power), style::caption.sized(28).colored(style::gold))
        .anchored(anchor::left)
        .at(kPowerAt)
        .named("guardPower");
    add<LineupSeats>(app, record.playerData).at(kLineupAt);
    auto& fight = add<Button>(ButtonStyle::primary, "出战").named("fight").at(kFightAt);
    fight.onTap([onFight = std::move(onFight)] { onFight(); });
}

}  // namespace ms
