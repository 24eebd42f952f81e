/*
 * Runs the screen of one general: his stats, stars, skills and worn items, with a strip for
 * switching to another. heroIndex_ names the general shown, and the callbacks look him up by it
 * again instead of keeping a pointer. Changes of equipment go through editor_ and reach the server
 * with save, on the way back or before a class-up. After a change, Updata brings the slots and the
 * sheet up to date and refresh the sheet and the stars; a class-up needs both.
 */
#include "app/scenes/generals/EnlistRisePrice.h"

#include <cmath>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/PossessionState.h"
#include "app/net/messages/System.h"
#include "app/rules/EquipRules.h"
#include "app/rules/FunctionGates.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/Loadouts.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/equipment/EquipAdvanced.h"
#include "app/scenes/equipment/EquipBar.h"
#include "app/scenes/equipment/EquipShow.h"
#include "app/scenes/equipment/SynthesisInterface.h"
#include "app/scenes/generals/EnlistRollList.h"
#include "app/scenes/generals/GrowthPopup.h"
#include "app/scenes/generals/GunSkillPanel.h"
#include "app/scenes/generals/HeroSheet.h"
#include "app/scenes/generals/HeroStats.h"
#include "app/scenes/generals/HeroUpgrade.h"
#include "app/scenes/generals/RefundPopup.h"
#include "app/scenes/generals/SlotBox.h"
#include "app/scenes/generals/StarBox.h"
#include "app/scenes/generals/SummoningRoad.h"
#include "app/scenes/shared/FreeForges.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "app/scenes/shared/Tutorial.h"
#include "app/user/User.h"
#include "engine/scene/Action.h"

namespace ms {
namespace {

constexpr int kWearBeacon = 8;
// The tags of the worn item's dialog.
constexpr int kChange = 1;
constexpr int kAdvance = 2;
constexpr int kTakeOff = 3;
constexpr int kEmptyBoxSize = 30;
constexpr ModalOptions kEmptyBoxLayer{.alpha = 128};
constexpr Vec2 kStripAt{215, 570};
constexpr Vec2 kSheetAt{220, 355};
constexpr Vec2 kFigureAt{700, 372};
constexpr Size kFigureTouch{648, 445};
constexpr Vec2 kStarsAt{700, 178};
/// His stars and those still to win.
/// The star row is always five places, the record's stars lit.
constexpr int kStarPlaces = 5;
const StarLook kStars{.lit = StarLook::kRank, .unlit = "data/common/star2.png", .pitch = 40, .size = 40};
constexpr Vec2 kStarBoxAt{1140, 370};
constexpr double kFigureScale = 0.74;
constexpr double kTapSlop = 20;
constexpr ModalOptions kSkillsLayer{.alpha = 204};

// Finds the player's general by the type and force type of the row, not by its code, and returns
// the index that the scene works with. Owning no such general is an error, so callers must pass a
// code that belongs to one.
int heroOfRow(const MyApp& app, const std::string& gunCode) {
    const db::Gun& row = app.db().guns.at(gunCode);
    const Hero* hero = PublicMethod::IsHasHero(app.user(), app.db(), row.type, row.forceType);
    if (!hero) throw Error("the player has no general {}", gunCode);
    return hero->index;
}

}  // namespace

EnlistRisePrice::EnlistRisePrice(MyApp& app, std::string gunCode) : GameScene(app, kName), editor_(app, *this) {
    Helper::createBlearBg(*this);
    strip_ = add<EnlistRollList>(app, [this](int heroIndex) { buildHeroScene(heroIndex); }).at(kStripAt);
    slides(*strip_, Slide::up);
    slides(addBackButton(*this,
                         [this] {
                             // Only this way out sends the wear edits.
                             save();
                             app_.enterScene("EnlistScene");
                         }),
           Slide::none);
    // This has to come before the calls below: openStats reads heroIndex_ and showLessons asks
    // slots_, and both are set in here.
    buildHeroScene(heroOfRow(app, gunCode));
    // Until its feature opens, the general's description stands open from the start.
    if (!PublicMethod::judgeIsOpenFunction(app.user(), app.db(), Feature::apparel)) openStats();
    newbieShow();
    showLessons();
}

// Runs at opening and again for each general picked on the strip. All that belongs to one general
// hangs under a single container, so removing it clears the old figure, sheet, stars and slots
// together, while the strip and the back button stay.
void EnlistRisePrice::buildHeroScene(int heroIndex) {
    // The index is set first because addFigure and the callbacks below read it.
    heroIndex_ = heroIndex;
    if (container_) container_->remove();
    Node& container = add<Node>().named("general");
    container_ = container;
    sheet_ = container
                 .add<HeroSheet>(
                     app_, heroIndex,
                     HeroSheet::Actions{.levelUp = [this] { openLevelUp(); }, .skills = [this] { openSkills(); }})
                 .anchored(anchor::center)
                 .at(kSheetAt);
    addFigure(container);
    const Hero& hero = *app_.user().findHero(heroIndex);
    stars_ =
        container.add<StarRow>(hero.star, kStarPlaces, kStars).anchored(anchor::center).at(kStarsAt).named("stars");
    starBox_ = container.add<StarBox>(app_, heroIndex, [this] { starred(); }).anchored(anchor::center).at(kStarBoxAt);
    slots_ = container
                 .add<SlotBox>(app_, heroIndex,
                               SlotBox::Actions{.tapped = [this](int slot) { slotTapped(slot); },
                                                .equipBest = [this] { equipBest(); },
                                                .classUp = [this] { classUp(); },
                                                .advance = [this](int itemIndex) { openAdvance(itemIndex); }})
                 .anchored(anchor::bottomLeft)
                 .at(SlotBox::kSceneOrigin);
    playSound("enlist", "dressEquipBox");
}

// Puts the figure on the scene and lays the touch area for the stats over it. A general without an
// art row gets neither.
void EnlistRisePrice::addFigure(Node& container) {
    const Hero& hero = *app_.user().findHero(heroIndex_);
    const db::GunRes* art = app_.db().gunsRes.find(app_.db().guns.at(hero.id).resCode);
    if (!art) return;
    auto& figure = container.add<Sprite>("data/icon/hero/" + art->res + "_b.png")
                       .anchored(anchor::center)
                       .scaled(kFigureScale)
                       .at(kFigureAt.x - screen::width, kFigureAt.y)
                       .named("figure");
    figure.run(act::moveTo(GameScene::kSlideSeconds, kFigureAt, Ease::out));
    // A touch that wanders 20 px or more was a look around, not a request for the stats.
    auto& area = container.add<Node>().sized(kFigureTouch.width, kFigureTouch.height).anchored(anchor::center);
    // The touch area is a node of its own at the final place, so it doesn't travel with the
    // sliding figure.
    area.at(kFigureAt).named("stats");
    area.listen({.began = [&area](const Touch& touch) { return area.hitTest(touch.location); },
                 .ended =
                     [this](const Touch& touch) {
                         const Vec2 travel = touch.location - touch.start;
                         // Each axis is judged by itself: a move of 15 across and 15 down still
                         // opens the stats, while 20 along either one doesn't.
                         if (std::abs(travel.x) >= kTapSlop || std::abs(travel.y) >= kTapSlop) return;
                         openStats();
                     },
                 .swallow = true});
}

void EnlistRisePrice::openStats() {
    app_.showModule(std::make_unique<HeroStats>(app_, *app_.user().findHero(heroIndex_)));
}

// Redraws what a new level or star changes. The slots are left to Updata.
void EnlistRisePrice::refresh() {
    // Without the general in the user's data there is nothing to draw from, so the nodes keep
    // their last state.
    if (!app_.user().findHero(heroIndex_)) return;
    const Hero& hero = *app_.user().findHero(heroIndex_);
    sheet_->refresh();
    starBox_->refresh();
    stars_->show(hero.star, kStarPlaces);
}

// Starts one lesson at a time, the class-up before the level and the skills last. The class-up
// lesson also needs its button on show, or it would point at nothing.
void EnlistRisePrice::showLessons() {
    if (slots_->classUpShown() && needsLesson(app_, SideLesson::classUp)) return showLesson(*this, SideLesson::classUp);
    if (needsLesson(app_, SideLesson::levelUp)) return showLesson(*this, SideLesson::levelUp);
    showLesson(*this, SideLesson::skills);
}

void EnlistRisePrice::newbieShow() {
    showNewbie(*this, Advance::atRelease);
}

void EnlistRisePrice::Updata(int) {
    // The slots are refreshed before showLessons, which asks them whether the class-up is shown.
    // The argument isn't used; the general is the one in heroIndex_.
    slots_->refresh();
    sheet_->refresh();
    showLessons();
}

void EnlistRisePrice::save() {
    editor_.save();
}

void EnlistRisePrice::onRecv(const Message& message) {
    // Once either helper has taken the message, the rest of this handler is skipped.
    if (enterSummoning(app_, message) || enterOnFreeForges(app_, message)) return;
    // Remembered for classUpDone, which shows the refunds only if an ItemInfo has arrived in this
    // scene.
    if (message.is<msg::ItemInfo>()) canShowRefunds_ = true;
    if (const auto made = message.as<msg::EquipInfo>()) rememberMade(*made);
    // A refused synthesis closes the popup too; a made one closes it as it puts the piece on.
    const auto result = message.as<msg::OperateResult>();
    // Only a refusal of the synthesis itself counts, and only while the popup is there; other
    // results pass by.
    if (result && result->wMsgID == MsgID::REQ_EQUIP_SYNTHESIS && result->byType != msg::OperateResult::kSuccess &&
        required_) {
        required_->close();
    }
    // The record is already raised when the acknowledgement comes; the open panel redraws its own rows.
    const bool skillAnswer = result && (result->wMsgID == MsgID::GUN_SKILL || result->wMsgID == MsgID::ACTIVE_SKILL);
    if (skillAnswer && result->byType == msg::OperateResult::kSuccess && skills_) sheet_->addSkillIcon();
}

void EnlistRisePrice::openLevelUp() {
    // The panel opens in any case, but the lesson counts as finished only once the feature is
    // open. Before that it can still be shown later.
    if (PublicMethod::judgeIsOpenFunction(app_.user(), app_.db(), Feature::cultivate)) {
        finishLesson(app_, SideLesson::levelUp);
    }
    // The step that points at this button would stay over the panel and hold back every touch but on the button,
    // which the panel's dim covers: the panel could then be neither fed nor closed.
    if (newbieNode) app_.removeNewbie(*this);
    const Hero& hero = *app_.user().findHero(heroIndex_);
    app_.showModule(std::make_unique<HeroUpgrade>(app_, hero,
                                                  [this] {
                                                      // The redraw comes first, then both carnival tasks
                                                      // that depend on levels are counted anew.
                                                      refresh();
                                                      app_.updateCarnivalTask(db::CarnivalType::generalLevel);
                                                      app_.updateCarnivalTask(db::CarnivalType::generalsAtLevel);
                                                  }),
                    HeroUpgrade::kLayer);
}

void EnlistRisePrice::openSkills() {
    finishLesson(app_, SideLesson::skills);
    // The panel opens on any answer: the server has then told the points and their countdown.
    const auto open = [this] {
        skills_ = app_.showModule(std::make_unique<GunSkillPanel>(app_, heroIndex_), kSkillsLayer);
    };
    // The panel is created in the answer and not here, so a tap shows nothing until the server has
    // replied.
    app_.send(msg::OpenSkillInterface{}).onSuccess(*this, open).onFailure(*this, open);
}

// Runs when the star is already in the record. The earlier state is therefore rebuilt from the
// present one by taking a star off: a general now at 3 is compared as 2 against 3, with all else
// equal.
void EnlistRisePrice::starred() {
    refresh();
    Fighter after = PublicMethod::fighterOf(app_.user(), *app_.user().findHero(heroIndex_));
    Fighter before = after;
    --before.star;
    app_.showModule(std::make_unique<GrowthPopup>(app_, GrowthPopup::Kind::star, before, after), GrowthPopup::kLayer);
}

void EnlistRisePrice::slotTapped(int slot) {
    playSound("enlist", "dress");
    const Hero& hero = *app_.user().findHero(heroIndex_);
    const EquipItem* item = PublicMethod::getPartEquip(app_.user(), hero, slot);
    // An empty slot leads to what could fill it; a filled one opens the item's detail with three
    // buttons.
    if (!item) return showRequired(slot);
    // The listener keeps the index and not the item, which may have changed by the time a button
    // is tapped.
    const int itemIndex = item->index;
    // The buttons stand in the order of their tags: change is 1, advance 2 and take off 3. Moving
    // one means changing the constants at the top as well.
    GoodsDetailButtons extra{
        .buttons =
            {{.normal = "data/popUpBox/changeBtn1.png", .pressed = "data/popUpBox/changeBtn2.png", .name = "change"},
             {.normal = "data/enlist/advanced.png", .pressed = "data/enlist/advanced_down.png", .name = "advanceItem"},
             {.normal = "data/popUpBox/takeOff.png", .pressed = "data/popUpBox/takeOff_down.png", .name = "takeOff"}},
        .listener =
            [this, slot, itemIndex](int tag) {
                if (tag == kChange) showCandidates(slot);
                if (tag == kAdvance) openAdvance(itemIndex);
                if (tag != kTakeOff) return;
                editor_.takeOff(*app_.user().findHero(heroIndex_), itemIndex);
                // The editor changes what is worn, so the slots and the sheet are drawn again at
                // once, without waiting for the server.
                Updata(heroIndex_);
            },
    };
    Dialog& detail = showGoodsDetail(app_, std::make_unique<GoodsDetail>(app_, *item, false), std::move(extra));
    // Without an advance its place stays empty and the others keep theirs.
    const db::Equip* row = app_.db().equip.find(item->equipCode);
    // An item without an equipment row, or whose row lists no cost, can't be advanced.
    if (!row || row->cost.empty()) detail.button(kAdvance).shown(false);
}

void EnlistRisePrice::showCandidates(int slot) {
    app_.send(msg::ActionId{kWearBeacon});
    playSound("enlist", "dressbox");
    app_.showModule(std::make_unique<EquipBar>(app_, editor_, *this, heroIndex_, slot), EquipBar::kLayer);
}

/// What an empty slot takes, with the way to make it; a piece made there is put on.
void EnlistRisePrice::showRequired(int slot) {
    app_.send(msg::ActionId{kWearBeacon});
    playSound("enlist", "dressbox");
    const Hero& hero = *app_.user().findHero(heroIndex_);
    const std::span<const std::string> required = PublicMethod::requiredEquip(app_.db(), hero);
    // Slots count from 1, so slot 1 reads the first entry. A slot beyond the general's list gives
    // no row, and then no popup opens.
    const db::Equip* row = slot <= std::ssize(required) ? app_.db().equip.find(required[slot - 1]) : nullptr;
    if (!row) return;
    // The slot is kept for the callback below, which runs when the synthesis is answered.
    lastSlot_ = slot;
    auto& popup = app_.showModule(std::make_unique<EquipShow>(app_, *row), EquipShow::kLayer);
    // This handle lets onRecv close the popup when the synthesis is refused.
    required_ = popup;
    popup.onSynthesised = [this, &popup](const std::string&) {
        popup.close();
        const Hero* shown = app_.user().findHero(heroIndex_);
        // The callback's own argument isn't used: the piece to put on is the one rememberMade
        // noted. If none was noted, nothing is put on, but the popup still closes and the slots
        // are redrawn.
        if (shown && made_) editor_.putOnSynthesised(*shown, lastSlot_, *made_);
        Updata(heroIndex_);
    };
}

/// The item that a synthesis made comes ahead of its answer, as an added item whose id names an equipment row.
void EnlistRisePrice::rememberMade(const msg::EquipInfo& info) {
    if (info.handleType != msg::EquipInfo::Change::add || info.sData.empty()) return;
    const msg::EquipInfo::Item& first = info.sData.front();
    // Only the first item of the message is looked at. An id without an equipment row, such as a
    // material's, leaves the remembered piece untouched.
    if (app_.db().equip.findById(first.id)) made_ = first.index;
}

void EnlistRisePrice::openAdvance(int itemIndex) {
    const EquipItem* item = app_.user().findItem(itemIndex);
    // The item may have left the bag since the button was drawn; the tap then does nothing.
    if (!item) return;
    auto& popup =
        app_.showModule(std::make_unique<EquipAdvanced>(app_, *this, *item, heroIndex_), EquipAdvanced::kLayer);
    // A refusal leaves the popup open; only the advanced item closes it.
    popup.onAnswer = [this, &popup](bool advanced) {
        if (!advanced) return;
        popup.close();
        Updata(heroIndex_);
    };
    popup.onIngredient = [this](const std::string& code) {
        // An ingredient may be a piece of equipment or a material, so both tables are tried,
        // equipment first. A code found in neither opens nothing.
        const db::Item* row = app_.db().equip.find(code);
        if (!row) row = app_.db().material.find(code);
        if (row)
            app_.showModule(std::make_unique<SynthesisInterface>(app_, *row), SynthesisInterface::kLayer).outClose =
                true;
    };
}

void EnlistRisePrice::equipBest() {
    app_.send(msg::ActionId{kWearBeacon});
    const bool anyFits = editor_.equipBest(*app_.user().findHero(heroIndex_));
    // The slots are redrawn before the offer appears, so the screen behind it is up to date.
    Updata(heroIndex_);
    if (!anyFits) offerSummoning(app_, "大人，没有装备了，\n购买几件如何？", kEmptyBoxSize, kEmptyBoxLayer);
}

// Prepares everything that the comparison and the refunds need while the old items still exist,
// then lets the slots play their gathering and sends the request at its end. The screen changes
// only with the server's answer.
void EnlistRisePrice::classUp() {
    const Hero& hero = *app_.user().findHero(heroIndex_);
    // The new class must be within reach and there must be a higher one at all; failing either,
    // the tap has no effect.
    if (!PublicMethod::hasNewClass(app_.user(), app_.db(), hero) || !PublicMethod::hasHigherClass(app_.db(), hero)) {
        return;
    }
    Fighter before = PublicMethod::fighterOf(app_.user(), hero);
    // The items are gone on both sides of the comparison.
    before.equip.clear();
    std::vector<EquipItem> consumed;
    // The items are copied because the class-up uses them up, and the refunds are worked out from
    // these copies beforehand.
    for (const int itemIndex : app_.user().wornBy(hero.index)) consumed.push_back(*app_.user().findItem(itemIndex));
    std::vector<Reward> refunds = PublicMethod::advanceRefunds(app_.db(), consumed);
    // The pending changes of equipment have to go out before the class-up, whose request names the
    // items worn. Otherwise the server could still hold a different set.
    save();
    finishLesson(app_, SideLesson::classUp);
    slots_->gather([this, before, refunds = std::move(refunds)] {
        // The worn items are read when the gathering ends, not when it starts. If the server
        // refuses, refreshing the slots brings them back from the record.
        app_.send(msg::HeroUpgradeGrade{heroIndex_, app_.user().wornBy(heroIndex_)}, waitForAck(10s))
            .onSuccess(*this, [this, before, refunds] { classUpDone(before, refunds); })
            .onFailure(*this, [this] { slots_->refresh(); });
    });
}

void EnlistRisePrice::classUpDone(const Fighter& before, std::vector<Reward> refunds) {
    // Both redraws are needed: this one reaches the slots and the lessons, the next one the star
    // row and the star box.
    Updata(heroIndex_);
    refresh();
    // The strip lies outside the general's container and has to be told of the new class
    // separately.
    strip_->changeHero(heroIndex_);
    app_.updateCarnivalTask(db::CarnivalType::generalClass);
    // By now the record holds the new class, so it supplies the later half of the comparison; the
    // earlier half was taken before the request.
    const Fighter after = PublicMethod::fighterOf(app_.user(), *app_.user().findHero(heroIndex_));
    auto& popup = app_.showModule(std::make_unique<GrowthPopup>(app_, GrowthPopup::Kind::grade, before, after),
                                  GrowthPopup::kLayer);
    // The refunds wait until the comparison is closed, so the two popups come one after the other.
    // An empty list opens no second one.
    popup.onClose([this, refunds = std::move(refunds)] {
        if (canShowRefunds_ && !refunds.empty()) app_.showModule(std::make_unique<RefundPopup>(app_, refunds));
    });
}

}  // namespace ms
