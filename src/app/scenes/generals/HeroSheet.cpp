/*
 * Draws one general's sheet in two stages: the constructor places the nodes that stay, and
 * refresh() fills in what can change. The level mark and the skill icon are the exceptions,
 * removed and built anew at each redraw. refresh() ends by calling addSkillIcon(), which can also
 * be called alone when only a skill or the points have changed. Taps are passed on through the two
 * actions, and the sheet itself changes nothing in the user's record.
 */
#include "app/scenes/generals/HeroSheet.h"

#include <cmath>

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/HeroExperience.h"
#include "app/rules/Hints.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/generals/GeneralText.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/base/Text.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

/// The places that the tutorial's holes expect, in the sheet's own coordinates: it stands at (20, 145).
constexpr Vec2 kOrigin{20, 145};
// Written in the coordinates of the sheet's parent and brought into the sheet's own: (60, 470)
// less (20, 145) is (40, 325).
constexpr Vec2 kLevelAt = Vec2{60, 470} - kOrigin;
constexpr Vec2 kLevelUpAt = Vec2{232, 470} - kOrigin;
constexpr Vec2 kSkillAt = Vec2{140, 245} - kOrigin;
// Already in the sheet's own coordinates, so the origin is not taken off here or from kNameAt.
constexpr Vec2 kForceAt{62, 362};
constexpr double kForceScale = 0.75;
constexpr Vec2 kNameAt{215, 378};
/// Names of more than two characters reach further left.
constexpr double kLongNameShift = 30;
constexpr int kShortName = 2;
constexpr double kPowerY = 175;
constexpr double kPowerScale = 0.75;
constexpr double kPowerTighten = 10;
constexpr const char* kPowerDigits = "data/kit/digits/gold/";
// Indexed by colour number. 0 and 1 have no picture, so refresh() hides the base for them; 2 is
// green and 5 is orange.
constexpr const char* kClassBaseNames[] = {"", "", "green", "blue", "purple", "orange"};

}  // namespace

// Both actions must hold a function, since they are called without a check and an empty
// std::function throws.
HeroSheet::HeroSheet(MyApp& app, int heroIndex, Actions actions)
    : NodeOf(PanelStyle::night, kSize.width, kSize.height),
      app_(app),
      heroIndex_(heroIndex),
      actions_(std::move(actions)) {
    named("heroSheet");
    const Hero& hero = *app.user().findHero(heroIndex);
    const db::Gun& row = app.db().guns.at(hero.id);
    // Under the kingdom and the name.
    classBase_ = add<Sprite>("").anchored(anchor::center).at(kNameAt).named("classBase");
    if (row.forceType > 0) {
        add<Sprite>(fmt::format("data/enlist/forceType/{}.png", row.forceType))
            .at(kForceAt)
            .scaled(kForceScale)
            .named("forceType");
    }
    if (const db::GunRes* art = app.db().gunsRes.find(row.resCode)) {
        // The length is counted in characters, not bytes, as one Chinese character takes several
        // bytes in UTF-8. A name of three moves from x 215 to 185.
        const double shift = characterCount(art->name) > static_cast<std::size_t>(kShortName) ? kLongNameShift : 0;
        add<Sprite>("data/icon/heroname/" + art->res + ".png")
            .anchored(anchor::center)
            .at(kNameAt.x - shift, kNameAt.y)
            .scaled(0.85)
            .named("name");
    }
    classPlus_ = add<Label>("", style::caption.sized(50)).anchored(anchor::left).at(322, 378).named("classPlus");
    add<Button>("data/kit/plus.png").named("levelUp").at(kLevelUpAt).onTap([this] { actions_.levelUp(); });
    // A general without levels to climb has no bar.
    if (!row.lvexp.empty()) exp_ = add<Bar>(BarColor::jade, 330, 24).anchored(anchor::center).at(200, 280).named("exp");
    seatBonus_ = add<Label>("", style::body).anchored(anchor::center).at(200, 240).named("seatBonus");
    power_ = add<DigitStrip>(kPowerDigits, kPowerTighten)
                 .anchored(anchor::center)
                 .scaled(kPowerScale)
                 .at(kSize.width / 2, kPowerY)
                 .named("power");
    // Must stay last: it writes to the nodes made above.
    refresh();
}

void HeroSheet::refresh() {
    const Hero* found = app_.user().findHero(heroIndex_);
    // When the general is no longer found, the sheet keeps what it last drew.
    if (!found) return;
    const Hero& hero = *found;
    const Database& database = app_.db();
    const db::Gun& row = database.guns.at(hero.id);

    // Without this removal each refresh would lay another level mark over the old one.
    if (level_) level_->remove();
    level_ = adopt(lvShow(hero.lv)).at(kLevelAt - Vec2{0, kLevelHeight});
    // exp_ is empty for a general whose lvexp is empty, so it is tested at each redraw.
    if (exp_) exp_->setShare(PublicMethod::expFraction(database, hero));

    // The class step picks a colour and a plus: colour 3 with plus 2 gives the blue base and "+2".
    // A step without an entry counts as colour 1, with no base and no plus.
    const db::ClassColor* grade = findNth(row.color, hero.gradeIndex);
    const Color tint = classColor(grade ? grade->color : 1);
    const int colour = grade ? grade->color : 1;
    // Keeps the index into kClassBaseNames between 2 and 5.
    const bool coloured = colour > 1 && colour < std::ssize(kClassBaseNames);
    classBase_->setVisible(coloured);
    if (coloured) classBase_->setPicture(fmt::format("data/enlist/classBase/{}.png", kClassBaseNames[colour]));
    classPlus_->setText(grade && grade->color > 1 && grade->plus > 0 ? fmt::format("+{}", grade->plus) : "");
    classPlus_->setColor(tint);

    const Fighter fighter = PublicMethod::fighterOf(app_.user(), hero);
    const db::SeatBonus* favoured = findNth(row.platform, hero.star);
    // The star's entry names the favoured seat. The faction stands in when there is none, but then
    // the text below is empty anyway.
    const SeatKind kind = favoured ? favoured->kind : row.faction;
    // The row's own bonus only decides whether the line appears. The figure shown is this computed
    // one, which also takes the talents and the fighter into account: 0.15 reads as 15%.
    const double bonus = PublicMethod::gunAdvantage(database, app_.user().talent, fighter, seatOf(kind));
    seatBonus_->setText(
        favoured && favoured->bonus > 0 ? fmt::format("{}位加成{}%", seatName(kind), numberText(bonus * 100)) : "");
    seatBonus_->setColor(tint);
    // Rounded up, so 1200.2 is shown as 1201.
    power_->show(std::ceil(PublicMethod::getHeroAtk(database, app_.user().talent, fighter)));
    addSkillIcon();
}

void HeroSheet::addSkillIcon() {
    // The old icon goes before the early return below, so a general left without a usable active
    // skill does not keep a stale picture.
    if (skillIcon_) skillIcon_->remove();
    const Hero& hero = *app_.user().findHero(heroIndex_);
    // The active skill must also be learnt: at level 0 it gets no icon, and so no way from here to
    // the skills.
    const auto active = std::ranges::find_if(
        hero.skills, [&](const SkillLevel& skill) { return skill.skillID == hero.activeSkillID && skill.skillLv > 0; });
    const db::GunSkill* row = active == hero.skills.end() ? nullptr : app_.db().gunSkill.find(active->skillID);
    if (!row) return;
    auto& icon = add<Sprite>("actor/skill/" + row->icon + ".png").named("skills").at(kSkillAt);
    // A touch begun on the icon opens the skills wherever it is let go.
    icon.listen({.began = [&icon](const Touch& touch) { return icon.hitTest(touch.location); },
                 .ended = [this](const Touch&) { actions_.skills(); },
                 .swallow = true});
    // The dot is decided once, while the icon is drawn. A later change of points or gold shows
    // only after another call.
    RedDot::mark(icon, PublicMethod::judgeisSkillUpgrage(app_.user(), app_.db(), hero));
    skillIcon_ = icon;
}

}  // namespace ms
