#pragma once

#include <optional>
#include <string>

#include "app/user/Possessions.h"
#include "engine/nodes/Label.h"
#include "engine/scene/Handle.h"

namespace ms {

class Database;

/// What a screen gives the framed styles: the star picture and its pitch, whether a general at his highest
/// level shows the max-level picture in place of his level, and whether the grade frame, the level and the stars
/// show at all. The defaults are the portrait's own.
struct HeroIconLook {
    std::string star = "data/common/star1.png";
    double starPitch = 26;
    bool maxLevelMark = true;
    bool frame = true;
    bool level = true;
    bool stars = true;
    /// The portrait alone, inside a frame kept at its own size.
    double portraitScale = 1;
};

/// The small picture of one owned general. It takes no touch: its owners hit-test it, read `hero` and call `check`.
/// Colour and opacity set on the icon or on `body` reach every piece under it.
class HeroIcon final : public NodeOf<HeroIcon> {
public:
    /// The plain style shows the portrait alone; the framed ones add the grade frame, the level and the stars.
    enum class Style { plain, team, heroSelect, chioceHero };

    HeroIcon(const Database& database, const Hero& hero, Style style = Style::plain, HeroIconLook look = {});

    /// Marks the general: greyed with a tick in the lineup's styles, a ticked box in the picker's.
    void check(bool checked);
    bool isChecked() const { return isChecked_; }

    /// A copy, so that a push that replaces the roster leaves no dangling icon; `index` tells generals apart.
    const Hero& hero() const { return hero_; }
    Style iconType() const { return style_; }
    Node& body() { return body_; }
    /// The seat that a drag took it from, 0 for the roster.
    int seat = 0;

private:
    void addFrame(const Database& database);
    void addLevel(const Database& database);
    void addStars();

    Hero hero_;
    Style style_;
    HeroIconLook look_;
    Node& body_;
    Handle<Node> checked_;
    Handle<Label> heroLv_;
    Handle<Node> checkedTrue_;
    bool isChecked_ = false;
};

/// The grade frame of a general's row at a class: plain, with its plus, or the animated gold one.
std::string gradeFramePath(const Database& database, const std::string& gunCode, int gradeIndex);
/// The small portrait of a general's row; empty when the row has no art.
std::string smallPortraitPath(const Database& database, const std::string& gunCode);

}  // namespace ms
