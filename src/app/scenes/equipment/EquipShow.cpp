/*
 * Shows one equipment row as a box with its icon, name, stars and property lines, and opens the
 * synthesis panel beside it on request. The constructor builds everything under one node, so a
 * single move shifts the whole box. A tap on the button adds the panel and slides the two apart;
 * from then on the outside-touch test must spare both.
 */
#include "app/scenes/equipment/EquipShow.h"

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/rules/EquipLines.h"
#include "app/scenes/equipment/SynthesisInterface.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr double kSlide = 0.2;
constexpr double kShift = 210;
constexpr double kLineGap = 30;
constexpr int kLines = 3;
constexpr double kStarPitch = 25;
constexpr Color kNameColor{195, 195, 195};
constexpr Color kDimmed{128, 128, 128};

}  // namespace

EquipShow::EquipShow(MyApp& app, const db::Equip& row) : app_(app), row_(row) {
    setName("equipShow");
    outClose = true;
    box_ = add<Node>();
    board_ = box_->add<NineSlice>("data/common/generalbg3.png", kSize.width, kSize.height);
    board_->swallowTouches();
    box_->add<Sprite>("data/SynthesisInterface/equipSynthesis.png").at(0, kSize.height / 2 + 4);
    addItem();
    // At y -40 this lies behind the middle of the three lines, which stand at -10, -40 and -70.
    box_->add<Sprite>("data/SynthesisInterface/attributeBg.png").at(0, -10 - kLineGap);
    // Three lines always; a property that the item lacks leaves its line empty.
    const std::vector<std::string> lines = PublicMethod::getEquipPar(app_.user(), app_.db(), row, 1);
    for (int i = 0; i < kLines; ++i) {
        const std::string text = i < std::ssize(lines) ? lines[i] : "";
        box_->add<Label>(text, style::body.sized(20).colored(style::jade)).at(0, -10 - kLineGap * i);
    }
    button_ = box_->add<Button>("data/popUpBox/synthesisFormula.png", "data/popUpBox/synthesisFormula_down.png");
    button_->named("obtain").at(0, -190);
    button_->onTap([this] { openSynthesis(); });
}

void EquipShow::addItem() {
    Node& item = box_->add<Node>().at(0, 110);
    item.add<Sprite>("data/SynthesisInterface/goodsBg.png");
    item.add<Sprite>("data/common/iconBg.png").at(0, 78);
    item.add<Label>(row_.name, style::body.sized(20).colored(kNameColor)).named("requiredName").at(0, 78);
    item.add<Sprite>(fmt::format("data/common/RisePrice{}.png", row_.color));
    item.add<Sprite>(GoodsIco::iconOf(app_.db(), Reward::equipment(row_.code, 1)));
    item.add<StarRow>(row_.star, 0, StarLook::rank(kStarPitch)).at(0, -50);
}

// A point on the board keeps the window open; elsewhere it closes unless the synthesis panel
// exists and is hit.
bool EquipShow::closesOnEnd(Vec2 scenePoint) const {
    if (board_ && board_->hitTest(scenePoint)) return false;
    return !synthesis_ || !synthesis_->hit(scenePoint);
}

void EquipShow::openSynthesis() {
    // Disabled before the panel is added, so further taps cannot stack a second one.
    button_->setEnabled(false);
    button_->setColor(kDimmed);
    // Added to this node rather than to the box, so the box's slide to the left does not carry it
    // along.
    auto& panel = add<SynthesisInterface>(app_, row_);
    synthesis_ = panel;
    // The outer callback is looked up when synthesis reports, so it may be set after the panel
    // opens, or left unset.
    panel.onSynthesised = [this](const std::string& code) {
        if (onSynthesised) onSynthesised(code);
    };
    panel.run(act::moveTo(kSlide, {kShift, 0}));
    box_->run(act::moveTo(kSlide, {-kShift, 0}));
}

}  // namespace ms
