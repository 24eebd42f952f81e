/*
 * Lays out a general's full values once, in the constructor, and has no way to refresh them.
 * addLines() joins database rows, level, class, star, talents and items into a list of texts and
 * then places them in a column; addSkills() sets the skill icons in a row to the right. Base
 * values and additions from items are kept apart in the text, so that a line reads as the
 * general's own number followed by what he wears.
 */
#include "app/scenes/generals/HeroStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/common/Digits.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/Loadouts.h"
#include "app/rules/Numbers.h"
#include "app/rules/TalentCommFun.h"
#include "app/scenes/generals/GeneralText.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

constexpr double kLinePitch = 34;
constexpr double kFirstLineY = 190;
constexpr double kFirstSkillX = 130;
constexpr double kSkillPitch = 100;
// The distance from the first skill to the last when they have to close up, so the row never
// reaches past x 130 + 290 = 420.
constexpr double kSkillsWidth = 290;

/// A share as a percentage, unrounded: these lines show the general's numbers as they stand.
std::string shareText(double share) {
    // A share of 0.125 becomes 12.5 and then gets its percent sign.
    return numberText(share * 100) + "%";
}

/// An addition in words, only when there is one.
std::string plus(double value) {
    // Zero and negative values give an empty string, which leaves the base value alone on its
    // line.
    return value > 0 ? "+" + numberText(value) : "";
}

}  // namespace

// The general must have a row in guns. The panel keeps no reference to him itself, so its lines do
// not follow later changes to his record.
HeroStats::HeroStats(MyApp& app, const Hero& hero) : app_(app) {
    outClose = true;
    named("heroStats");
    // No frame and no buttons: the values stand on the dim, and a tap anywhere closes it.
    const db::Gun& row = app.db().guns.at(hero.id);
    // The level always on its badge, even at the top.
    add<HeroIcon>(app.db(), hero, HeroIcon::Style::chioceHero, HeroIconLook{.maxLevelMark = false}).at(-330, 160);
    if (!row.property.empty()) {
        add<Sprite>("data/enlist/" + row.property + ".png").anchored(anchor::center).at(-240, 200).scaled(0.6);
    }
    if (const db::GunRes* art = app.db().gunsRes.find(row.resCode)) {
        add<Sprite>("data/icon/heroname/" + art->res + ".png")
            .anchored(anchor::center)
            .at(-225, 145)
            .scaled(0.6)
            .named("name");
    }
    add<Label>(row.introduce, style::hint.wrapped(220)).anchored(anchor::top).at(-315, 90);
    addLines(hero);
    addSkills(hero);
}

// The texts are gathered first and placed afterwards, so an optional line that is left out leaves
// no gap in the column.
void HeroStats::addLines(const Hero& hero) {
    const Database& database = app_.db();
    const Talents& talents = app_.user().talent;
    const db::Gun& row = database.guns.at(hero.id);
    const Fighter fighter = PublicMethod::fighterOf(app_.user(), hero);
    const EquipTotals items = PublicMethod::getGunAck(database, talents, fighter);
    const db::Attributes* grade = findNth(row.addNature, hero.gradeIndex);
    const db::Attributes* star = findNth(row.starRadio, hero.star);
    // The base value at the general's level, with his class's addition and his star's factor.
    const auto base = [&](const std::vector<double>& values, double db::Attributes::*part) {
        // A level value of 100 with a class addition of 20 and a star factor of 1.5 gives (100 +
        // 20) * 1.5 = 180. Without a class entry the addition is 0; without a star entry the level
        // value stands alone, with no class addition either.
        const double value = valueAtLevel(values, hero.lv);
        return star ? (value + (grade ? grade->*part : 0)) * (star->*part) : value;
    };
    // The talent is applied last, on top of the class and star result. Armour, repair, missiles
    // and machine guns go through it; the attack line does not.
    const auto share = [&](Talent talent, double value) {
        return TalentCommFun::withShare(database, talents, talent, value);
    };
    const double speedBonus = PublicMethod::gunAttribute(database, talents, fighter, Attribute::speed);
    // Null for a general without a charging weapon, which drops the charge time line.
    const db::GunStorage* charge = database.gunsStorage.find(row.xskill);

    // Only the base is rounded down; the items' addition follows as its own number. A base of
    // 180.7 begins the line with 180.
    std::vector<std::string> lines{
        fmt::format("攻击力：{}{}", std::floor(base(row.atk, &db::Attributes::atk)), plus(items.atk))};
    if (!row.style.empty()) lines.push_back("攻击类型：" + row.style);
    // The speed itself is in seconds per shot, while its bonus is a share and is written as a
    // percentage.
    lines.push_back(fmt::format("攻击速度：{}{}s/次", numberText(valueAtLevel(row.atkSpeed, hero.lv)),
                                speedBonus > 0 ? "+" + shareText(speedBonus) : ""));
    // The test also keeps the division below from a zero divisor. An energy of 300 recovered at 2
    // gives 300 / 2 / 30 = 5 s.
    if (charge && charge->controlRecoverEnergy > 0) {
        lines.push_back(
            fmt::format("蓄力时间：{} s", std::floor(charge->bulletEnergy / charge->controlRecoverEnergy / 30)));
    }
    lines.push_back(fmt::format("装甲:{}{}",
                                numberText(share(Talent::generalArmour, base(row.defense, &db::Attributes::defense))),
                                plus(items.HP)));
    lines.push_back(fmt::format("修理:{}{}",
                                numberText(share(Talent::generalRepair, base(row.recovery, &db::Attributes::recovery))),
                                plus(items.repair)));
    lines.push_back(fmt::format(
        "导弹:{}{}", numberText(share(Talent::generalShellPower, base(row.shellPower, &db::Attributes::shellPower))),
        plus(items.shellPower)));
    lines.push_back(fmt::format(
        "机枪:{}{}", numberText(share(Talent::generalGunPower, base(row.gunPower, &db::Attributes::gunPower))),
        plus(items.gunPower)));
    // The items' gold is a share, so 0.05 reads as +5%. Unlike the additions above, it is written
    // even when it is zero.
    lines.push_back("金币:+" + shareText(items.gold));
    // A star without an entry in goldMine counts as an output of 0.
    lines.push_back(
        fmt::format("金矿产量：{}", findNth(row.goldMine, hero.star) ? *findNth(row.goldMine, hero.star) : 0));
    // The line appears only if the star's entry has a bonus above zero, but the figure is the
    // computed one, with talents included.
    if (const db::SeatBonus* favoured = findNth(row.platform, hero.star); favoured && favoured->bonus > 0) {
        const double bonus = PublicMethod::gunAdvantage(database, talents, fighter, seatOf(favoured->kind));
        lines.push_back(fmt::format("{}位+{}", seatName(favoured->kind), shareText(bonus)));
    }
    // Lines run downwards from the top: the first stands at 190 and the fourth at 190 - 3 * 34 =
    // 88.
    for (int i = 0; i < std::ssize(lines); ++i) {
        add<Label>(lines[i], style::body.sized(22)).anchored(anchor::left).at(-150, kFirstLineY - i * kLinePitch);
    }
}

void HeroStats::addSkills(const Hero& hero) {
    // Every skill has its cell: they close up when there are many.
    const std::ptrdiff_t count = std::ssize(hero.skills);
    // Three skills keep the full pitch of 100, as 290 / 2 is more; five close up to 290 / 4 =
    // 72.5. A single skill takes 0, which avoids dividing by zero.
    const double pitch = count > 1 ? std::min(kSkillPitch, kSkillsWidth / static_cast<double>(count - 1)) : 0;
    double x = kFirstSkillX;
    for (const SkillLevel& skill : hero.skills) {
        const db::GunSkill* row = app_.db().gunSkill.find(skill.skillID);
        // A skill without a database row takes no cell, as x does not move on, though it was
        // counted for the pitch.
        if (!row) continue;
        const bool learnt = skill.skillLv > 0;
        const Color ink = learnt ? style::cream : style::grey;
        auto& icon = add<Sprite>("actor/skill/" + row->icon + ".png").anchored(anchor::center).at(x, 120).scaled(0.7);
        if (!learnt) icon.setColor(style::grey);
        add<Label>(row->name, style::hint.colored(ink)).anchored(anchor::center).at(x, 68);
        if (learnt) {
            // The present level beside the top one, which is the size of the star list. A skill
            // not yet learnt has a grey icon and no digits.
            add<DigitPair>(skill.skillLv, std::ssize(row->star)).at(x, 170).named("skillLv");
        }
        x += pitch;
    }
}

}  // namespace ms
