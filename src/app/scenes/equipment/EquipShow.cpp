#include "app/scenes/equipment/EquipShow.h"

#include "app/common/Button.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/rules/EquipLines.h"
#include "app/scenes/equipment/SynthesisInterface.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

constexpr double kSlide = 0.2;
constexpr double kShift = 230;
constexpr double kLineGap = 30;

}  // namespace

EquipShow::EquipShow(MyApp& app, const db::Equip& row) : app_(app), row_(row) {
    setName("equipShow");
    outClose = true;
    box_ = add<Node>();
    Board& board = box_->add<Board>(PanelStyle::night, kSize.width, kSize.height);
    board.swallowTouches();
    box_->add<TitlePlaque>("所需装备").at(0, kSize.height / 2 + 4);
    box_->add<GoodsIco>(app_, row, GoodsStyle{.name = true}).at(0, 110);
    double y = -20;
    for (const std::string& line : PublicMethod::getEquipPar(app_.user(), app_.db(), row, 1)) {
        box_->add<Label>(line, style::body.colored(style::jade)).at(0, y);
        y -= kLineGap;
    }
    button_ = box_->add<Button>(ButtonStyle::primary, "获取途径").named("obtain").at(0, -190);
    button_->onTap([this] { openSynthesis(); });
}

void EquipShow::openSynthesis() {
    button_->setEnabled(false);
    auto& panel = add<SynthesisInterface>(app_, row_);
    panel.onSynthesised = [this](const std::string& code) {
        if (onSynthesised) onSynthesised(code);
    };
    panel.run(act::moveTo(kSlide, {kShift, 0}));
    box_->run(act::moveTo(kSlide, {-kShift, 0}));
}

}  // namespace ms
