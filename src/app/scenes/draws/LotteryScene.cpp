/*
 * Runs the summoning screen, which shows either the two chests or the result of a draw, with view_
 * holding whichever is up. A tap on a chest or on the again button can end in requestDraw, which
 * notes the chest and currency; the reply then may restart the free deadline and recruit a starter
 * hero, and replaces the view with the results. Confirming the results builds the chests anew. The
 * deadlines live in freeDraws_ and are passed to the player's record as they run and on leaving.
 */
#include "app/scenes/draws/LotteryScene.h"

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/GunRows.h"
#include "app/db/ItemRows.h"
#include "app/db/MissionRows.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/Generals.h"
#include "app/rules/Bag.h"
#include "app/rules/Loadouts.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/draws/LotteryIcon.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/base/Clock.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kBeacon = 3;
constexpr std::uint8_t kVeil = 127;
constexpr Vec2 kDiamondChestAt{440, 320};
constexpr Vec2 kGoldChestAt{880, 320};
/// Wider than the screen, so that the band runs off both edges instead of showing its corners.
constexpr Size kBand{1280, 358};

constexpr Size kTenBoard{880, 470};
/// The ten-draw board at half scale.
constexpr Size kOneBoard{kTenBoard.width / 2, kTenBoard.height / 2};
constexpr Vec2 kResultAt{640, 345};
constexpr int kOneDraw = 1;
constexpr int kTenDraws = 10;
constexpr double kButtonsY = 60;
// Rewards are numbered from 1, so the first appears after 0.1 seconds and the tenth after 1.
constexpr double kRevealStep = 0.1;
constexpr double kFadeSeconds = 1.2;
constexpr double kRevealFrom = 0.1 * 255;
constexpr double kHaloOffsetX = 12;
constexpr double kHaloOffsetY = -15;
/// The rows of ten stand 130 and 140 apart; a cell with its name plate above and its stars below is 158 high, so at
/// full size each row's names would cover the stars of the row above.
constexpr double kTenIconScale = 0.8;

constexpr std::uint8_t kRecruitVeil = 192;
/// The top bar and the recruit veil share a depth; the veil, added later, lies over the bar.
constexpr int kTopZ = 10;
constexpr int kRecruitZ = 10;
// The recruit presentation unfolds in these steps: the portrait after 1 second, the name after 2
// and the introduction after 3.
constexpr double kRecruitStep = 1;

const char* const kDiamondStarter = "zhaoyun_101_1";
const char* const kGoldStarter = "guanyu_101_1";

/// Rows of 3, 4 and 3 on the ten-draw board, counted from its lower left corner.
Vec2 tenLayoutAt(int k) {
    // k counts from 1. The top row's cells stand at x 248, 433 and 618, the middle row's at 162,
    // 347, 532 and 717, and the bottom row repeats the top's. More than ten would run on along the
    // bottom row, the eleventh at 803.
    constexpr double kPitch = 185;
    if (k <= 3) return {63 + kPitch * k, 370};
    if (k <= 7) return {-23 + kPitch * (k - 3), 230};
    return {63 + kPitch * (k - 7), 100};
}

/// Equipment first: an id that no equipment has is a material's.
std::optional<Reward> rewardOf(const Database& database, const msg::DrawEquipResult::Good& good) {
    const db::Item* row = database.findItemById(good.id);
    if (!row) return std::nullopt;
    if (database.equip.find(row->code)) return Reward::equipment(row->code, good.goodNum);
    return Reward::material(row->code, good.goodNum);
}

bool isSoul(const Database& database, const Reward& reward) {
    // Only a material is looked up; equipment leaves row null and is never a soul.
    const db::Material* row = reward.kind == RewardKind::material ? database.material.find(reward.code) : nullptr;
    return row && row->type == db::MaterialType::soul;
}

}  // namespace

LotteryScene::LotteryScene(MyApp& app)
    : GameScene(app, kName), freeDraws_(app.record().freeDraws(), app.clock().now()) {
    Helper::createBlearBg(*this);
    add<ColorLayer>(Color::black(kVeil));
    sendBeacon(*this, kBeacon);
    addTop(*this).atZ(kTopZ);
    // The icons read freeDraws_ through the host while they are built, so it has to be set before
    // this call, as the initializer list does.
    addIcon();
    addBackButton(*this, [this] { app_.enterScene("MainScene"); });
    newbieShow();
    // The city's badge counts from the same times, so they reach its record as they run.
    onUpdate([this](double) { app_.record().tickFreeDraws(freeDraws_.left(app_.clock().seconds())); });
}

// Every release in the hole asks again, and so completes the step that was shown: the free draw's step leads to
// the city, and kept until the screen is left it would hold back the results' buttons and the way back.
void LotteryScene::newbieShow() {
    app_.addNewbie(*this, {.onTouch = [this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::ended) newbieShow();
    }});
}

void LotteryScene::onExit() {
    // The seconds left are handed over with the moment they hold for, so that the time spent
    // elsewhere can be taken off later.
    app_.record().keepFreeDraws(freeDraws_.left(app_.clock().seconds()), app_.clock().seconds());
    GameScene::onExit();
}

void LotteryScene::onRecv(const Message& message) {
    if (const auto result = message.as<msg::DrawEquipResult>()) drawEquip(*result);
}

// Also the way back from a result: it removes whichever view is up and makes new icons, so a
// deadline restarted by the last draw shows as a fresh countdown instead of the free sign.
void LotteryScene::addIcon() {
    if (view_) view_->remove();
    auto& view = add<Node>().named("chests");
    slides(view, Slide::down);
    view.add<Board>(PanelStyle::insetDark, kBand.width, kBand.height)
        .anchored(anchor::center)
        .at(640, 320)
        .faded(150)
        .named("band");
    view.add<LotteryIcon>(*this, Currency::diamond).at(kDiamondChestAt);
    view.add<LotteryIcon>(*this, Currency::gold).at(kGoldChestAt);
    view_ = view;
}

// The chest and currency are kept before sending because the handling of the reply takes them from
// here, not from the message: the deadline, the starter hero, the shown price and the repeat draw
// depend on them. isgold_ holds a currency, not a flag.
void LotteryScene::requestDraw(int chestId, Currency currency, bool free) {
    bugIndex_ = chestId;
    isgold_ = currency;
    app_.send(msg::DrawEquip{chestId, free ? 1 : 0}, waitFor<msg::DrawEquipResult>(10s));
}

// Restarts the deadline before the result is shown. A reply without freeTime, or with 0, leaves
// the deadlines alone; one of 86400 sets the drawn chest's deadline a day from now.
void LotteryScene::drawEquip(const msg::DrawEquipResult& result) {
    if (result.freeTime && *result.freeTime > 0) freeDraws_.restart(bugIndex_, *result.freeTime, app_.clock().now());
    lastCount_ = result.itemNum;
    if (result.itemNum == 1) grantStarter();
    showLotteryResult(result);
}

void LotteryScene::grantStarter() {
    const Database& database = app_.db();
    recruitHero_ = database.guns.find(isgold_ == Currency::diamond ? kDiamondStarter : kGoldStarter);
    // recruitHero_ is set even when the hero is already owned, but recruitSucceed runs only from
    // the success of the request sent below.
    if (!recruitHero_ || PublicMethod::IsHasHero(app_.user(), database, recruitHero_->type, recruitHero_->forceType)) {
        return;
    }
    app_.send(msg::ReqCallHero{1, recruitHero_->id}, waitForAck(10s)).onSuccess(*this, [this] { recruitSucceed(); });
}

void LotteryScene::showLotteryResult(const msg::DrawEquipResult& result) {
    if (view_) view_->remove();
    const bool single = result.itemNum == 1;
    auto& view = add<Node>().named("result").at(kResultAt);
    view_ = view;
    const Size boardSize = single ? kOneBoard : kTenBoard;
    auto& board = view.add<Board>(PanelStyle::night, boardSize.width, boardSize.height).anchored(anchor::center);

    auto& header = view.add<Row>(10).anchored(anchor::center).at(0, boardSize.height / 2 + 30);
    header.append<Sprite>(single ? "data/LotteryScene/oneTitle.png" : "data/LotteryScene/tenTitle.png");
    if (const db::Item* souls = app_.db().findItemById(result.itemId)) {
        header
            .append<GoodsIco>(app_, Reward::material(souls->code, 1),
                              GoodsStyle{.name = false, .amount = GoodsAmount::none})
            .scaled(0.55);
    }
    // The header tells the layout, not the count: anything but a single draw reads as ten.
    header.append<DigitStrip>(Digits::gold).show(single ? kOneDraw : kTenDraws).named("drawCount");
    header.layOut();

    addResultItems(board, result, single);

    // The view sits at kResultAt, so screen positions are given relative to it: 60 - 345 = -285
    // puts the buttons at screen height 60.
    const double below = kButtonsY - kResultAt.y;
    const bool diamonds = isgold_ == Currency::diamond;
    const db::EquipChest* chest = app_.db().equipChest.find(bugIndex_);
    // The price of another draw from the same chest, shown after a free draw too, since drawing
    // again is always a paid request.
    auto& price = view.add<Row>(8).anchored(anchor::center).at(300, below);
    price.append<Sprite>(diamonds ? "data/top/diamond.png" : "data/top/money.png").named("priceIcon");
    price.append<Label>(std::to_string(chest ? (diamonds ? chest->diamonds : chest->gold) : 0),
                        style::caption.sized(24));
    view.add<Button>("data/common/ok1.png", "data/common/ok2.png").named("resultOk").at(-130, below).onTap([this] {
        addIcon();
    });
    view.add<Button>(single ? "data/LotteryScene/drawOne.png" : "data/LotteryScene/drawTen.png",
                     single ? "data/LotteryScene/drawOne_down.png" : "data/LotteryScene/drawTen_down.png")
        .named("again")
        .at(130, below)
        .onTap([this] { drawAgain(); });
    view.add<Button>("data/LotteryScene/roster.png", "data/LotteryScene/roster_down.png")
        .named("roster")
        .at(Vec2{90, 50} - kResultAt)
        .onTap([this] { app_.enterScene("EnlistScene"); });
}

void LotteryScene::addResultItems(Node& board, const msg::DrawEquipResult& result, bool single) {
    int k = 0;
    for (const auto& good : result.item) {
        const std::optional<Reward> reward = rewardOf(app_.db(), good);
        if (!reward) continue;
        // Counts only rewards that are shown, so a skipped id leaves no gap in the layout or the
        // timing.
        ++k;
        const Vec2 at = single ? board.center() : tenLayoutAt(k);
        const double scale = single ? 1 : kTenIconScale;
        const double reveal = k * kRevealStep;
        if (isSoul(app_.db(), *reward)) {
            // One light behind the soul and one in front of it.
            for (const auto& [light, z] :
                 {std::pair{"data/LotteryScene/soulBack", 0}, {"data/LotteryScene/soulFront", 2}}) {
                // The offset shrinks with the icon: at 0.8 it is 9.6 and -12, which keeps the
                // light in the same place relative to it. Both lights share the icon's delay.
                auto& halo =
                    board.adopt(Helper::createRes(light)).at(at.x + kHaloOffsetX * scale, at.y + kHaloOffsetY * scale);
                halo.scaled(scale).atZ(z).setVisible(false);
                halo.run(act::sequence(act::delay(reveal), act::show()));
            }
        }
        auto& icon =
            board.add<GoodsIco>(app_, *reward, GoodsStyle{.name = true}).named("drawn").at(at).scaled(scale).atZ(1);
        icon.faded(kRevealFrom);
        icon.setVisible(false);
        // The detail opens as the finger comes down on the icon.
        icon.listen({.began =
                         [this, &icon, item = *reward](const Touch& touch) {
                             // The handler outlives this turn of the loop, so it keeps its own
                             // copy of the reward; the reference to the icon holds because the
                             // listener is registered on that icon.
                             if (!icon.hitTest(touch.location)) return false;
                             showGoodsDetail(app_, item);
                             return true;
                         },
                     .swallow = true});
        icon.run(act::sequence(act::delay(reveal), act::show(), act::fadeTo(kFadeSeconds, 255)));
    }
}

// Repeats the last draw as a paid one, under the same balance and bag checks as the chest's own
// buttons. The bag is checked for lastCount_, the number of items the last reply reported.
void LotteryScene::drawAgain() {
    const db::EquipChest* chest = app_.db().equipChest.find(bugIndex_);
    if (!chest || !isgold_) return;
    const int price = *isgold_ == Currency::diamond ? chest->diamonds : chest->gold;
    if (!app_.isEnough(price, *isgold_, kDiamondStore) || !app_.hasBagRoom(lastCount_, 0)) return;
    requestDraw(bugIndex_, *isgold_, false);
}

void LotteryScene::recruitSucceed() {
    if (!recruitHero_) return;
    const db::GunRes* art = app_.db().gunsRes.find(recruitHero_->resCode);
    // Everything that follows is a child of this mask, so its callback closes the whole
    // presentation with one remove.
    auto& veil = adopt(ui::newMask(Color::black(kRecruitVeil), [](ColorLayer& mask) { mask.remove(); }));
    veil.named("recruit").atZ(kRecruitZ);
    playSound("enlist", "recruitSucceed");
    app_.updateCarnivalTask(db::CarnivalType::generalClass);
    app_.updateCarnivalTask(db::CarnivalType::generalsAtLevel);
    const Vec2 middle = screen::center;
    auto& burst = static_cast<ArmatureNode&>(Helper::playOnce(veil, "data/LotteryScene/recruitBurst", middle));
    burst.named("burst");
    // The backdrop takes the burst's place at its first event, as it fades.
    burst.onAnimationEvent([&veil, &burst, middle, swapped = false](const AnimationEvent& event) mutable {
        // Later frame events must do nothing: the burst is already gone by then, and a second
        // backdrop would be added.
        if (event.type != AnimationEvent::Type::ANIMATION_FRAME_EVENT || swapped) return;
        swapped = true;
        burst.remove();
        veil.adopt(Helper::createRes("data/LotteryScene/recruitBack")).at(middle).named("backdrop");
    });
    // Without artwork the burst and the backdrop play alone, with no portrait, name or
    // introduction.
    if (!art) return;
    auto& portrait = veil.add<Sprite>("data/icon/hero/" + art->res + "_b.png").anchored(anchor::center).at(middle);
    portrait.atZ(1).setVisible(false);
    portrait.run(act::sequence(act::delay(kRecruitStep), act::show()));
    auto& name = veil.add<Sprite>("data/icon/heroname/" + art->res + ".png").anchored(anchor::center);
    name.at(middle.x, middle.y - 230).atZ(2).setVisible(false);
    // The zero-length scale sets 0.6 at once, and the next one grows the name to full size, with
    // backOut running slightly past it first.
    name.run(act::sequence(act::delay(2 * kRecruitStep), act::show(), act::scaleTo(0, 0.6),
                           act::scaleTo(0.3, 1, Ease::backOut)));
    if (recruitHero_->introduce.empty()) return;
    auto& words = veil.add<Board>(PanelStyle::paper, 340, 200).anchored(anchor::center).at(middle.x + 400, middle.y);
    words.add<Label>(ui::autostring(recruitHero_->introduce, 12), style::onPaper.sized(20))
        .anchored(anchor::center)
        .at(words.center());
    words.atZ(2).setVisible(false);
    words.run(act::sequence(act::delay(3 * kRecruitStep), act::show(), act::scaleTo(0, 0.6),
                            act::scaleTo(0.3, 1, Ease::backOut)));
}

}  // namespace ms
