/*
 * Fills a card about one item and opens it in a dialog. The short showGoodsDetail overloads build
 * the panel and go through present, which hands it to the overload that makes the dialog and then
 * wires up closing. The constructors choose the equipment or the material path; both start with
 * addCard, whose null result ends the description early. Equipment goes on to its property lines
 * and its advance part, material to the place where it is found.
 */
#include "app/scenes/shared/GoodsDetail.h"

#include "app/common/Dialog.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/rules/EquipLines.h"
#include "app/scenes/shared/GoodsIco.h"

namespace ms {
namespace {

// Heights count from the middle of the card, which is 370 high.
constexpr double kNameY = 155;
constexpr double kPropertyY = 10;
constexpr double kPropertyX = -40;
constexpr double kIconX = -105;
constexpr double kDescY = -95;
constexpr int kDescPerLine = 17;
constexpr double kPriceY = -158;
constexpr double kPriceCoinScale = 0.65;
constexpr double kBelowY = -208;
constexpr double kCostStripY = -262;
constexpr double kCostTitleRise = 62;
constexpr double kCostSpacing = 110;
constexpr double kCostScale = 0.8;

constexpr std::uint8_t kDim = 178;

GoodsDetail& present(MyApp& app, std::unique_ptr<GoodsDetail> panel) {
    // The reference is taken before the pointer is moved into the dialog. From then on the
    // dialog's content owns the panel, so the returned reference must not be kept beyond it.
    GoodsDetail& detail = *panel;
    detail.closesWith(showGoodsDetail(app, std::move(panel)));
    return detail;
}

/// One line sits in the middle of the plate, two 40 apart, three about 30 apart.
std::vector<double> lineHeights(std::size_t count) {
    switch (count) {
        case 1: return {kPropertyY};
        case 2: return {kPropertyY + 21, kPropertyY - 19};
        default: return {kPropertyY + 31, kPropertyY, kPropertyY - 29};
    }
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
    add<NineSlice>("data/common/detail/bg.png", kSize.width, kSize.height);
    add<Sprite>("data/common/detail/name.png").at(0, kNameY);
    add<Label>(GoodsIco::nameOf(app_.db(), item), style::caption.sized(28)).at(0, kNameY);
    add<Sprite>("data/common/detail/property.png").at(0, kPropertyY);
    add<Sprite>("data/common/teamPlace.png").at(kIconX, kPropertyY);
    const GoodsStyle compact{
        .name = false, .amount = GoodsAmount::ownedOverNeeded, .background = false, .compact = true};
    // The icon may shade itself when the player owns fewer than the reward's amount; a description
    // is no demand, so the shade is taken off again.
    GoodsIco& icon = add<GoodsIco>(app_, item, compact).showShortage(false).at(kIconX, kPropertyY);
    // An item without a table row keeps the plates and the icon's empty slot, but gets no
    // description or price.
    if (!icon.base()) return nullptr;

    const TextStyle prose = style::body.sized(20).aligned(Align::center);
    add<Label>(ui::autostring(icon.base()->desc, kDescPerLine), prose).at(0, kDescY);
    // The coin ends at -2 and the number starts at 10, so the pair meets near the middle however
    // many digits the price has.
    add<Sprite>(PriceTag::kGold).scaled(kPriceCoinScale).anchored(anchor::right).at(-2, kPriceY);
    add<Label>(std::to_string(icon.sellmoney()), style::caption.sized(22)).anchored(anchor::left).at(10, kPriceY);
    return &icon;
}

void GoodsDetail::describeEquipment(const EquipItem& item, bool showCost) {
    if (!addCard(Reward::equipment(item.equipCode, 1))) return;
    // `at` finds its row because addCard has already looked up the same code and returned null if
    // it was unknown.
    const db::Equip& row = app_.db().equip.at(item.equipCode);
    const std::vector<std::string> lines = PublicMethod::getEquipPar(app_.user(), app_.db(), row, item.equipLv, &item);
    const std::vector<double> heights = lineHeights(lines.size());
    // Both bounds matter: there are three heights even for an empty list, and a fourth line would
    // have no place, so it is left out.
    for (std::size_t i = 0; i < lines.size() && i < heights.size(); ++i) {
        add<Label>(lines[i], style::body.sized(22).colored(style::jade))
            .shrinkTo(200)
            .anchored(anchor::left)
            .at(kPropertyX, heights[i]);
    }
    addAdvance(row, showCost);
}

void GoodsDetail::describeMaterial(const Reward& item) {
    if (!addCard(item)) return;
    const TextStyle source = style::body.sized(24).colored(style::gold).wrapped(200);
    add<Label>(app_.db().material.at(item.code).dropTask, source).anchored(anchor::left).at(kPropertyX, kPropertyY);
}

void GoodsDetail::addAdvance(const db::Equip& row, bool showCost) {
    // An empty successor, the text "nil" or an empty cost each mean that there is nothing to
    // advance to. That notice appears even when `showCost` is false, which suppresses the strip
    // alone.
    if (row.next.empty() || row.next == "nil" || row.cost.empty()) {
        add<Sprite>("data/common/maxLv.png").named("noAdvance").at(0, kBelowY);
        add<Label>("无需进阶", style::body.sized(20).colored(style::gold)).at(0, kBelowY);
        return;
    }
    if (showCost) addAdvanceStrip(app_, *this, row, kCostStripY);
}

void GoodsDetail::addAdvanceStrip(MyApp& app, Node& parent, const db::Equip& row, double stripY) {
    parent.add<Sprite>("data/common/detail/materialsBg.png").named("advanceStrip").at(0, stripY);
    parent.add<Sprite>("data/common/detail/materialsName.png").at(0, stripY + kCostTitleRise).atZ(1);
    const auto count = static_cast<double>(row.cost.size());
    for (std::size_t i = 1; i <= row.cost.size(); ++i) {
        const db::Ingredient& part = row.cost[i - 1];
        // Centres the cells on the parent's zero: three costs stand at -110, 0 and 110, two at -55
        // and 55.
        const double x = kCostSpacing * static_cast<double>(i) - kCostSpacing / 2 * (count + 1);
        // A cost whose code gives no reward leaves a gap; the other cells keep their places.
        if (const auto item = app.db().rewardOf(part.code, part.count))
            parent.add<GoodsIco>(app, *item, GoodsStyle{.name = false}).scaled(kCostScale).at(x, stripY);
    }
}

Dialog& showGoodsDetail(MyApp& app, std::unique_ptr<GoodsDetail> panel, GoodsDetailButtons extra) {
    DialogOptions dialog{.content = std::move(panel),
                         .buttons = std::move(extra.buttons),
                         .listener = std::move(extra.listener),
                         .background = false,
                         .dimensions = GoodsDetail::kSize};
    return app.showDialog(std::move(dialog), {.alpha = kDim, .z = extra.z, .position = GoodsDetail::kDialogAt});
}

GoodsDetail& showGoodsDetail(MyApp& app, const Reward& item, bool showCost) {
    return present(app, std::make_unique<GoodsDetail>(app, item, showCost));
}

GoodsDetail& showGoodsDetail(MyApp& app, const EquipItem& item, bool showCost) {
    return present(app, std::make_unique<GoodsDetail>(app, item, showCost));
}

}  // namespace ms
