/*
 * Builds a general's small picture as layers under one body node: the grade frame, the portrait
 * over it, then the picker's box, the level and the stars. Picture paths come from table rows
 * looked up by the general's code. The constructor decides which pieces exist, and check later
 * changes them through handles, skipping those that were never made. Style and look work together:
 * the plain style ignores the look's frame, level and stars.
 */
#include "app/scenes/shared/HeroIcon.h"

#include <fmt/format.h>

#include "app/common/Helper.h"
#include "app/common/Style.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/user/Possessions.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kAnimatedPlus = 4;
constexpr double kPortraitShift = -2;
constexpr double kStarsY = -52;
constexpr Vec2 kLevelBadge{-36, -30};
constexpr Vec2 kMaxLevelMark{0, -30};
constexpr Vec2 kCheckBox{38, 38};
constexpr int kMostLevelDigits = 3;
constexpr Color kGreyBody{96, 96, 96};
constexpr Color kGreyLevel{132, 132, 132};
const TextStyle kLevelText{.size = 20, .color = Color::white(), .outlineColor = Color::black(), .outlineSize = 1};

bool framed(HeroIcon::Style style) {
    return style != HeroIcon::Style::plain;
}

}  // namespace

// A missing row or grade falls back to the white frame. Otherwise plus decides the form: color 3
// with plus 2 gives frame3_2.png and with plus 0 frame3.png, while from plus 4 up the color no
// longer counts and the path names an animation, without a file ending.
std::string gradeFramePath(const Database& database, const std::string& gunCode, int gradeIndex) {
    const db::Gun* row = database.guns.find(gunCode);
    const db::ClassColor* grade = row ? findNth(row->color, gradeIndex) : nullptr;
    if (!grade) return "data/common/frame1.png";
    if (grade->plus >= kAnimatedPlus) return "data/common/chengjia5";
    if (grade->plus > 0) return fmt::format("data/common/frame{}_{}.png", grade->color, grade->plus);
    return fmt::format("data/common/frame{}.png", grade->color);
}

// Two lookups in a row, the code to the general's row and its resCode to the art. A miss in either
// gives the empty string, which the constructor takes as no portrait.
std::string smallPortraitPath(const Database& database, const std::string& gunCode) {
    const db::Gun* row = database.guns.find(gunCode);
    const db::GunRes* art = row ? database.gunsRes.find(row->resCode) : nullptr;
    return art ? "data/icon/hero/" + art->res + "_s.png" : std::string{};
}

HeroIcon::HeroIcon(const Database& database, const Hero& hero, Style style, HeroIconLook look)
    : hero_(hero), style_(style), look_(std::move(look)), body_(add<Node>()) {
    setCascade(true, true);
    body_.setCascade(true, true);
    // The look parameter has been moved into look_ by now, so the body reads look_.
    if (framed(style) && look_.frame) addFrame(database);
    if (const std::string portrait = smallPortraitPath(database, hero.id); !portrait.empty()) {
        body_.add<Sprite>(portrait)
            .anchored(anchor::center)
            .at(framed(style) ? 0 : kPortraitShift, 0)
            .scaled(look_.portraitScale)
            .named("portrait");
    }
    // The plain style ends here with its handles empty, so check does no more for it than record
    // the flag.
    if (!framed(style)) return;
    if (style == Style::heroSelect) {
        body_.add<Sprite>("data/common/tick_base.png").anchored(anchor::center).at(kCheckBox).named("chooseBg");
        checkedTrue_ = body_.add<Sprite>("data/common/tick.png").anchored(anchor::center).at(kCheckBox).shown(false);
    }
    if (look_.level) addLevel(database);
    // On the icon, not the body, so that the grey of a seated general leaves the tick bright.
    auto& badge = add<Sprite>("data/common/tick_base.png").anchored(anchor::center).at(kCheckBox).shown(false);
    badge.add<Sprite>("data/common/tick.png").anchored(anchor::center).at(badge.center());
    checked_ = badge.named("checked");
    if (look_.stars) addStars();
}

void HeroIcon::addFrame(const Database& database) {
    auto frame = Helper::createRes(gradeFramePath(database, hero_.id, hero_.gradeIndex));
    Node& shown = body_.adopt(std::move(frame)).anchored(anchor::center);
    // A class that the row does not list has no colour of its own: the white frame, greyed.
    const db::Gun* row = database.guns.find(hero_.id);
    if (!row || !findNth(row->color, hero_.gradeIndex)) shown.setColor(kGreyLevel);
}

void HeroIcon::addLevel(const Database& database) {
    const db::Gun* row = database.guns.find(hero_.id);
    // A row that has a next one keeps showing the number even at max_lv. The early return leaves
    // heroLv_ empty.
    if (look_.maxLevelMark && row && !row->next && hero_.lv == row->max_lv) {
        body_.add<Sprite>("data/common/maxLv.png").anchored(anchor::center).at(kMaxLevelMark).scaled(0.6);
        return;
    }
    auto& badge = body_.add<Sprite>("data/common/lvBg.png").anchored(anchor::center).at(kLevelBadge);
    const std::string digits = std::to_string(hero_.lv);
    // A number of more than three characters is left out: level 1000 shows the bare badge.
    if (std::ssize(digits) > kMostLevelDigits) return;
    heroLv_ = badge.add<Label>(digits, kLevelText).anchored(anchor::center).at(badge.center()).named("heroLv");
}

// Centres the row on x 0: at a pitch of 26, four stars start at -(4 - 1) * 26 / 2 = -39 and stand
// at -39, -13, 13 and 39.
void HeroIcon::addStars() {
    // An even count straddles the middle line, an odd one has its middle star on it.
    const double first = -(hero_.star - 1) * look_.starPitch / 2;
    for (int i = 0; i < hero_.star; ++i) {
        body_.add<Sprite>(look_.star).anchored(anchor::center).at(first + i * look_.starPitch, kStarsY).named("star");
    }
}

// Can be called repeatedly, since each call sets the full state and unchecking puts white back.
void HeroIcon::check(bool checked) {
    isChecked_ = checked;
    if (style_ == Style::heroSelect) {
        if (checkedTrue_) checkedTrue_->setVisible(checked);
        return;
    }
    if (!framed(style_)) return;
    body_.setColor(checked ? kGreyBody : Color::white());
    if (heroLv_) heroLv_->setColor(checked ? kGreyLevel : Color::white());
    if (checked_) checked_->setVisible(checked);
}

}  // namespace ms
