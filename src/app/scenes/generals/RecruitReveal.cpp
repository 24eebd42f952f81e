/*
 * Plays the welcome from its constructor as a set of timers that start together. Sound and burst
 * come at once, the figure after 1 second, the name and stars after 2, the introduction after 3.
 * The change from burst to backdrop follows the burst's own frame event, not these timers. A
 * general without an art row gets the lights and sound alone.
 */
#include "app/scenes/generals/RecruitReveal.h"

#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/scene/Action.h"

namespace ms {
namespace {

constexpr double kStep = 1;
constexpr Vec2 kFigureAt{-180, 20};
constexpr double kTextX = 230;
const StarLook kStars{.lit = StarLook::kRank, .unlit = {}, .pitch = 75, .size = 60};
// The backdrop is added while the reveal is already running, so it needs a depth below the figure
// and texts rather than relying on the order of adding.
constexpr int kLightDepth = -1;
constexpr Color kIntroInk{128, 116, 100};

/// Shows the node after a delay with the pop that dialogs open with.
void reveal(Node& node, double delay) {
    // Hidden at once, and shrunk to 0.6 while still hidden, so that no full-size frame shows
    // before the pop to 1.
    node.setVisible(false);
    node.run(act::sequence(act::delay(delay), act::scaleTo(0, 0.6), act::show(), act::scaleTo(0.2, 1, Ease::backOut)));
}

}  // namespace

const RecruitReveal::Look RecruitReveal::kHall{"data/LotteryScene/recruitBurst", "data/LotteryScene/recruitBack",
                                               kFigureAt, true};
const RecruitReveal::Look RecruitReveal::kHeroEvent{"data/enlist/jj", "data/enlist/jinjiebeijing", {0, 0}, false};

RecruitReveal::RecruitReveal(MyApp& app, const db::Gun& row, const Look& look) {
    outClose = true;
    named("recruitReveal");
    playSound("enlist", "recruitSucceed");
    // A burst, then the light that stays behind him.
    auto& burst = static_cast<ArmatureNode&>(Helper::playOnce(*this, look.burst, look.lightsAt, kLightDepth));
    burst.named("burst");
    // The handler runs after the constructor has returned, so it keeps its own copy of `look`.
    // `swapped` lets the first frame event through and ignores later ones, so that one backdrop is
    // added.
    burst.onAnimationEvent([this, &burst, look, swapped = false](const AnimationEvent& event) mutable {
        if (event.type != AnimationEvent::Type::ANIMATION_FRAME_EVENT || swapped) return;
        swapped = true;
        burst.remove();
        adopt(Helper::createRes(look.backdrop)).named("backdrop").at(look.lightsAt).atZ(kLightDepth);
    });
    const db::GunRes* art = app.db().gunsRes.find(row.resCode);
    if (!art) return;
    // The figure simply appears; the name, the stars and the introduction pop.
    auto& figure = add<Sprite>("data/icon/hero/" + art->res + "_b.png").anchored(anchor::center).at(kFigureAt);
    figure.setVisible(false);
    figure.run(act::sequence(act::delay(kStep), act::show()));
    reveal(add<Sprite>("data/icon/heroname/" + art->res + ".png").anchored(anchor::center).at(kTextX, 170), 2 * kStep);
    if (look.stars) {
        reveal(add<StarRow>(row.star, 0, kStars).anchored(anchor::center).at(kTextX, 95), 2 * kStep);
    }
    // An empty introduction leaves out the whole board, not just its text.
    if (row.introduce.empty()) return;
    auto& intro = add<Board>(PanelStyle::paper, 420, 190).anchored(anchor::center).at(kTextX, -80);
    intro.add<Label>(row.introduce, style::onPaper.sized(20).colored(kIntroInk).wrapped(370))
        .anchored(anchor::center)
        .at(intro.center());
    reveal(intro, 3 * kStep);
}

}  // namespace ms
