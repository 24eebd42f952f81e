#include "app/scenes/generals/GrowthPopup.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/HeroAttributes.h"
#include "app/rules/Numbers.h"
#include "app/scenes/generals/GeneralText.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/scene/Action.h"

namespace ms {
namespace {

constexpr Size kSize{640, 600};
constexpr double kFirstLineY = 60;
constexpr double kLinePitch = 40;
constexpr double kSkillTitleY = -214;
constexpr double kSkillLineY = -256;
constexpr double kSkillIconX = -230;
constexpr double kSkillFrame = 68;
constexpr double kSkillIcon = 54;
constexpr double kSkillTextX = -180;
constexpr double kSkillTextWidth = 420;
constexpr const char* kNumerals[] = {"一", "二", "三", "四", "五"};
constexpr const char* kLabels[] = {"位加成:", "攻击力：", "攻击速度：", "装甲:", "导弹:", "机枪:", "修理:"};

Hero heroOf(const Fighter& general) {
    return {.id = general.id, .lv = general.lv, .star = general.star, .gradeIndex = general.gradeIndex};
}

}  // namespace

GrowthPopup::GrowthPopup(MyApp& app, Kind kind, const Fighter& before, const Fighter& after) : app_(app) {
    named(kind == Kind::star ? "upgradeStar" : "upgradeClass");
    auto& frame = addFrame(kind == Kind::star ? "升星成功" : "进阶成功", kSize);
    frame.setScale(0.8);
    frame.run(act::sequence(act::scaleTo(0.2, 1.3), act::scaleTo(0.05, 0.8), act::scaleTo(0.05, 1)));
    Helper::playOnce(*this, "data/common/renwuguang", {0, 200}, 5);
    add<HeroIcon>(app.db(), heroOf(before), HeroIcon::Style::chioceHero).at(-150, 175);
    add<Sprite>("data/kit/arrow.png").anchored(anchor::center).at(0, 175);
    add<HeroIcon>(app.db(), heroOf(after), HeroIcon::Style::chioceHero).at(150, 175);
    for (int line = 0; line < std::ssize(kLabels); ++line) {
        add<Label>(kLabels[line], style::body).anchored(anchor::right).at(-110, kFirstLineY - line * kLinePitch);
    }
    addColumn(before, -90, style::cream);
    add<Sprite>("data/kit/arrow.png").anchored(anchor::center).at(60, -60).scaled(0.6);
    addColumn(after, 110, style::jade);
    if (kind == Kind::star) addSkillNote(after);
}

void GrowthPopup::addColumn(const Fighter& general, double x, Color color) {
    const Database& database = app_.db();
    const Talents& talents = app_.user().talent;
    const db::Gun& row = database.guns.at(general.id);
    const db::SeatBonus* favoured = findNth(row.platform, general.star);
    const SeatKind kind = favoured ? favoured->kind : row.faction;
    const CombatProperties values = PublicMethod::getGunProperty(database, talents, general);
    const double interval = valueAtLevel(row.atkSpeed, general.lv) /
                            (1 + PublicMethod::gunAttribute(database, talents, general, Attribute::speed));
    const std::string lines[] = {
        fmt::format("{}{}", seatName(kind),
                    percentText(PublicMethod::gunAdvantage(database, talents, general, seatOf(kind)))),
        numberText(roundUp(values.attack)),
        numberText(interval),
        numberText(roundUp(values.armour)),
        numberText(roundUp(values.shellPower)),
        numberText(roundUp(values.gunPower)),
        numberText(roundUp(values.repair)),
    };
    for (int line = 0; line < std::ssize(lines); ++line) {
        add<Label>(lines[line], style::body.colored(color))
            .anchored(anchor::left)
            .at(x, kFirstLineY - line * kLinePitch);
    }
}

/// The skill that the new star opened, or else the next one that a higher star names. A skill counts as opened by
/// this star when the first entry of its list equals the new star and it stands at level 1.
void GrowthPopup::addSkillNote(const Fighter& after) {
    const db::GunSkill* opened = nullptr;
    const db::GunSkill* locked = nullptr;
    for (const SkillLevel& skill : after.skills) {
        const db::GunSkill* row = app_.db().gunSkill.find(skill.skillID);
        if (!row || row->star.empty()) continue;
        if (!opened && skill.skillLv == 1 && row->star.front() == after.star) opened = row;
        if (!locked && skill.skillLv == 0 && row->star.front() > after.star) locked = row;
    }
    if (opened) return addSkillLine("解锁新技能", *opened, false);
    if (locked) {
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
    auto& icon = add<Sprite>("actor/skill/" + row.icon + ".png").fitted(kSkillIcon, kSkillIcon);
    icon.named("skillIcon").at(kSkillIconX, kSkillLineY);
    if (locked) icon.setColor(style::grey);
    add<Label>(row.name, style::body.sized(24).colored(ink)).anchored(anchor::left).at(kSkillTextX, kSkillLineY + 16);
    add<Label>(row.describe, style::hint.sized(18).colored(ink).wrapped(kSkillTextWidth))
        .anchored(anchor::left)
        .at(kSkillTextX, kSkillLineY - 16);
}

}  // namespace ms
