#include "app/scenes/shared/GoodsDetail.h"

#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/rules/EquipLines.h"
#include "app/scenes/shared/GoodsIco.h"

namespace ms {
namespace {

constexpr double kPropertyY = 42;
constexpr double kPropertyX = -55;
constexpr double kLineSpacing = 36;
constexpr double kCostSpacing = 106;

GoodsDetail& present(MyApp& app, std::unique_ptr<GoodsDetail> panel) {
    panel->outClose = true;
    return app.showModule(std::move(panel), {.alpha = 178, .position = screen::center + Vec2{0, 55}});
}

}  // namespace

GoodsDetail::GoodsDetail(MyApp& app, const Reward& item, bool showCost) : app_(app) {
    if (item.kind == RewardKind::equipment) {
        describeEquipment({.index = -1, .equipCode = item.code}, showCost);
    } else {
        describeMaterial(item);
    }
}

GoodsDetail::GoodsDetail(MyApp& app, const EquipItem& item, bool showCost) : app_(app) {
    describeEquipment(item, showCost);
}

GoodsIco* GoodsDetail::addCard(const Reward& item) {
    playSound("bag", "popupbox");
    setName("goodsDetail");
    add<Board>(PanelStyle::night, kSize.width, kSize.height);
    add<Sprite>("data/common/detail/name.png").at(0, 150);
    add<Label>(GoodsIco::nameOf(app_.db(), item), style::caption.sized(30)).at(0, 150);
    add<Board>(PanelStyle::insetDark, 412, 144).at(0, kPropertyY);
    add<Sprite>("data/common/teamPlace.png").at(-134, kPropertyY);
    const GoodsStyle compact{.amount = GoodsAmount::ownedOverNeeded, .background = false};
    GoodsIco& icon = add<GoodsIco>(app_, item, compact).showShortage(false).at(-134, kPropertyY);
    if (!icon.base()) return nullptr;

    const TextStyle prose = style::body.sized(21).wrapped(400).aligned(Align::center);
    add<Label>(icon.base()->desc, prose).at(0, -80);
    Row& price = add<Row>(10).anchored(anchor::center).at(0, -154);
    price.append<Label>("售价", style::hint.sized(22));
    price.append<PriceTag>(PriceTag::kGold, icon.sellmoney(), style::caption.sized(24));
    return &icon;
}

void GoodsDetail::describeEquipment(const EquipItem& item, bool showCost) {
    if (!addCard(Reward::equipment(item.equipCode, 1))) return;
    const db::Equip& row = app_.db().equip.at(item.equipCode);
    const std::vector<std::string> lines = PublicMethod::getEquipPar(app_.user(), app_.db(), row, item.equipLv, &item);
    double y = kPropertyY + (static_cast<double>(lines.size()) - 1) * kLineSpacing / 2;
    for (const std::string& line : lines) {
        add<Label>(line, style::body.colored(style::jade)).shrinkTo(250).anchored(anchor::left).at(kPropertyX, y);
        y -= kLineSpacing;
    }
    addAdvance(row, showCost);
}

void GoodsDetail::describeMaterial(const Reward& item) {
    if (!addCard(item)) return;
    const TextStyle source = style::body.sized(22).colored(style::gold).wrapped(248);
    add<Label>(app_.db().material.at(item.code).dropTask, source).anchored(anchor::left).at(kPropertyX, kPropertyY);
}

void GoodsDetail::addAdvance(const db::Equip& row, bool showCost) {
    if (row.next.empty() || row.cost.empty()) {
        NineSlice& plate = add<NineSlice>("data/kit/plate.png", 160, 38).at(0, -218);
        plate.add<Label>("无需进阶", style::body.sized(22).colored(style::gold)).at(plate.center());
        return;
    }
    if (!showCost) return;
    const auto count = static_cast<double>(row.cost.size());
    add<Board>(PanelStyle::rowDark, std::max(kSize.width, count * kCostSpacing + 30), 134).at(0, -290);
    add<Sprite>("data/common/detail/materialsName.png").at(0, -220);
    double x = -(count - 1) * kCostSpacing / 2;
    for (const db::Ingredient& part : row.cost) {
        if (const auto item = app_.db().rewardOf(part.code, part.count))
            add<GoodsIco>(app_, *item).scaled(0.8).at(x, -290);
        x += kCostSpacing;
    }
}

GoodsDetail& showGoodsDetail(MyApp& app, const Reward& item, bool showCost) {
    return present(app, std::make_unique<GoodsDetail>(app, item, showCost));
}

GoodsDetail& showGoodsDetail(MyApp& app, const EquipItem& item, bool showCost) {
    return present(app, std::make_unique<GoodsDetail>(app, item, showCost));
}

}  // namespace ms
