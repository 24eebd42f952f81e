/*
 * Draws the pieces from which result boxes are put together: generals with their experience bars,
 * VIP marks, reward lines and rising bonuses. Heroes and table rows are read, never changed; the
 * bars animate towards a previewed gain. The line builders return the node they add under the
 * parent, so a caller can hang a bonus on that line. The animations run as actions on the nodes
 * they move.
 */
#include "app/scenes/results/ResultParts.h"

#include <cctype>

#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/rules/HeroExperience.h"
#include "engine/base/OneBased.h"
#include "engine/base/Text.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

// The base for a portrait's parts: the frame is fitted to 112 and the picture to 92, so the frame
// shows around it.
constexpr double kPortrait = 100;
constexpr double kBarWidth = 104;
constexpr double kBonusDelay = 1;
constexpr double kGlyphOverlap = 3;
// The x at which the first glyph starts, leaving room for the badge on its left.
constexpr double kBadgeRoom = 54;
const StarLook kStars{.lit = StarLook::kRank, .unlit = {}, .pitch = 27, .size = 27};
/// Where a line without a caption has its icon: past the timed chest's case.
constexpr double kAmountIconX = 90;

/// The icon centred at `place`, and "+amount" after it.
void addAmount(Node& line, Vec2 place, const std::string& icon, int amount) {
    // The icon reaches 22 to each side of its centre, and the amount starts at 30, which leaves a
    // gap of 8.
    line.add<Sprite>(icon).fitted(44, 44).at(place);
    line.add<Label>(fmt::format("+{}", amount), style::caption.sized(26).colored(style::gold))
        .anchored(anchor::left)
        .at(place + Vec2{30, 0});
}

std::string framePath(const db::Gun& row, const Hero& hero) {
    // The grade picks the colour from the class's list; a grade with no entry falls back to frame
    // 1.
    const db::ClassColor* color = findNth(row.color, hero.gradeIndex);
    return fmt::format("data/common/frame{}.png", color ? color->color : 1);
}

/// The bar fills, and on a new level runs to the end first and starts again.
void runBar(Bar& bar, Label& level, const PublicMethod::ExpGain& gain, double from, int nextLevel) {
    // Seconds for the whole run. A level-up splits them into two halves, so both cases take
    // equally long.
    constexpr double kFull = 0.6;
    // Without a new level the bar moves straight from the old share to the new: 0.2 to 0.5 passes
    // 0.35 halfway.
    if (!gain.levelUp) {
        bar.run(
            act::tween(kFull, [&bar, from, to = gain.fraction](double t) { bar.setShare(from + (to - from) * t); }));
        return;
    }
    // The bar runs the action itself and can be captured by reference. The label is another node,
    // so it is held by a handle and tested before its text changes.
    Handle<Label> label = level;
    // From 0.8 to 0.3 of the next level, the bar goes 0.8 to 1, the number changes, and then it
    // goes 0 to 0.3. One level is shown gained, whatever the size of the gain.
    bar.run(act::sequence(act::tween(kFull / 2, [&bar, from](double t) { bar.setShare(from + (1 - from) * t); }),
                          act::call([&bar, label, nextLevel] {
                              if (label) label->setText(std::to_string(nextLevel));
                              // Played on the bar's parent, since the position used is in the
                              // parent's coordinates.
                              Helper::playOnce(*bar.parent(), "data/stage/shengji", bar.position() + Vec2{0, 60}, 5);
                          }),
                          act::tween(kFull / 2, [&bar, to = gain.fraction](double t) { bar.setShare(to * t); })));
}

}  // namespace

HeroExpFrame::HeroExpFrame(MyApp& app, const Hero& hero, int gained, bool grey) {
    setName("heroExp");
    const db::Gun* row = app.db().guns.find(hero.id);
    // A hero without a row leaves an empty frame, which still takes its place in the row.
    if (!row) return;
    const db::GunRes* look = app.db().gunsRes.find(row->resCode);
    Node& picture = add();
    picture.add<Sprite>(framePath(*row, hero)).fitted(kPortrait + 12, kPortrait + 12);
    // Without a look, the frame, level and stars are still drawn.
    if (look)
        picture.add<Sprite>(fmt::format("data/icon/hero/{}_s.png", look->res)).fitted(kPortrait - 8, kPortrait - 8);
    picture.add<Sprite>("data/common/lvBg.png").at(-36, 38);
    Label& level = picture.add<Label>(std::to_string(hero.lv), style::overlay.sized(18)).named("level").at(-36, 38);
    picture.add<StarRow>(row->star, 0, kStars).named("heroStars").at(0, -44);
    // Greys the portrait with its level and stars. The bar and the experience text are children of
    // the frame itself and keep their colours.
    if (grey) picture.setGrey(true);

    Bar& bar = add<Bar>(BarColor::jade, kBarWidth, 16).at(0, -74);
    const double from = PublicMethod::expFraction(app.db(), hero);
    // Set before the run, so that the bar shows the old share from the start.
    bar.setShare(from);
    runBar(bar, level, PublicMethod::previewExp(app.user(), app.db(), hero, gained), from, hero.lv + 1);
    add<Label>(fmt::format("EXP +{}", gained), style::overlay.sized(18).colored(style::jade)).at(0, -98);
}

std::unique_ptr<Node> heroExpRow(MyApp& app, int gained, bool grey) {
    auto row = std::make_unique<Node>();
    row->setName("heroExpRow");
    // Gathered first because centring needs the count. An empty seat is skipped and leaves no gap.
    std::vector<const Hero*> heroes;
    for (const Seat seat : kSeats) {
        if (const Hero* hero = app.user().heroAt(seat)) heroes.push_back(hero);
    }
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // Two heroes stand at -67 and 67, three at -134, 0 and 134. The casts come before the
        // subtraction because an unsigned difference would wrap below zero.
        const double x =
            (static_cast<double>(i) - (static_cast<double>(heroes.size()) - 1) / 2) * HeroExpFrame::kSpacing;
        row->add<HeroExpFrame>(app, *heroes[i], gained, grey).at(x, 0);
    }
    return row;
}

VipBonusMark::VipBonusMark(const std::string& text) : text_(text) {
    setName("vipBonus");
    add<Sprite>("data/common/vip1/vip.png").anchored(anchor::left);
    double x = kBadgeRoom;
    // Chooses the digit set: in "3+20%" the 3 comes from vip1, and the 2 and 0 after the plus from
    // vip2.
    bool afterPlus = false;
    for (const char character : text) {
        std::string path;
        if (character == '+') {
            path = "data/common/vip2/add.png";
            afterPlus = true;
        } else if (character == '%') {
            path = "data/common/vip2/perCent.png";
        } else if (character == '?') {
            path = "data/common/vip2/next.png";
        } else if (std::isdigit(static_cast<unsigned char>(character))) {
            path = fmt::format("data/common/{}/{}.png", afterPlus ? "vip2" : "vip1", character);
        } else {
            continue;  // no glyph, such as the point of a share that is not whole
        }
        Sprite& glyph = add<Sprite>(path).anchored(anchor::left).at(x, 0);
        // Glyphs differ in width, so each moves the next by its own width, less a small overlap
        // that closes the gap between them.
        x += glyph.width() - kGlyphOverlap;
    }
}

std::string vipBonusText(int vipLv, const std::string& bonus) {
    return fmt::format("{}+{}", vipLv, bonus);
}

std::string percentOf(double share) {
    // Gives the number without a percent sign, which the caller appends.
    return numberText(share * 100);
}

void showRisingBonus(Node& parent, Vec2 place, const std::string& amount, double rise, bool fades) {
    Helper::playOnce(parent, "data/endless/zengjia", place, 3);
    // Hidden at first, while the glint plays; the action below shows it after its delay.
    Label& label = parent.add<Label>("+" + amount, style::caption.colored(style::jade)).at(place).atZ(4).shown(false);
    label.setName("bonus");
    // Moving and fading both last one second, so the label is fully faded just as it stops.
    Action rising = fades ? act::parallel(act::moveBy(1, {0, rise}), act::fadeOut(1)) : act::moveBy(1, {0, rise});
    // The label removes itself two seconds after the call, so repeated bonuses do not pile up
    // under the parent.
    label.run(act::sequence(act::delay(kBonusDelay), act::show(), std::move(rising), act::removeSelf()));
}

Node& addEarning(Node& parent, Vec2 place, const std::string& caption, const std::string& icon, int amount) {
    Node& line = parent.add().at(place);
    Label& text = line.add<Label>(caption, style::caption.sized(26)).anchored(anchor::left);
    // Placed by the measured width of the caption, so a longer caption pushes the icon and amount
    // to the right.
    addAmount(line, {text.width() + 30, 0}, icon, amount);
    return line;
}

Node& addTimedChestEarning(Node& parent, Vec2 place, int diamonds) {
    Node& line = parent.add().at(place);
    // Centred at 26 in a box of 52, the chest starts at the line's left edge and ends before the
    // diamond, whose box begins at 68.
    Sprite& chest = line.add<Sprite>("data/stage/mixbox.png").named("timedChest").fitted(52, 52).at(26, 0);
    chest.add<Sprite>("data/kit/check_on.png").named("obtained").fitted(26, 26).at(chest.width() - 4, 6);
    addAmount(line, {kAmountIconX, 0}, "data/top/diamond.png", diamonds);
    return line;
}

}  // namespace ms
