#include "app/scenes/shared/HeroBagCard.h"

#include <fmt/format.h>

#include "app/common/Dialog.h"
#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/scenes/shared/SeatNames.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kCard{412, 339};
constexpr double kValuesX = -10;
constexpr double kFirstValueY = 60;
constexpr double kValuePitch = 36;

double atLevel(const std::vector<double>& values, int level) {
    return values.empty() ? 0 : nearestNth(values, level);
}

std::unique_ptr<Node> cardOf(const Database& database, const Hero& hero) {
    auto card = std::make_unique<Node>();
    const db::Gun* row = database.guns.find(hero.id);
    const db::GunRes* art = row ? database.gunsRes.find(row->resCode) : nullptr;
    card->add<HeroIcon>(database, hero, HeroIcon::Style::team).at(-120, 40);
    card->add<Label>(art ? art->name : hero.id, style::heading).anchored(anchor::center).at(-120, 130);
    if (!row) return card;
    const std::array lines{
        fmt::format("等级  Lv{}/{}", hero.lv, row->max_lv),
        fmt::format("攻击  {:.0f}", atLevel(row->atk, hero.lv)),
        fmt::format("装甲  +{:.0f}", atLevel(row->defense, hero.lv)),
        fmt::format("修理  +{:.0f}", atLevel(row->recovery, hero.lv)),
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        card->add<Label>(lines[i], style::body).anchored(anchor::left).at(kValuesX, kFirstValueY - kValuePitch * i);
    }
    std::string advantage = "优势  ";
    if (const db::SeatBonus* bonus = findNth(row->platform, hero.star); bonus && bonus->bonus > 0) {
        advantage += fmt::format("{}{:.0f}%", seatName(bonus->kind), bonus->bonus * 100);
    }
    card->add<Label>(advantage, style::body.colored(style::jade))
        .anchored(anchor::left)
        .at(kValuesX, kFirstValueY - kValuePitch * lines.size());
    return card;
}

}  // namespace

void showHeroBagCard(MyApp& app, const Hero& hero) {
    app.showDialog({.content = cardOf(app.db(), hero), .buttons = {}, .width = kCard.width, .dimensions = kCard});
}

}  // namespace ms
