#include "app/scenes/equipment/EquipBar.h"

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/rules/Bag.h"
#include "app/rules/EquipLines.h"
#include "app/rules/EquipRules.h"
#include "app/scenes/shared/EquipHost.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/WearEditor.h"
#include "app/user/User.h"
#include "engine/base/Text.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr Size kFrame{475, 567};
constexpr Size kList{450, 516};
constexpr Size kRow{450, 136};
constexpr double kScrollThreshold = 20;
/// The rows come to rest with their last one this far above the window's bottom.
constexpr double kPastLastRow = 19;
/// The rows' top stands this high on the screen before they are dragged; the shade shows while it is below the rows'
/// height, short of the end.
constexpr double kTopAtStart = 551;
// The close button stands at the top right of the screen, not of the box.
constexpr Vec2 kCloseAt{screen::width - 60 - EquipBar::kAt.x, screen::height - 60 - EquipBar::kAt.y};
constexpr Color kUp{64, 146, 2};
constexpr Color kDown{235, 50, 4};
constexpr Color kOtherWearer{82, 203, 56};
constexpr Color kNameColor{219, 199, 169};
constexpr Color kLineColor{95, 70, 30};
constexpr double kLineGap = 25;
constexpr double kStarPitch = 21;
constexpr const char* kLineFull = "该类型装备穿戴数量已满，请卸下同类装备后再穿戴";

struct Property {
    std::vector<double> db::Equip::*values;
    bool share;
};

constexpr Property kProperties[] = {
    {&db::Equip::atk, false}, {&db::Equip::speed, true},     {&db::Equip::repair, false},
    {&db::Equip::gold, true}, {&db::Equip::gunPower, false}, {&db::Equip::shellPower, false},
    {&db::Equip::HP, false},
};

double valueAt(const std::vector<double>& list, int level) {
    return list.empty() ? 0 : list.at(std::clamp<std::size_t>(level - 1, 0, list.size() - 1));
}

struct Change {
    double amount = 0;
    bool percent = false;
};

/// The change of each shown line against the base item, in the order of `getEquipPar`'s lines.
std::vector<Change> changes(const db::Equip& row, int level, const db::Equip* base, int baseLevel) {
    std::vector<Change> found;
    for (const auto& [values, share] : kProperties) {
        const std::vector<double>& list = row.*values;
        if (list.empty() || valueAt(list, level) == 0) continue;
        const bool comparable = base && !((*base).*values).empty();
        const double change = comparable ? valueAt(list, level) - valueAt((*base).*values, baseLevel) : 0;
        found.push_back({share ? std::floor(roundTo14Digits(change * 1000)) / 10 : roundTo14Digits(change), share});
    }
    return found;
}

void addChange(Row& line, const Change& change) {
    const bool up = change.amount > 0;
    line.append<Sprite>(up ? "data/enlist/up.png" : "data/enlist/down.png").named(up ? "up" : "down");
    const std::string text = numberText(std::abs(change.amount)) + (change.percent ? "%" : "");
    line.append<Label>(text, style::body.sized(20).colored(up ? kUp : kDown));
}

}  // namespace

EquipBar::EquipBar(MyApp& app, WearEditor& editor, EquipHost& host, int heroIndex, int slot)
    : app_(app), editor_(editor), host_(host), heroIndex_(heroIndex), slot_(slot) {
    setName("equipBar");
    Node& board = addFrame(kFrame, {.picture = "data/common/generalbg3.png", .closeButton = false}).named("board");
    add<Sprite>("data/enlist/choiceEquip.png").named("title").at(0, kFrame.height / 2).atZ(1);
    // Its way out is a back button at the top right of the screen, not the box's own corner.
    add<Button>("data/common/back1.png").named("close").at(kCloseAt).atZ(1).onTap([this] { closeTapped(); });
    const Hero& hero = *app_.user().findHero(heroIndex_);
    if (const EquipItem* worn = PublicMethod::getPartEquip(app_.user(), hero, slot_)) data_ = *worn;
    list_ = add<DragList>(kList, kRow).at(-kList.width / 2, -kList.height / 2 - 12);
    // Past 20 px on either axis the rows follow the finger freely, and are put back between their ends on release.
    list_->setRule({.dragThreshold = kScrollThreshold,
                    .start = ScrollRule::Start::eitherAxis,
                    .scrollsAbove = kList.height,
                    .whileMoving = ScrollRule::Hold::free,
                    .onRelease = ScrollRule::Rest::clamp,
                    .staysIfLiftedNear = false,
                    .restsPastEnd = kPastLastRow});
    // A finger anywhere on the box drags the rows, also outside their window.
    list_->dragsFrom(board);
    shade_ = add<Sprite>("data/common/downShade.png").named("downShade").at(0, -kList.height / 2 - 12).atZ(1);
    list_->onScroll([this] { showShade(); });
    onClose([this] { host_.Updata(heroIndex_); });
    // The rows keep their order for the panel's life, so a tapped row stays under the finger.
    for (const EquipItem* item : editor_.candidates(hero, slot_)) candidates_.push_back(item->index);
    showRows();
}

void EquipBar::showRows() {
    list_->clear();
    for (const int index : candidates_) {
        if (const EquipItem* item = app_.user().findItem(index)) addRow(*item);
    }
    showShade();
}

void EquipBar::showShade() {
    shade_->setVisible(kTopAtStart + list_->offset() < list_->count() * kRow.height);
}

void EquipBar::addRow(const EquipItem& item) {
    const db::Equip& row = app_.db().equip.at(item.equipCode);
    auto& cell = list_->append<Control>(kRow.width - 10, kRow.height - 8).named("candidate");
    cell.add<Sprite>("data/enlist/smallbase.png").at(cell.center());
    const GoodsStyle look{.name = false, .amount = GoodsAmount::none, .starPitch = kStarPitch};
    cell.add<GoodsIco>(app_, Reward::equipment(item.equipCode, 1), look).named("goods").at(70, cell.height() / 2);
    cell.add<Label>(row.name, style::body.sized(22).colored(kNameColor))
        .anchored(anchor::left)
        .at(135, cell.height() - 24);
    const db::Equip* base = data_ ? app_.db().equip.find(data_->equipCode) : nullptr;
    const std::vector<std::string> lines = PublicMethod::getEquipPar(app_.user(), app_.db(), row, item.equipLv, &item,
                                                                     PublicMethod::EquipLabels::slotPanel);
    const std::vector<Change> change = changes(row, item.equipLv, base, data_ ? data_->equipLv : 1);
    for (std::size_t i = 0; i < lines.size() && i < 3; ++i) {
        auto& line = cell.add<Row>(6).anchored(anchor::left).at(135, cell.height() - 56 - kLineGap * i);
        line.append<Label>(lines[i], style::body.sized(20).colored(kLineColor));
        if (i >= change.size() || change[i].amount == 0 || (data_ && data_->index == item.index)) continue;
        addChange(line, change[i]);
    }
    addState(cell, item);
    cell.onTap([this, itemIndex = item.index] { tapped(itemIndex); });
}

void EquipBar::addState(Node& row, const EquipItem& item) {
    const std::optional<int> wearer = PublicMethod::wearerOf(app_.user(), item.index);
    // The box at the right, and the other wearer's name above it.
    const Vec2 place{row.width() - 76, row.height() / 2 - 14};
    Sprite& box = row.add<Sprite>("data/common/tick_base.png").at(place);
    if (wearer == heroIndex_) {
        box.named("worn").add<Sprite>("data/common/smalltick.png").at(box.center());
        return;
    }
    if (!wearer) return;
    const Hero* other = app_.user().findHero(*wearer);
    const db::GunRes* art = other ? app_.db().gunsRes.find(app_.db().guns.at(other->id).resCode) : nullptr;
    if (!art) return;
    auto& plate = row.add<Sprite>("data/common/namebase.png").named("wornBy").at(place + Vec2{0, 46});
    plate.setScale(0.7);
    plate.add<Label>(art->name, style::overlay.sized(20).colored(kOtherWearer)).at(plate.center()).setScale(1 / 0.7);
}

void EquipBar::tapped(int itemIndex) {
    const User& user = app_.user();
    const Hero& hero = *user.findHero(heroIndex_);
    const std::optional<int> wearer = PublicMethod::wearerOf(user, itemIndex);
    if (wearer == heroIndex_) {
        playSound("enlist", "putdown");
        editor_.takeOff(hero, itemIndex);
    } else if (wearer) {
        playSound("enlist", "puton");
        exchange(*user.findHero(*wearer), itemIndex);
    } else {
        playSound("enlist", "puton");
        editor_.putOn(hero, slot_, itemIndex);
    }
    showRows();
    host_.Updata(heroIndex_);
}

void EquipBar::exchange(const Hero& other, int itemIndex) {
    const User& user = app_.user();
    const Hero& hero = *user.findHero(heroIndex_);
    const EquipItem* taken = user.findItem(itemIndex);
    const int held = user.wornBy(heroIndex_)[slot_ - 1];
    if (held != 0 && !PublicMethod::allowWear(user, app_.db(), hero, *taken)) {
        app_.showDialog({.text = kLineFull, .size = 28});
        return;
    }
    const WornItems otherSlots = user.wornBy(other.index);
    const int vacated = static_cast<int>(std::ranges::find(otherSlots, itemIndex) - otherSlots.begin()) + 1;
    const Hero otherHero = other;
    editor_.putOn(hero, slot_, itemIndex);
    if (held == 0) return;
    // What he gave up goes to the slot that the other general has just vacated, when it fits there, else to the bag.
    const std::vector<const EquipItem*> fits = editor_.candidates(otherHero, vacated);
    const bool fitsThere = std::ranges::any_of(fits, [&](const EquipItem* item) { return item->index == held; });
    if (fitsThere) editor_.putOn(otherHero, vacated, held);
}

}  // namespace ms
