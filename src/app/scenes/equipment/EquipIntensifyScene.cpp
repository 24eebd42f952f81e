#include "app/scenes/equipment/EquipIntensifyScene.h"

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/TouchBlockers.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Equipment.h"
#include "app/rules/Bag.h"
#include "app/rules/EquipRules.h"
#include "app/rules/Forge.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/equipment/GoldRow.h"
#include "app/scenes/equipment/HeroPicker.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/base/Text.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Vec2 kMaterialsAt{330, 300};
constexpr Size kMaterialsFrame{620, 470};
constexpr Size kMaterialsList{614, 345};
constexpr Size kMaterialCell{116, 125};
constexpr int kMaterialColumns = 5;
constexpr double kShadeStrip = 20;
/// The standard cell and its larger plate fit the grid's 116 x 125 cell only at this scale.
constexpr double kMaterialScale = 0.72;
constexpr int kMaterialNameSize = 24;
// The name reads at 24 on screen, so it is set larger inside the shrunken cell.
constexpr int kMaterialNameSizeInCell = static_cast<int>(kMaterialNameSize / kMaterialScale + 0.5);
constexpr double kMaterialPlateScale = 1.25;
constexpr double kScrollThreshold = 20;
constexpr Vec2 kItemAt{955, 300};
constexpr Size kItemFrame{580, 470};
constexpr double kSlotGap = 100;
constexpr double kSlotScale = 0.8;
constexpr double kLineGap = 32;
constexpr int kTopIntensify = 10;
constexpr double kBarWidth = 207;
constexpr Color kShort{255, 0, 0};
constexpr Color kAffordable{255, 255, 255};
constexpr const char* kNoItem = "尚未选择需要强化的装备";
constexpr const char* kNoMaterial = "请选择强化材料";

struct Property {
    std::vector<double> db::Equip::*values;
    const char* label;
};

constexpr Property kProperties[] = {
    {&db::Equip::gold, "金币"},         {&db::Equip::repair, "修复值"},
    {&db::Equip::gunPower, "机枪伤害"}, {&db::Equip::shellPower, "导弹伤害"},
    {&db::Equip::HP, "护甲值"},         {&db::Equip::speed, "速度"},
    {&db::Equip::atk, "攻击"},
};

/// A plus and the level's digits in pictures, each a little into the one before it; nothing for 0.
constexpr double kBadgeInset = 26;

class LevelBadge final : public NodeOf<LevelBadge> {
public:
    explicit LevelBadge(int level) : text_(level > 0 ? "+" + std::to_string(level) : "") {
        constexpr double kTuck = 3;
        if (text_.empty()) return;
        add<Sprite>("data/intensify/lvBase.png").anchored(anchor::left).at(-6, 0);
        double x = 0;
        for (const char character : text_) {
            const std::string name = character == '+' ? "add" : std::string(1, character);
            const Sprite& sprite = add<Sprite>("data/common/vip2/" + name + ".png").anchored(anchor::left).at(x, 0);
            x += sprite.width() - kTuck;
        }
    }
    std::string shownText() const override { return text_; }

private:
    std::string text_;
};

}  // namespace

EquipIntensifyScene::EquipIntensifyScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    addMaterialPanel();
    addItemPanel();
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    renewalMat();
}

void EquipIntensifyScene::addMaterialPanel() {
    auto& frame = slides(add<Board>(PanelStyle::night, kMaterialsFrame.width, kMaterialsFrame.height), Slide::left);
    frame.anchored(anchor::center).at(kMaterialsAt);
    materials_ = slides(add<DragList>(kMaterialsList, kMaterialCell, Axis::vertical, kMaterialColumns), Slide::left);
    // As the general picker: past 20 px the rows follow the finger freely, and are put back on release.
    materials_->setRule({.dragThreshold = kScrollThreshold,
                         .start = ScrollRule::Start::eitherAxis,
                         .scrollsAbove = kMaterialsList.height,
                         .whileMoving = ScrollRule::Hold::free,
                         .onRelease = ScrollRule::Rest::clamp,
                         .staysIfLiftedNear = false});
    // A press anywhere on the material panel drags the grid, but for two strips just above and below its window that
    // keep cells scrolled out of it from being pressed.
    materials_->dragsFrom(frame);
    const Vec2 window{kMaterialsAt.x - kMaterialsList.width / 2, kMaterialsAt.y - kMaterialsList.height / 2 - 15};
    materials_->named("materials").at(window);
    Node& strips = slides(add<Node>().at(window), Slide::left);
    PublicMethod::shadeTouch(strips, 0, {0, kMaterialsList.height, kMaterialsList.width, kShadeStrip},
                             {0, -kShadeStrip, kMaterialsList.width, kShadeStrip});
}

void EquipIntensifyScene::addItemPanel() {
    auto& frame = slides(add<Board>(PanelStyle::night, kItemFrame.width, kItemFrame.height), Slide::right);
    frame.anchored(anchor::center).at(kItemAt);
    Node& panel = frame.add<Node>().at(frame.center());
    panel.add<Button>("data/intensify/choiceHero1.png").named("choiceHero").at(170, 175).onTap([this] {
        constexpr std::uint8_t kPickerDim = 157;
        auto picker = std::make_unique<HeroPicker>(app_, [this](int heroIndex) { choiceHero(heroIndex); });
        app_.showModule(std::move(picker), {.alpha = kPickerDim, .pop = false});
    });
    heroPlace_ = panel.add<Node>().at(-215, 170);
    slots_ = panel.add<Node>().at(0, 65);
    view_ = panel.add<Node>();
    intensify_ = panel.add<Button>("data/common/BigButton/intensify1.png").named("intensify").at(150, -190);
    intensify_->onTap([this] { sendConsume(); });
    gold_ = panel.add<GoldRow>(GoldRow::Look{.size = 26, .affordable = kAffordable, .tooDear = kShort});
    gold_->named("intensifyGold").at(-120, -190);
    changeview();
}

void EquipIntensifyScene::renewalMat(bool keepPending) {
    materials_->clear();
    cells_.clear();
    std::vector<IntensifyFeed::Stack> stacks;
    for (const MaterialStack& stack : app_.user().material) {
        const db::Material* row = app_.db().material.findById(stack.materialId);
        if (!row || !row->strengThenCost) continue;
        stacks.push_back({stack.materialId, stack.materialNum, row->strengThenCost->exp, row->strengThenCost->gold});
        const std::size_t position = cells_.size();
        const GoodsStyle look{.name = true, .nameSize = kMaterialNameSizeInCell, .namePlateScale = kMaterialPlateScale};
        GoodsIco& icon = materials_->append<GoodsIco>(app_, stack, look);
        icon.named("material" + std::to_string(position + 1)).setScale(kMaterialScale);
        // The plate above the frame takes its room in the cell too.
        icon.at(0, -GoodsIco::kNameHeight * kMaterialPlateScale * kMaterialScale / 2);
        icon.onPress([this, position](bool down) { press(position, down); });
        // The press is held from touch-down to lift, wherever the finger goes; a lift near the press feeds.
        icon.tapsWithin(kScrollThreshold).onTap([this, position] { released(position); });
        auto& minus = icon.add<Button>("data/intensify/minusBtn1.png", "data/intensify/minusBtn2.png").named("minus");
        minus.at(GoodsIco::kSide - 12, 24).setVisible(false);
        minus.setEnabled(false);
        minus.onTap([this, position] { giveBack(position); });
        cells_.push_back({icon, minus});
    }
    const EquipItem* item = itemIndex_ ? app_.user().findItem(*itemIndex_) : nullptr;
    if (!item) return;
    if (keepPending && feed_.selected()) return feed_.restock(std::move(stacks));
    const db::Equip& row = app_.db().equip.at(item->equipCode);
    feed_.select(row, *item, std::move(stacks));
}

void EquipIntensifyScene::choiceHero(int heroIndex) {
    const Hero* hero = app_.user().findHero(heroIndex);
    if (!hero) return;
    heroIndex_ = heroIndex;
    itemIndex_.reset();
    slot_.reset();
    full_ = false;
    feed_ = {};
    heroPlace_->removeChildren();
    heroPlace_->add<HeroIcon>(app_.db(), *hero, HeroIcon::Style::chioceHero);
    renewalMat();
    showSlots();
    changeview();
}

void EquipIntensifyScene::showSlots() {
    slots_->removeChildren();
    const Hero* hero = heroIndex_ ? app_.user().findHero(*heroIndex_) : nullptr;
    if (!hero) return;
    // The frame, picture, glitter and stars alone, without the wearer's plate.
    const GoodsStyle look{
        .name = false, .amount = GoodsAmount::none, .background = false, .rareGlow = true, .wornMark = false};
    for (int slot = 1; slot <= kEquipSlots; ++slot) {
        const EquipItem* item = PublicMethod::getPartEquip(app_.user(), *hero, slot);
        if (!item) continue;
        GoodsIco& icon = slots_->add<GoodsIco>(app_, *item, look).named("slot" + std::to_string(slot));
        icon.at((slot - 3) * kSlotGap, 0).setScale(kSlotScale);
        // Inside the icon's rim, so that the badge stays within the slot's frame.
        icon.add<LevelBadge>(item->intensifyLv)
            .named("slotLevel")
            .at(kBadgeInset, GoodsIco::kSide - kBadgeInset)
            .atZ(4);
        const Vec2 middle{GoodsIco::kSide / 2, GoodsIco::kSide / 2};
        // Every slot but the chosen one lies in shade.
        icon.add<Sprite>("data/intensify/choice.png").named("choice").at(middle).atZ(5).setVisible(slot_ == slot);
        icon.add<Sprite>("data/intensify/shade.png").named("shade").at(middle).atZ(3).setVisible(slot_ != slot);
        icon.onTap([this, slot] { selectItem(slot); });
    }
}

void EquipIntensifyScene::selectItem(int slot) {
    const Hero* hero = heroIndex_ ? app_.user().findHero(*heroIndex_) : nullptr;
    const EquipItem* item = hero ? PublicMethod::getPartEquip(app_.user(), *hero, slot) : nullptr;
    if (!item) return;
    slot_ = slot;
    itemIndex_ = item->index;
    // Already at the top threshold when chosen: nothing to feed, nothing to send.
    const db::Equip& row = app_.db().equip.at(item->equipCode);
    const int cap = PublicMethod::intensifyCap(row);
    full_ = cap > 0 && item->intensifyExp >= row.exp.at(std::clamp(item->intensifyLv, 0, cap - 1));
    // Choosing again drops whatever was fed and not sent.
    renewalMat();
    showSlots();
    changeview();
}

void EquipIntensifyScene::press(std::size_t cell, bool down) {
    if (!down) {
        // Owed only if the finger lifts near its press; a press taken over by the scroll keeps what it showed.
        owed_ = hold_.release();
        return;
    }
    owed_ = 0;
    if (!feed_.selected()) {
        app_.showDialog({.text = kNoItem, .size = 28});
        return;
    }
    if (feed_.atCap()) return;
    feed_.touch(cell);
    cells_.at(cell).minusShown = true;
    changeview();
    heldCell_ = cell;
    hold_.begin();
    if (!ticking_) ticking_ = onUpdate([this](double dt) { holdTick(dt); });
}

void EquipIntensifyScene::holdTick(double dt) {
    // The frame callback lives only as long as a hold.
    if (!hold_.holding()) {
        if (ticking_) stop(*ticking_);
        ticking_.reset();
        return;
    }
    if (!hold_.tick(dt)) return;
    const IntensifyFeed::Stack& stack = feed_.stacks().at(heldCell_);
    if (feed_.feed(heldCell_, 1) == 0 || feed_.atCap() || stack.fed == stack.held) hold_.end();
    changeview();
}

void EquipIntensifyScene::released(std::size_t cell) {
    if (!feed_.selected()) return;
    if (owed_ > 0 && cell == heldCell_) feed_.feed(cell, owed_);
    owed_ = 0;
    changeview();
}

void EquipIntensifyScene::giveBack(std::size_t cell) {
    const bool gaveBack = feed_.giveBack(cell);
    // Back at the stack's count, also when nothing of it was fed, the minus goes.
    if (feed_.stacks().at(cell).fed == 0) cells_.at(cell).minusShown = false;
    if (gaveBack) {
        changeview();
    } else {
        cells_.at(cell).minus->setVisible(false);
        cells_.at(cell).minus->setEnabled(false);
    }
}

void EquipIntensifyScene::changeview() {
    view_->removeChildren();
    for (std::size_t i = 0; i < cells_.size() && i < feed_.stacks().size(); ++i) {
        const IntensifyFeed::Stack& stack = feed_.stacks()[i];
        cells_[i].icon->showCount(stack.held - stack.fed);
        cells_[i].minus->setVisible(cells_[i].minusShown);
        cells_[i].minus->setEnabled(cells_[i].minusShown);
    }
    const bool shown = feed_.selected();
    intensify_->setVisible(shown && !full_);
    gold_->setVisible(shown && !full_);
    if (!shown) return;
    gold_->show(feed_.gold(), feed_.gold() <= app_.user().money);
    showProperties(*view_);
    showLevels(*view_);
}

void EquipIntensifyScene::showProperties(Node& panel) {
    const db::Equip& row = app_.db().equip.at(app_.user().findItem(*itemIndex_)->equipCode);
    const int level = feed_.level();
    double y = -10;
    for (const auto& [values, label] : kProperties) {
        const std::vector<double>& list = row.*values;
        if (list.empty() || list.front() == 0) continue;
        const double base = list.front();
        // The top level reads the entry of the level below it, as the line always has.
        const auto entry = std::min(static_cast<std::size_t>(std::min(level, kTopIntensify - 1)), list.size() - 1);
        const double now = list.at(entry);
        auto& line = panel.add<Row>(10).anchored(anchor::left).at(-250, y);
        line.append<Label>(std::string(label) + "  " + numberText(base), style::body.sized(22));
        if (now > base) {
            line.append<Sprite>("data/motherUpgrade/up.png");
            line.append<Label>(numberText(roundTo14Digits(now - base)), style::body.sized(22).colored(style::jade));
        }
        y -= kLineGap;
    }
}

Node& EquipIntensifyScene::addLevelBadge(Node& parent, int level) {
    return parent.add<LevelBadge>(level).named("levelBadge");
}

void EquipIntensifyScene::addLevelPair(Node& panel, int level) {
    constexpr Color kLevelColor{172, 137, 58};
    const TextStyle text = style::body.sized(20).colored(kLevelColor);
    if (level > 0) {
        panel.add<Label>("强化等级", text).named("levelNow").anchored(anchor::right).at(20, -60);
        addLevelBadge(panel, level).at(28, -60);
    } else {
        panel.add<Label>("未强化", text).named("levelNow").at(20, -60);
    }
    panel.add<Label>("强化等级", text).anchored(anchor::right).at(170, -60);
    addLevelBadge(panel, level + 1).at(178, -60);
}

void EquipIntensifyScene::showLevels(Node& panel) {
    const db::Equip& row = app_.db().equip.at(app_.user().findItem(*itemIndex_)->equipCode);
    const int level = feed_.level();
    const int exp = feed_.exp();
    Bar& bar = panel.add<Bar>(BarColor::gold, kBarWidth).named("expBar").at(100, -130);
    // At the top, chosen so or fed to it, the level pair goes and the bar is full.
    if (full_ || feed_.atCap()) {
        bar.setShare(1);
        bar.label().setText("已达满级");
        return;
    }
    addLevelPair(panel, level);
    const int from = level == 0 ? 0 : row.exp.at(level - 1);
    const int to = row.exp.at(level);
    bar.show(exp - from, to - from);
    // Any progress at all shows as more than a sliver.
    constexpr double kLeastFill = 15;
    const double share = to > from ? static_cast<double>(exp - from) / (to - from) : 1;
    if (exp > from) bar.setShare(std::max(share, kLeastFill / kBarWidth));
}

void EquipIntensifyScene::sendConsume() {
    if (!itemIndex_ || cells_.empty()) return;
    if (!app_.isEnough(feed_.gold(), Currency::gold)) return;
    std::vector<std::string> entries = feed_.request();
    if (entries.empty()) {
        app_.showDialog({.text = kNoMaterial, .size = 28});
        return;
    }
    // The sent units show as given while the answer comes, and the gold total starts again.
    feed_.sent();
    changeview();
    app_.send(msg::RecvGetIntensifyLv{*itemIndex_, std::move(entries)}, waitForAck(10s))
        .onSuccess(*this,
                   [this] {
                       renewalMat(true);
                       showSlots();
                       changeview();
                   })
        .onFailure(*this, [this] {
            // Nothing was taken: the feed starts again from the record.
            renewalMat();
            changeview();
        });
}

}  // namespace ms
