#include "app/scenes/expedition/ExpeditionScene.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Dialog.h"
#include "app/common/Helper.h"
#include "app/common/RulesPanel.h"
#include "app/core/MyApp.h"
#include "app/db/ModeRows.h"
#include "app/net/messages/Expedition.h"
#include "app/rules/Expedition.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/expedition/ChestRewards.h"
#include "app/scenes/expedition/GuardPopup.h"
#include "app/scenes/expedition/PageItem.h"
#include "app/scenes/pvp/PvpLoadingScene.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 10s;
// Taller than the map, so that the buildings on its upper edge show whole.
constexpr Rect kWindow{70, 70, 1130, 490};
constexpr Vec2 kTitleAt{640, 606};
constexpr Vec2 kEmbersAt{705, 15};
constexpr Vec2 kPageTitleAt{120, 40};
/// The dots' row stands on its lower left corner, half its pages' 33 px left of the middle and 25 right, with the 5 px
/// margin before its first dot.
Vec2 dotsCorner(int pageCount) {
    return {screen::cx - pageCount * 33 / 2.0 + 25 + 5, 58};
}
/// 368 below the top of the screen.
constexpr double kArrowY = 352;
constexpr Vec2 kRulesAt{70, 560};
constexpr Vec2 kResetAt{1130, 40};
constexpr double kArrowX = 34;
constexpr std::uint8_t kPopupDim = 178;
// The guard popup and the rules view are layers of their own: whole at once, and gone with their buttons.
constexpr ModalOptions kPopupLayer{.alpha = kPopupDim, .pop = false};
/// Over the blurred menu background, under everything else.
constexpr int kBackdropDepth = -50;

}  // namespace

ExpeditionScene::ExpeditionScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    // Whatever screen led here, the way back is to the city; it stays even when there is nothing to show.
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    if (!app_.user().expedition) return;
    auto& backdrop = add<Sprite>("data/main/expedition_bg.jpg").anchored(anchor::center).at(screen::center);
    slides(backdrop.atZ(kBackdropDepth), Slide::none);
    for (const char* embers : {"data/common/jin.plist", "data/common/yuan.plist"})
        slides(add<Particles>(embers).at(kEmbersAt).atZ(kBackdropDepth + 1), Slide::none);
    addControls();
    addTop(*this);
    pages_->reset(pageCount(), currentPage());
}

void ExpeditionScene::addControls() {
    // The frame under the map and the buttons, its foot on the screen's bottom edge.
    auto& box = add<Sprite>("data/common/generalbg.png").anchored(anchor::bottom).at(screen::cx, 0).named("box");
    slides(box.atZ(kBackdropDepth + 2), Slide::down);
    pages_ = std::make_unique<PageSlider>(
        *this,
        // Only the arrows sound; a swipe turns the page silently.
        PageSlider::Layout{
            .window = kWindow, .dotsCorner = dotsCorner, .arrowInset = kArrowX, .arrowY = kArrowY, .swipeSound = false},
        [this](ClipNode& window, int page, bool) -> Node& { return makePage(window, page); },
        [this](int) { showTitle(); });
    slides(pages_->window(), Slide::down);

    slides(add<Sprite>("data/expedition/title.png").anchored(anchor::center).at(kTitleAt), Slide::down);

    auto& rules = add<Button>("data/UnparalleledReadyScene/question.png").named("rules").at(kRulesAt);
    rules.onTap([this] { questionView(); });
    auto& reset = add<Button>("data/expedition/resetBtn.png").named("reset").at(kResetAt);
    reset.onTap([this] { showResetTimes(); });
}

int ExpeditionScene::pageCount() const {
    const int stages = PublicMethod::crusadeStageCount(app_.db());
    return (stages + PublicMethod::kStagesPerPage - 1) / PublicMethod::kStagesPerPage;
}

int ExpeditionScene::currentPage() const {
    return std::clamp(PublicMethod::crusadePageOf(app_.user().expedition->battleIndex), 1, std::max(1, pageCount()));
}

Node& ExpeditionScene::makePage(ClipNode& window, int page) {
    auto& item =
        window.add<PageItem>(app_, page, *app_.user().expedition,
                             PageItem::Actions{.onGuard = [this](bool waitsForSlide) { showGuard(waitsForSlide); },
                                               .onChest = [this](Control& chest) { openChest(chest); }});
    return item.named("page");
}

void ExpeditionScene::showTitle() {
    const int page = pages_->page();
    if (Node* old = pageTitle_.get()) old->remove();
    pageTitle_ = add<Sprite>(fmt::format("data/expedition/title_{}.png", page)).anchored(anchor::left).at(kPageTitleAt);
    // Named by its page, for whoever looks for the page shown.
    pageTitle_->named(fmt::format("pageTitle{}", page));
}

void ExpeditionScene::showGuard(bool waitsForSlide) {
    if (waitsForSlide && pages_->moving()) return;
    const ExpeditionState& record = *app_.user().expedition;
    const db::CrusadeStage* stage = PublicMethod::crusadeStage(app_.db(), record.battleIndex);
    if (!stage) return;
    app_.showModule(std::make_unique<GuardPopup>(app_, stage->name, record, [this] { fight(); }), kPopupLayer);
}

void ExpeditionScene::fight() {
    const int stage = app_.user().expedition->battleIndex;
    // The popup stays up: a refusal leaves the player in front of the same guard.
    app_.send(msg::EntryWarBattleMessage{stage}, waitForAck(kWait)).onSuccess(*this, [this] {
        app_.enterScene(PvpLoadingScene::kExpedition, MyApp::fadeTR());
    });
}

void ExpeditionScene::openChest(Control& chest) {
    if (!app_.hasBagRoom()) return;
    playChestOpening(chest);
    // Shut until the page is built again, whatever the answer: one request for each chest a page shows.
    chest.setEnabled(false);
    app_.send(msg::OpenBoxMessage{app_.user().expedition->battleIndex}, waitFor<msg::OpenBoxRespMessage>(kWait))
        .onReply<msg::OpenBoxRespMessage>(*this, [this](const auto& reply) { chestOpened(reply); });
}

void ExpeditionScene::chestOpened(const msg::OpenBoxRespMessage& reply) {
    // Made in the order of their kinds, highest first; each stands in the slot that its place names.
    std::vector<msg::ChestItem> items = reply.rewardList;
    std::ranges::stable_sort(items, std::greater{}, &msg::ChestItem::itemType);
    const int count = static_cast<int>(items.size());
    RewardOptions options{.layout = RewardLayout::placed,
                          .equipmentCounts = EquipmentCount::never,
                          .pictureCounts = true,
                          .currency = CurrencyLook::slot,
                          .celebration = "data/firstRecharge/gxhdscdlb",
                          .closeButton = true,
                          .closePicture = "data/common/close1.png",
                          .closeInset = 20,
                          .panelPicture = "data/equipShop/popbase.png",
                          .grid = {.size = chestPanel(count), .places = {}}};
    std::vector<Reward> rewards;
    for (const msg::ChestItem& item : items) {
        const std::optional<Reward> reward = PublicMethod::rewardOf(app_.db(), item);
        const std::optional<Vec2> slot = chestSlot(count, item.itemPlace);
        if (!reward || !slot) continue;
        rewards.push_back(*reward);
        options.grid.places.push_back(*slot);
    }
    if (!rewards.empty()) showRewards(app_, rewards, std::move(options));
    if (auto* page = dynamic_cast<PageItem*>(pages_->shown())) page->standNextGuard(*app_.user().expedition);
}

namespace {

/// A reset dialog's words: what it asks or tells at 28, and today's resets under it at 24.
std::unique_ptr<Node> resetWords(const std::string& line, int resetsLeft) {
    auto words = std::make_unique<Node>();
    words->add<Label>(line, style::body.sized(28)).at(0, 22).named("resetQuestion");
    words->add<Label>(fmt::format("(今日还可以重置{}次)", resetsLeft), style::body.sized(24)).at(0, -22);
    return words;
}

}  // namespace

void ExpeditionScene::showResetTimes() {
    const ExpeditionState& record = *app_.user().expedition;
    DialogOptions dialog;
    if (record.surpluseRecoverTimes > 0) {
        dialog.content = resetWords("是否重置北伐中原？", record.surpluseRecoverTimes);
        dialog.buttons = {{.normal = "data/popUpBox/buy.png", .name = "confirmReset"}};
        dialog.listener = [this](int tag) {
            if (tag == Dialog::kOk) reset();
        };
    } else if (PublicMethod::crusadeResetsAtBest(app_.db()) <= record.recoverTimes) {
        dialog.content = resetWords("已无重置次数，请明日再来", 0);
        dialog.buttons = {};
    } else {
        dialog.content = resetWords("VIP可获得额外的重置次数", 0);
        dialog.buttons = {{.normal = "data/popUpBox/recharge.png", .name = "recharge"}};
        dialog.listener = [this](int tag) {
            if (tag == Dialog::kOk) app_.enterScene("ChargeMoneyScene");
        };
    }
    app_.showDialog(std::move(dialog), {.alpha = kPopupDim});
}

void ExpeditionScene::reset() {
    app_.send(msg::ResetWarsMessage{}, waitFor<msg::ResetWarsRespMessage>(kWait));
}

void ExpeditionScene::onRecv(const Message& message) {
    if (message.is<msg::ResetWarsRespMessage>()) {
        if (pages_->page() == 1) {
            pages_->rebuild();
        } else {
            pages_->show(1);
        }
    }
}

void ExpeditionScene::questionView() {
    const std::string text = app_.db().crusade ? app_.db().crusade->desc : std::string{};
    constexpr int kTextSize = 20;
    constexpr Size kPanel{429, 596};
    constexpr Size kList{430, 470};
    constexpr const char* kRulesBoard = "data/expedition/question_bg.png";
    auto& rules =
        app_.showModule(std::make_unique<RulesPanel>("", text, kPanel, kTextSize, kList, kRulesBoard), kPopupLayer);
    rules.setName("rulesPanel");
    // Only its close button takes it away.
    rules.outClose = false;
}

}  // namespace ms
