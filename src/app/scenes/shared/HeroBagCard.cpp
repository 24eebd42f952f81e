/*
 * Builds the card that shows one general's values, seat advantage and skills, and opens it as a
 * dialog. cardOf() looks up his row, adds what his items give to the values for his level, and
 * places the parts on a bare node at fixed positions. The text lines share one column, counted
 * from the top, and the skills stand in a centred row below it. The figures are worked out once,
 * while the card is built.
 */
#include "app/scenes/shared/HeroBagCard.h"

#include <fmt/format.h>

#include "app/common/Dialog.h"
#include "app/common/Digits.h"
#include "app/common/Indicators.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/scenes/shared/SeatNames.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/base/Text.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kCard{412, 339};
constexpr Vec2 kPortraitAt{-120, 50};
// Added to the portrait's position, which puts the star row at (-120, -8).
constexpr Vec2 kStarsBelow{0, -58};
constexpr double kStarPitch = 24;
constexpr Vec2 kNameAt{-120, 130};
constexpr double kNameScale = 0.7;
constexpr double kValuesX = -10;
constexpr double kFirstValueY = 135;
constexpr double kValuePitch = 23;
constexpr int kValueSize = 19;
/// The digit pictures brought to the height of the written values.
constexpr double kDigitScale = 0.5;
constexpr double kSkillsY = -105;
constexpr double kSkillPitch = 90;
constexpr double kSkillSide = 46;

// An empty list counts as 0, so a general without such values still gets his line.
double atLevel(const std::vector<double>& values, int level) {
    return values.empty() ? 0 : nearestNth(values, level);
}

/// His values with what his items add, the advantage of his seat, and a box for each skill.
std::unique_ptr<Node> cardOf(const MyApp& app, const Hero& hero) {
    const Database& database = app.db();
    auto card = std::make_unique<Node>();
    const db::Gun* row = database.guns.find(hero.id);
    const db::GunRes* art = row ? database.gunsRes.find(row->resCode) : nullptr;
    // Without a row there is nothing to work from, and the dialog opens on an empty node. Missing
    // art is milder: only the name picture is left out.
    if (!row) return card;
    // The background of the seat kind he serves best.
    card->add<Sprite>(fmt::format("data/enlist/heroInfo{}.png", static_cast<int>(row->faction))).atZ(-1);
    if (art) card->add<Sprite>("data/icon/heroname/" + art->res + ".png").at(kNameAt).scaled(kNameScale);
    card->add<HeroIcon>(database, hero).at(kPortraitAt);
    card->add<StarRow>(hero.star, 0, StarLook::rank(kStarPitch)).at(kPortraitAt + kStarsBelow).named("stars");
    // The totals take in the user's talents as well as the general. Attack, armour and repair add
    // them to his own values, while the lines for shells, guns and gold show them alone.
    const EquipTotals items =
        PublicMethod::getGunAck(database, app.user().talent, PublicMethod::fighterOf(app.user(), hero));
    // The time between attacks; the card shows its inverse, so 0.8 reads as 1.25. An interval of
    // 0, also from an empty list, is shown as 0.00 and not divided by.
    const double interval = atLevel(row->atkSpeed, hero.lv);
    std::string advantage = "优势";
    // Chosen by his stars. Without a bonus above 0 the line keeps its heading alone; a bonus of
    // 0.2 is written as 20 percent.
    if (const db::SeatBonus* bonus = findNth(row->platform, hero.star); bonus && bonus->bonus > 0) {
        advantage += fmt::format(" {}{}%", seatName(bonus->kind), numberText(bonus->bonus * 100));
    }
    const auto valueY = [](std::size_t line) { return kFirstValueY - kValuePitch * static_cast<double>(line); };
    // The level, the attack and the speed are drawn in digit pictures.
    const auto digitLine = [&card, &valueY](std::size_t line, std::unique_ptr<Node> head, const std::string& digits) {
        auto& shown = card->add<Row>(4).anchored(anchor::left).at(kValuesX, valueY(line));
        shown.adopt(std::move(head));
        shown.add<DigitStrip>(Digits::white).show(digits).scaled(kDigitScale);
        // Laid out only once the heading and the scaled digits are both in the row.
        shown.layOut();
        return &shown;
    };
    digitLine(0, std::make_unique<Sprite>("data/enlist/lv.png"), fmt::format("{}/{}", hero.lv, row->max_lv))
        ->named("level");
    digitLine(1, std::make_unique<Label>("攻击", style::body.sized(kValueSize)),
              numberText(atLevel(row->atk, hero.lv) + items.atk));
    digitLine(2, std::make_unique<Label>("速度", style::body.sized(kValueSize)),
              fmt::format("{:.2f}", interval > 0 ? 1 / interval : 0.0));
    const std::vector<std::string> lines{
        fmt::format("装甲 +{}", numberText(atLevel(row->defense, hero.lv) + items.HP)),
        fmt::format("修理 +{}", numberText(atLevel(row->recovery, hero.lv) + items.repair)),
        fmt::format("导弹 +{}", numberText(items.shellPower)),
        fmt::format("机枪 +{}", numberText(items.gunPower)),
        fmt::format("金币 +{}%", numberText(items.gold * 100)),
        advantage,
    };
    constexpr std::size_t kDigitLines = 3;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        card->add<Label>(lines[i], style::body.sized(kValueSize))
            .anchored(anchor::left)
            .at(kValuesX, valueY(kDigitLines + i));
    }
    // Centres the row on 0: three skills stand at -90, 0 and 90. The size becomes a double before
    // 1 is taken off, as an unsigned 0 would wrap round.
    const double firstSkillX = -(static_cast<double>(hero.skills.size()) - 1) * kSkillPitch / 2;
    for (std::size_t i = 0; i < hero.skills.size(); ++i) {
        const db::GunSkill* skill = database.gunSkill.find(hero.skills[i].skillID);
        // The place comes from the index, so an unknown skill leaves a gap and the others do not
        // close up.
        if (!skill) continue;
        const bool learnt = hero.skills[i].skillLv > 0;
        const Color ink = learnt ? Color::white() : style::grey;
        auto& box = card->add<Node>().at(firstSkillX + kSkillPitch * static_cast<double>(i), kSkillsY).named("skill");
        // The frame is 8 larger than the icon, which leaves a margin of 4 on each side, and is
        // added first so that it lies behind.
        box.add<Sprite>("data/common/hero_icon.png").fitted(kSkillSide + 8, kSkillSide + 8).tinted(ink);
        box.add<Sprite>("actor/skill/" + skill->icon + ".png").fitted(kSkillSide, kSkillSide).tinted(ink);
        box.add<Label>(skill->name, style::hint.sized(16).colored(ink)).anchored(anchor::center).at(0, -38);
        // A skill at level 0 is grey and has no digits. Otherwise they give the level over the
        // number of entries in the skill's star list, such as 2/5.
        if (learnt) {
            box.add<DigitStrip>(Digits::white)
                .show(fmt::format("{}/{}", hero.skills[i].skillLv, skill->star.size()))
                .scaled(kDigitScale)
                .at(0, 34)
                .named("skillLv");
        }
    }
    return card;
}

}  // namespace

void showHeroBagCard(MyApp& app, const Hero& hero) {
    app.showDialog(
        {.content = cardOf(app, hero), .buttons = {}, .background = false, .width = kCard.width, .dimensions = kCard});
}

}  // namespace ms
