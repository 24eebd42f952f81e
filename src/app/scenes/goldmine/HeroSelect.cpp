/*
 * Shows a grid of generals to tick and keeps the output line in step with the ticks. The
 * constructor seeds both `ticked_` and the grid from the same list; after that each change in the
 * grid comes through `picked`, which updates `ticked_` and has `showOutput` work the figure out
 * again. Only the OK button calls `onOk_`; the close button just closes.
 */
#include "app/scenes/goldmine/HeroSelect.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/rules/GoldMine.h"
#include "app/scenes/shared/HeroBag.h"
#include "app/user/User.h"
#include "engine/base/Text.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

// From the middle of the screen: the close button stands in its upper right corner.
constexpr Vec2 kCloseAt{screen::width / 2 - 60, screen::height / 2 - 60};
constexpr Vec2 kOutputAt{0, 200};
constexpr Vec2 kBagAt{0, -10};
constexpr Vec2 kOkAt{0, -225};

}  // namespace

HeroSelect::HeroSelect(MyApp& app, const std::vector<int>& dispatched, Chosen onOk)
    : app_(app), onOk_(std::move(onOk)), ticked_(dispatched) {
    setName("heroSelect");
    add<Button>("data/common/close1.png", "data/common/close2.png").named("close").at(kCloseAt).onTap([this] {
        close();
    });
    add<Sprite>("data/goldHole/text_bg.png").named("outputPlate").at(kOutputAt);
    add<Sprite>("data/common/money1.png").anchored(anchor::right).at(kOutputAt.x - 130, kOutputAt.y);
    // Anchored at its left edge, so a longer number grows to the right, away from the coin
    // picture.
    goldText_ = add<Label>("", style::caption.sized(24).colored(style::gold)).anchored(anchor::left);
    goldText_->at(kOutputAt.x - 120, kOutputAt.y).named("pickerOutput");
    auto& bag = add<HeroBag>(app, HeroBag::Mode::heroSelect,
                             [this](const Hero& hero, bool marked) { picked(hero.index, marked); });
    bag.at(kBagAt);
    // `ticked_` already holds these generals; this puts the same ticks in the grid, so that the
    // two agree from the start.
    for (const int index : dispatched) bag.checkHero(index, true);
    auto& ok = add<Button>("data/common/ok1.png", "data/common/ok2.png").named("ok").at(kOkAt);
    // The choice goes in the grid's order, as the mine's strip and the server list it.
    ok.onTap([this, grid = Handle<HeroBag>(bag)] {
        // `ticked_` is in the order of ticking and stands in only if the grid is gone.
        onOk_(grid ? grid->checkedIndices() : ticked_);
        close();
    });
    // The label was added empty, so the first figure has to be written here, once `goldText_` is
    // set.
    showOutput();
}

void HeroSelect::picked(int heroIndex, bool marked) {
    // Erased whether marked or not, so a general reported as marked twice still counts once: with
    // {3, 5}, marking 3 again gives {5, 3}.
    std::erase(ticked_, heroIndex);
    if (marked) ticked_.push_back(heroIndex);
    showOutput();
}

void HeroSelect::showOutput() {
    const double output = PublicMethod::mineYield(app_.user(), app_.db(), ticked_);
    goldText_->setText(fmt::format("武将产量  {}/小时", numberText(output)));
}

}  // namespace ms
