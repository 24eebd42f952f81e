#pragma once

#include <functional>

#include "app/common/Panel.h"

namespace ms {

class Bar;
class DigitStrip;
class Label;
class Sprite;
class MyApp;
struct Hero;

/// The left side of a general's screen: his name and class, level and experience, seat bonus, combat power and
/// active skill. It draws from the general's record, which the server has raised before it answers.
class HeroSheet final : public NodeOf<HeroSheet, Board> {
public:
    static constexpr Size kSize{400, 420};

    struct Actions {
        std::function<void()> levelUp;
        std::function<void()> skills;
    };

    HeroSheet(MyApp& app, int heroIndex, Actions actions);

    /// After a level, a star, a class or what he wears has changed.
    void refresh();
    /// After a skill or the points have changed: whether one can be raised now.
    void addSkillIcon();

private:
    MyApp& app_;
    int heroIndex_;
    Actions actions_;
    Handle<Node> level_;
    Handle<Bar> exp_;
    Handle<Sprite> classBase_;
    Handle<Label> classPlus_;
    Handle<Label> seatBonus_;
    Handle<DigitStrip> power_;
    Handle<Node> skillIcon_;
};

}  // namespace ms
