/*
 * Lists the user's generals by position, highest level first, and opens the popup that fits a tap
 * on a slot, an advance mark or a portrait. A tab or a finished advance rebuilds the list through
 * showNewPart, while Updata redraws just the rows of one general. Changes of wear go through
 * editor_, which the EquipBar popup shares, and are saved when the scene is left. Callbacks that
 * outlive a call keep indexes of generals and items, not pointers, and look them up again when
 * they run.
 */
#include "app/scenes/equipment/HeroEquipScene.h"

#include <algorithm>

#include "app/common/Button.h"
#include "app/common/DragList.h"
#include "app/common/Helper.h"
#include "app/common/Sounds.h"
#include "app/common/Tab.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/PossessionState.h"
#include "app/net/messages/System.h"
#include "app/rules/Bag.h"
#include "app/rules/EquipRules.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/equipment/EquipAdvanced.h"
#include "app/scenes/equipment/EquipBar.h"
#include "app/scenes/equipment/EquipShow.h"
#include "app/scenes/equipment/HeroEquipRow.h"
#include "app/scenes/equipment/SynthesisInterface.h"
#include "app/scenes/generals/EnlistRisePrice.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "app/scenes/shared/Top.h"
#include "app/scenes/shared/Tutorial.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"

namespace ms {
namespace {

constexpr int kWearBeacon = 8;
// These tags follow the order of the buttons in showEquipDetails, counted from 1; reordering the
// buttons means changing them too.
constexpr int kChange = 1;
constexpr int kAdvance = 2;
constexpr int kDetailDepth = 40;
constexpr const char* kTabCaptions[] = {"全部", "主将", "主控", "导弹", "机枪", "维修"};
// One entry fewer than the captions, as the first tab shows everyone: tab 2 reads element 0 and
// tab 6 element 4.
constexpr SeatKind kTabKinds[] = {SeatKind::mainGeneral, SeatKind::control, SeatKind::missile, SeatKind::machineGun,
                                  SeatKind::repair};
// The tabs stand at the right, one above the other, 77 apart.
constexpr Vec2 kTabsAt{1040, 90};
constexpr double kTabGap = 21;
constexpr Vec2 kListAt{217, 30};
// Rows 145 apart; the list scrolls once it is taller than its window of four rows.
constexpr Size kListSize{790, 573};
constexpr Size kCell{790, 145};
constexpr double kScrollThreshold = 20;
/// Let go, the list's top rests between these heights on the screen, the higher one raised by however much the rows
/// are taller than the window: the first row may stand a row below the window's top, the last row no higher than
/// its bottom.
constexpr double kHighestTop = 650;
// Only the difference of the two heights enters the scroll rule: 650 - 504 = 146, about one row.
constexpr double kLowestTop = 504;
// The quartermaster stands at the left, half behind the list's frame.
constexpr Vec2 kNpcAt{0, 0};

/// By level, then by the colour and plus of the class.
auto rankOf(const Database& database) {
    // Holds the database by reference, so the function must not outlive it. A general without a
    // colour entry for his grade ranks as colour 0, plus 0.
    return [&database](const Hero* hero) {
        const db::Gun& row = database.guns.at(hero->id);
        const db::ClassColor* grade = findNth(row.color, hero->gradeIndex);
        return std::tuple{hero->lv, grade ? grade->color : 0, grade ? grade->plus : 0};
    };
}

}  // namespace

HeroEquipScene::HeroEquipScene(MyApp& app) : GameScene(app, kName), editor_(app, *this, WearEditor::Answers::ignored) {
    Helper::createBlearBg(*this);
    slides(add<Sprite>("data/heroEquip/NPC.png").anchored(anchor::bottomLeft).at(kNpcAt).named("npc"), Slide::down);
    auto& frame = slides(add<Sprite>("data/heroEquip/boxBase.png").at(612, 318).named("listFrame"), Slide::down);
    // The rows show through the window's stencil.
    auto& window = slides(add<MaskNode>("data/heroEquip/shade.png"), Slide::down);
    // The window is placed by its middle, at 217 + 395 = 612 and 30 + 286.5 = 316.5. The list
    // inside steps back by half its size, so that its corner lands on kListAt.
    window.at(kListAt + kListSize.center());
    list_ = window.add<DragList>(kListSize, kCell).named("heroes").at(-kListSize.center());
    // Past 20 px on either axis the rows follow the finger freely, and are put back between their ends on release.
    list_->setRule({.dragThreshold = kScrollThreshold,
                    .start = ScrollRule::Start::eitherAxis,
                    .scrollsAbove = kListSize.height,
                    .whileMoving = ScrollRule::Hold::free,
                    .onRelease = ScrollRule::Rest::clamp,
                    .staysIfLiftedNear = false,
                    .restsBeforeStart = kHighestTop - kLowestTop});
    // The frame around the window drags the rows too.
    list_->dragsFrom(frame);
    slides(add<Sprite>("data/heroEquip/downShade.png").anchored(anchor::bottomLeft).at(kListAt).atZ(1), Slide::down);
    tabs_ = add<Tab>([this](int selected, int) { showNewPart(selected); }, Axis::vertical, kTabGap);
    tabs_->tapsWithin(kScrollThreshold).at(kTabsAt);
    for (int number = 1; const char* caption : kTabCaptions) {
        const std::string stem = fmt::format("data/enlist/partLable/{}", number++);
        tabs_->addItem({.off = stem + ".png", .on = stem + "Down.png"}).named(caption);
    }
    // The chosen tab rebuilds its list again when touched.
    tabs_->reportRepeats();
    slides(*tabs_, Slide::down);
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);
    // This fills the list through showNewPart, so list_ and the tabs have to exist by now.
    tabs_->selectItem(1);
    if (PublicMethod::judgeEquipStar(app_.user(), app_.db()) > 0) showLesson(*this, SideLesson::equipAdvanceHere);
}

double HeroEquipScene::onTransitionEnd() {
    // Every way out keeps what was put on.
    save();
    return 0;
}

void HeroEquipScene::save() {
    editor_.save();
}

// rows_ holds just the generals of the open tab; for one who is not among them nothing is redrawn.
void HeroEquipScene::Updata(int heroIndex) {
    for (const Handle<HeroEquipRow>& row : rows_) {
        if (row && row->heroIndex() == heroIndex) row->refresh();
    }
}

void HeroEquipScene::showNewPart(int tab) {
    if (tab < 1) return;
    // The list and rows_ are emptied together, so that rows_ names only rows that are on show.
    list_->clear();
    rows_.clear();
    const User& user = app_.user();
    std::vector<const Hero*> heroes;
    for (const auto& [index, hero] : user.heros) {
        const db::Gun* row = app_.db().guns.find(hero.id);
        // The test for tab 1 has to come first, since tab - 2 would then be -1. The pointers
        // gathered here point into the user's own generals and are used only within this call.
        if (row && (tab == 1 || row->faction == kTabKinds[tab - 2])) heroes.push_back(&hero);
    }
    // Descending, so level 30 comes before level 29, and at equal level the higher colour and then
    // the higher plus. Full ties keep the order of the user's collection.
    std::ranges::stable_sort(heroes, std::greater{}, rankOf(app_.db()));
    for (const Hero* hero : heroes) addRow(*hero);
}

void HeroEquipScene::addRow(const Hero& hero) {
    const int heroIndex = hero.index;
    HeroEquipRow::Actions actions{
        .slot = [this, heroIndex](int slot) { slotTapped(heroIndex, slot); },
        .advance = [this, heroIndex](const EquipItem& item) { openAdvance(heroIndex, item); },
        .portrait = [this, code = hero.id] { app_.enterScene<EnlistRisePrice>(code); },
    };
    // Rows are named by their place in the sorted list, counted from 1, not by the general's
    // index.
    rows_.push_back(list_->append<HeroEquipRow>(app_, hero, std::move(actions)));
    rows_.back()->named("hero" + std::to_string(rows_.size()));
}

void HeroEquipScene::slotTapped(int heroIndex, int slot) {
    playSound("enlist", "dress");
    const Hero* hero = app_.user().findHero(heroIndex);
    if (!hero) return;
    // A worn item opens its details; an empty slot shows what the general's class requires there.
    if (const EquipItem* item = PublicMethod::getPartEquip(app_.user(), *hero, slot)) {
        showEquipDetails(heroIndex, slot, *item);
    } else {
        openEquipShow(heroIndex, slot);
    }
}

void HeroEquipScene::showEquipDetails(int heroIndex, int slot, const EquipItem& item) {
    // The listener runs later, when the item may have been used up, so it keeps the index and
    // opens the advance popup only if the item is still found.
    const int itemIndex = item.index;
    GoodsDetailButtons extra{
        .buttons =
            {{.normal = "data/popUpBox/changeBtn1.png", .pressed = "data/popUpBox/changeBtn2.png", .name = "change"},
             {.normal = "data/enlist/advanced.png", .pressed = "data/enlist/advanced_down.png", .name = "advanceItem"}},
        .listener =
            [this, heroIndex, slot, itemIndex](int tag) {
                if (tag == kChange) openEquipBar(heroIndex, slot);
                if (tag != kAdvance) return;
                if (const EquipItem* worn = app_.user().findItem(itemIndex)) openAdvance(heroIndex, *worn);
            },
        .z = kDetailDepth,
    };
    showGoodsDetail(app_, std::make_unique<GoodsDetail>(app_, item, false), std::move(extra));
}

void HeroEquipScene::openEquipBar(int heroIndex, int slot) {
    app_.send(msg::ActionId{kWearBeacon});
    playSound("enlist", "dressbox");
    app_.showModule(std::make_unique<EquipBar>(app_, editor_, *this, heroIndex, slot), EquipBar::kLayer);
}

void HeroEquipScene::openEquipShow(int heroIndex, int slot) {
    app_.send(msg::ActionId{kWearBeacon});
    playSound("enlist", "dressbox");
    const Hero& hero = *app_.user().findHero(heroIndex);
    const std::span<const std::string> required = PublicMethod::requiredEquip(app_.db(), hero);
    // Slots count from 1 and the required codes from 0. With three codes, slot 3 reads element 2
    // and slot 4 opens nothing, though the message and the sound have gone out by then.
    if (slot > std::ssize(required)) return;
    const db::Equip* row = app_.db().equip.find(required[slot - 1]);
    if (!row) return;
    // The indexes owned must be noted before the popup can make anything: taken later, they would
    // already include the new piece. putOnMade receives them together with the slot.
    std::vector<int> before;
    for (const EquipItem& item : app_.user().gunEquip) before.push_back(item.index);
    auto& popup = app_.showModule(std::make_unique<EquipShow>(app_, *row), EquipShow::kLayer);
    // Kept so that onRecv can close the popup on a refusal; the handle is tested there because the
    // player may have closed it first.
    equipShow_ = popup;
    popup.onSynthesised = [this, heroIndex, slot, before, &popup](const std::string&) {
        popup.close();
        synthesised(heroIndex, slot, before);
    };
}

void HeroEquipScene::onRecv(const Message& message) {
    // A refused synthesis closes the popup too; a made one closes it as it puts the piece on.
    const auto result = message.as<msg::OperateResult>();
    // Only a failed answer to a synthesis request counts. Other messages, and successes, pass
    // without effect.
    if (result && result->wMsgID == MsgID::REQ_EQUIP_SYNTHESIS && result->byType != msg::OperateResult::kSuccess &&
        equipShow_) {
        equipShow_->close();
    }
}

void HeroEquipScene::synthesised(int heroIndex, int slot, const std::vector<int>& before) {
    const Hero* hero = app_.user().findHero(heroIndex);
    if (!hero) return;
    // The piece goes on before Updata, because the row redraws from what the general wears at that
    // time.
    editor_.putOnMade(*hero, slot, before);
    Updata(heroIndex);
}

void HeroEquipScene::openAdvance(int heroIndex, const EquipItem& item) {
    auto& popup = app_.showModule(std::make_unique<EquipAdvanced>(app_, *this, item, heroIndex), EquipAdvanced::kLayer);
    popup.onAnswer = [this, &popup](bool advanced) {
        popup.close();
        // An answer without an advance leaves the list as it is; a real one rebuilds the open tab,
        // sorting it afresh.
        if (!advanced) return;
        showNewPart(tabs_->curSelected());
    };
    popup.onIngredient = [this](const std::string& code) {
        // An ingredient may be equipment or material, so both tables are tried, equipment first. A
        // code in neither opens nothing.
        const db::Item* row = app_.db().equip.find(code);
        if (!row) row = app_.db().material.find(code);
        if (row)
            app_.showModule(std::make_unique<SynthesisInterface>(app_, *row), SynthesisInterface::kLayer).outClose =
                true;
    };
}

}  // namespace ms
