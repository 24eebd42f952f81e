/*
 * Shows a general before and after a star-up or a class-up, as two portraits and two columns of
 * values. The constructor does all the work: it takes two snapshots of the general, runs both
 * through the same value function for the kind of growth, and sets labels and values on one grid
 * of lines. A star-up ends with a note on a skill, a class-up with the plus of the new class.
 * Talents come from the player's current record for both columns, so the columns differ only by
 * what the snapshots hold.
 */
#include "app/scenes/generals/GrowthPopup.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/Numbers.h"
#include "app/rules/TalentCommFun.h"
#include "app/scenes/generals/GeneralText.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/scenes/shared/SeatNames.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/scene/Action.h"

namespace ms {
namespace {

constexpr Size kSize{640, 600};
constexpr double kFirstLineY = 60;
constexpr double kLinePitch = 40;
// A star-up has seven lines, the last at 60 - 6 * 40 = -180, so the skill note has to start below
// that.
constexpr double kSkillTitleY = -214;
constexpr double kSkillLineY = -256;
constexpr double kSkillIconX = -230;
constexpr double kSkillFrame = 68;
constexpr double kSkillIcon = 54;
constexpr double kSkillTextX = -180;
constexpr double kSkillTextWidth = 420;
constexpr const char* kNumerals[] = {"一", "二", "三", "四", "五"};
// The order must match the values that `starValues` and `classValues` return, since labels and
// values are paired by position alone.
constexpr const char* kLabels[] = {"攻击力：", "攻击速度：", "装甲:", "导弹:", "机枪:", "修理:"};
constexpr double kPlusSize = 50;

// The portrait takes a `Hero`, so the snapshot's own star and class are copied into one; looking
// the general up by id would draw both portraits alike.
Hero heroOf(const Fighter& general) {
    return {.id = general.id, .lv = general.lv, .star = general.star, .gradeIndex = general.gradeIndex};
}

/// A value and the star factor that made it, as "(x)"; bare when the star has no factors.
std::string withFactor(double value, const db::Attributes* factors, double factor) {
    return factors ? fmt::format("{}({})", numberText(value), numberText(factor)) : numberText(value);
}

/// A talent's share counts only when it is above 0.
double raised(const Database& database, const Talents& talents, Talent talent, double value) {
    const double share = TalentCommFun::getTalentVale(database, talents, talent);
    // A value of 200 with a share of 0.05 becomes 210; a negative share leaves it at 200.
    return share > 0 ? value + value * share : value;
}

SeatKind seatKindAt(const db::Gun& row, int star) {
    // Stars count from 1. A star without an entry of its own falls back to the general's basic
    // kind.
    const db::SeatBonus* favoured = findNth(row.platform, star);
    return favoured ? favoured->kind : row.faction;
}

}  // namespace

GrowthPopup::GrowthPopup(MyApp& app, Kind kind, const Fighter& before, const Fighter& after) : app_(app) {
    named(kind == Kind::star ? "upgradeStar" : "upgradeClass");
    auto& frame = addFrame(kSize, {.closeSound = "back"});
    frame.setScale(0.8);
    // Starts at 0.8, overshoots to 1.3, dips and settles at 1. Only the frame is scaled here; the
    // portraits and values are added to the popup itself.
    frame.run(act::sequence(act::scaleTo(0.2, 1.3), act::scaleTo(0.05, 0.8), act::scaleTo(0.05, 1)));
    Helper::playOnce(*this, "data/common/renwuguang", {0, 200}, 5);
    // Framed portraits without a level: the star-up shows each column's stars, the class-up its frame alone.
    const HeroIconLook look{.level = false, .stars = kind == Kind::star};
    add<HeroIcon>(app.db(), heroOf(before), HeroIcon::Style::chioceHero, look).at(-150, 175);
    add<Sprite>("data/kit/arrow.png").anchored(anchor::center).at(0, 175);
    add<HeroIcon>(app.db(), heroOf(after), HeroIcon::Style::chioceHero, look).at(150, 175);
    std::vector<std::string> labels(std::begin(kLabels), std::end(kLabels));
    if (kind == Kind::star) {
        // The seat's row stands in both columns; its label only while the new star favours a seat.
        const db::Gun& row = app.db().guns.at(after.id);
        const db::SeatBonus* favoured = findNth(row.platform, after.star);
        // An empty label is still inserted, because `starValues` has the seat's share as its first
        // value in any case; without it each later label would stand one line too high.
        labels.insert(labels.begin(), favoured && favoured->bonus > 0
                                          ? fmt::format("{}位:", seatName(seatKindAt(row, after.star)))
                                          : std::string{});
    }
    for (int line = 0; line < std::ssize(labels); ++line) {
        add<Label>(labels[line], style::body).anchored(anchor::right).at(-110, kFirstLineY - line * kLinePitch);
    }
    const auto valuesOf = [&](const Fighter& general) {
        return kind == Kind::star ? starValues(general) : classValues(general);
    };
    addColumn(valuesOf(before), -90, Color::white());
    add<Sprite>("data/kit/arrow.png").anchored(anchor::center).at(60, -60).scaled(0.6);
    addColumn(valuesOf(after), 110, style::jade);
    if (kind == Kind::star) addSkillNote(after);
    if (kind == Kind::grade) addPlus(after);
}

/// Base values times the star's factors, with the items and the talents of the seated.
std::vector<std::string> GrowthPopup::starValues(const Fighter& general) const {
    const Database& database = app_.db();
    const Talents& talents = app_.user().talent;
    const db::Gun& row = database.guns.at(general.id);
    const db::Attributes* factors = findNth(row.starRadio, general.star);
    const db::Attributes one{1, 0, 1, 1, 1, 1};
    // Without factors for the star, the products below use 1. The firing interval tests `factors`
    // itself, as it divides instead of multiplying.
    const db::Attributes& by = factors ? *factors : one;
    const EquipTotals items = PublicMethod::getGunAck(database, talents, general);
    const int lv = general.lv;

    // The share is worked out for the seat that this star favours, not for the one where he may be
    // sitting now.
    const double seat = PublicMethod::gunAdvantage(database, talents, general, seatOf(seatKindAt(row, general.star)));
    // Items are multiplied by the star here, unlike in the lines built by `scaled`: a base of 100
    // with 20 from items and a factor of 1.5 gives 180.
    double attack = (valueAtLevel(row.atk, lv) + items.atk) * by.atk;
    const double generalAttack = TalentCommFun::getTalentVale(database, talents, Talent::generalAttack);
    // This talent is a flat amount, not a share, and counts only for a general in the lineup. It
    // comes after the star's factor, so it is not multiplied.
    if (generalAttack > 0 && general.seated) attack += generalAttack;
    const double interval = valueAtLevel(row.atkSpeed, lv);
    // A speed factor shortens the interval: 2 with a factor of 0.25 becomes 2 / 1.25 = 1.6. With a
    // factor of 0 the plain interval is shown, without brackets.
    const bool faster = factors && factors->atkSpeed > 0;
    const auto scaled = [&](const std::vector<double>& base, double factor, Talent talent, double fromItems) {
        // The order is star, talent, items, then rounding: a base of 100, a factor of 1.5, a
        // talent of 0.1 and 20 from items give 150, 165 and 185. Items are raised by neither star
        // nor talent.
        return roundUp(raised(database, talents, talent, valueAtLevel(base, lv) * factor) + fromItems);
    };
    return {
        percentText(seat),
        withFactor(roundUp(attack), factors, by.atk),
        faster ? withFactor(interval / (1 + factors->atkSpeed), factors, factors->atkSpeed) : numberText(interval),
        withFactor(scaled(row.defense, by.defense, Talent::generalArmour, items.HP), factors, by.defense),
        withFactor(scaled(row.shellPower, by.shellPower, Talent::generalShellPower, items.shellPower), factors,
                   by.shellPower),
        withFactor(scaled(row.gunPower, by.gunPower, Talent::generalGunPower, items.gunPower), factors, by.gunPower),
        withFactor(scaled(row.recovery, by.recovery, Talent::generalRepair, items.repair), factors, by.recovery),
    };
}

/// Base values with the class's own additions; only the attack is rounded, down.
std::vector<std::string> GrowthPopup::classValues(const Fighter& general) const {
    const Database& database = app_.db();
    const Talents& talents = app_.user().talent;
    const db::Gun& row = database.guns.at(general.id);
    const db::Attributes* found = findNth(row.addNature, general.gradeIndex);
    // A class without an entry gets an empty set of additions, so the sums below need no check for
    // null.
    const db::Attributes added = found ? *found : db::Attributes{};
    const EquipTotals items = PublicMethod::getGunAck(database, talents, general);
    const int lv = general.lv;
    const auto raisedAt = [&](const std::vector<double>& base, Talent talent) {
        // The talent raises the base value alone; items and the class's additions join afterwards.
        // A base of 200 with a talent of 0.1, 30 from items and 12 from the class shows 262.
        return raised(database, talents, talent, valueAtLevel(base, lv));
    };
    return {
        numberText(std::floor(valueAtLevel(row.atk, lv)) + items.atk + added.atk),
        numberText(valueAtLevel(row.atkSpeed, lv) + added.atkSpeed),
        numberText(raisedAt(row.defense, Talent::generalArmour) + items.HP + added.defense),
        numberText(raisedAt(row.shellPower, Talent::generalShellPower) + items.shellPower + added.shellPower),
        numberText(raisedAt(row.gunPower, Talent::generalGunPower) + items.gunPower + added.gunPower),
        numberText(raisedAt(row.recovery, Talent::generalRepair) + items.repair + added.recovery),
    };
}

void GrowthPopup::addColumn(const std::vector<std::string>& values, double x, Color color) {
    // Uses the same start and pitch as the labels in the constructor; a change to one must be made
    // in both, or the rows drift apart.
    for (int line = 0; line < std::ssize(values); ++line) {
        add<Label>(values[line], style::body.colored(color))
            .anchored(anchor::left)
            .at(x, kFirstLineY - line * kLinePitch)
            .named("value");
    }
}

/// The new class's plus beside the after portrait, in its colour; none for white or a plain class.
void GrowthPopup::addPlus(const Fighter& after) {
    const db::Gun& row = app_.db().guns.at(after.id);
    const db::ClassColor* shown = findNth(row.color, after.gradeIndex);
    // Colours count from 1, which is white. The null check comes first because a class may have no
    // colour entry.
    if (!shown || shown->color <= 1 || shown->plus == 0) return;
    add<Label>(fmt::format("+{}", shown->plus), style::caption.sized(kPlusSize).colored(classColor(shown->color)))
        .named("plus")
        .anchored(anchor::left)
        .at(230, 175);
}

/// The skill that the new star opened, or else the next one that a higher star names. A skill counts as opened by
/// this star when the first entry of its list equals the new star and it stands at level 1.
void GrowthPopup::addSkillNote(const Fighter& after) {
    const db::GunSkill* opened = nullptr;
    const db::GunSkill* locked = nullptr;
    // For each of the two the first match in the general's own list of skills is kept, so that
    // order decides between several candidates.
    for (const SkillLevel& skill : after.skills) {
        const db::GunSkill* row = app_.db().gunSkill.find(skill.skillID);
        // A row that names no star is passed over, because `front()` on an empty list is
        // undefined.
        if (!row || row->star.empty()) continue;
        if (!opened && skill.skillLv == 1 && row->star.front() == after.star) opened = row;
        if (!locked && skill.skillLv == 0 && row->star.front() > after.star) locked = row;
    }
    // Both notes would take the same place, so an opened skill hides the locked one. At a new star
    // of 3, a skill of star 3 at level 1 is announced even if one of star 5 is still shut.
    if (opened) return addSkillLine("解锁新技能", *opened, false);
    if (locked) {
        // There are numerals for 1 to 5 only; the clamp keeps the index within the table, so a
        // star of 6 would read as five.
        const int star = std::clamp(locked->star.front(), 1, static_cast<int>(std::size(kNumerals)));
        addSkillLine(fmt::format("{}星解锁", kNumerals[star - 1]), *locked, true);
    }
}

void GrowthPopup::addSkillLine(const std::string& title, const db::GunSkill& row, bool locked) {
    const Color ink = locked ? style::grey : Color::white();
    add<Label>(title, style::caption.sized(24).colored(locked ? style::grey : style::gold))
        .named("skillTitle")
        .at(0, kSkillTitleY);
    add<Sprite>("data/common/hero_icon.png").fitted(kSkillFrame, kSkillFrame).at(kSkillIconX, kSkillLineY);
    // Added after its frame so that it is drawn on top; 54 within 68 leaves a rim of 7 px on each
    // side.
    auto& icon = add<Sprite>("actor/skill/" + row.icon + ".png").fitted(kSkillIcon, kSkillIcon);
    icon.named("skillIcon").at(kSkillIconX, kSkillLineY);
    if (locked) icon.setColor(style::grey);
    // Name and description sit 16 px above and below the icon's centre, at -240 and -272. The text
    // runs from -180 to at most 240, inside the frame's right edge at 320.
    add<Label>(row.name, style::body.sized(24).colored(ink)).anchored(anchor::left).at(kSkillTextX, kSkillLineY + 16);
    add<Label>(row.describe, style::hint.sized(18).colored(ink).wrapped(kSkillTextWidth))
        .anchored(anchor::left)
        .at(kSkillTextX, kSkillLineY - 16);
}

}  // namespace ms
