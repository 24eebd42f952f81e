#include "app/scenes/goldmine/GoldHoleScene.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/Database.h"
#include "app/db/TextRows.h"
#include "app/net/messages/GoldMine.h"
#include "app/rules/GoldMine.h"
#include "app/rules/TutorialProgress.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/goldmine/HeroSelect.h"
#include "app/scenes/goldmine/MineCrew.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/scenes/shared/Top.h"
#include "app/user/User.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Action.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

using namespace std::chrono_literals;

constexpr auto kWait = 10s;
constexpr Vec2 kBoardAt{640, 330};
constexpr Size kBoard{1180, 560};
/// The shaft in the hall's picture, where the work goes on.
constexpr Vec2 kWorkAt{380, 310};
constexpr const char* kWork = "data/goldHole/bg_efft";
constexpr Vec2 kOutputAt{700, 500};
constexpr Vec2 kVipAt{1060, 500};
constexpr double kVipTighten = 3;
constexpr Vec2 kBarAt{860, 410};
constexpr Vec2 kHintAt{860, 370};
constexpr Vec2 kDispatchAt{740, 290};
constexpr Vec2 kHarvestAt{990, 290};
constexpr Vec2 kPlateAt{640, 140};
/// The strip's window; five generals fit, and more scroll.
constexpr Size kStrip{610, 132};
constexpr double kIconPitch = 120;
/// In the strip's own coordinates: the finger moves the row only here, across the window and up from its foot.
constexpr Rect kStripTouchArea{0, 0, 610, 105};
constexpr double kFirstIcon = 67.5;
constexpr int kPickerDepth = 100;
constexpr double kDrainStep = 0.2;
constexpr double kDrainShare = 0.1;
constexpr double kHarvestLock = 0.86;
constexpr double kHarvestBack = 4;
constexpr double kCoinsLand = 1.5;
constexpr const char* kCoinSpray = "data/goldHole/djsh_efft.xml";
constexpr const char* kCoinLanding = "data/goldHole/gold_efft";
constexpr int kEffectDepth = 60;

}  // namespace

GoldHoleScene::GoldHoleScene(MyApp& app) : GameScene(app, kName) {
    Helper::createBlearBg(*this);
    slides(add<Sprite>("data/common/generalbg.png").anchored(anchor::bottom).at(screen::cx, 0), Slide::down);
    slides(add<Sprite>("data/goldHole/goldhole_bg.png").anchored(anchor::center).at(kBoardAt), Slide::down);
    workPlace_ = slides(add<Node>(), Slide::down);
    addOutput();
    addStore();
    addStrip();
    slides(addBackButton(*this, [this] { app_.enterScene("MainScene"); }), Slide::none);
    addTop(*this);

    const User& user = app_.user();
    produceH_ = user.produce_h;
    oldHeroList_ = thisHeroList_ = user.heroIndexList;
    setSelectHero();
    newbieShow();
}

void GoldHoleScene::newbieShow() {
    // A touch on the target moves on only when the step after it is shown here too.
    app_.addNewbie(*this, {.onTouch = [this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::ended && nextStepIsHere()) newbieShow();
    }});
}

bool GoldHoleScene::nextStepIsHere() const {
    const db::NewbieStep* step = PublicMethod::dueNewbieStep(app_.user(), app_.db());
    const db::NewbieStep* next = step ? PublicMethod::findNewbieStep(app_.db(), step->next) : nullptr;
    return next && PublicMethod::isStepOf(*next, kName);
}

void GoldHoleScene::addOutput() {
    auto& row = slides(add<Node>().at(kOutputAt), Slide::down);
    row.add<Sprite>("data/common/money2.png").anchored(anchor::right).at(-8, 0);
    output_ = row.add<Label>("", style::caption.sized(28).colored(style::gold)).anchored(anchor::left);
    output_->named("output");
    perHour_ = row.add<Sprite>("data/goldHole/hour.png").anchored(anchor::left);
    const double bonus = PublicMethod::mineVipBonus(app_.user(), app_.db());
    if (bonus > 0) vipAddGoldHole(bonus);
}

void GoldHoleScene::vipAddGoldHole(double bonus) {
    // "VIP2+20%" in pictures: the level in one set, the bonus in another, each after the last less 3 px.
    const std::string level = std::to_string(app_.user().vipLv);
    const std::string percent = std::to_string(static_cast<int>(std::lround(bonus * 100)));
    std::vector<std::string> pictures{"data/common/vip1/vip.png"};
    for (const char digit : level) pictures.push_back(fmt::format("data/common/vip1/{}.png", digit));
    pictures.emplace_back("data/common/vip2/add.png");
    for (const char digit : percent) pictures.push_back(fmt::format("data/common/vip2/{}.png", digit));
    pictures.emplace_back("data/common/vip2/perCent.png");
    auto& badge = slides(add<Node>(), Slide::down);
    badge.at(kVipAt).named("vipBonus");
    double x = 0;
    for (const std::string& picture : pictures) {
        const Sprite& part = badge.add<Sprite>(picture).anchored(anchor::left).at(x, 0);
        x += part.width() - kVipTighten;
    }
    badge.setX(kVipAt.x - x / 2);
}

void GoldHoleScene::addStore() {
    // A light breathes behind the bar, for ever.
    slides(add<ArmatureNode>("data/goldHole/experience_efft").at(kBarAt), Slide::down)
        .named("storeGlow")
        .play("stand", ArmatureNode::kEndless);
    barBack_ = slides(add<Sprite>("data/goldHole/experience_bg.png"), Slide::down);
    barBack_->anchored(anchor::center).at(kBarAt);
    bar_ = barBack_->add<ProgressTimer>("data/goldHole/experience.png").at(barBack_->center()).named("stored");
    slides(add<Label>("升级主角以提供容纳上限", style::hint), Slide::down).anchored(anchor::center).at(kHintAt);
    auto& dispatch = add<Button>("data/goldHole/dispatchGeneral_bt.png").named("dispatch").at(kDispatchAt);
    dispatch.onTap([this] { openPicker(); });
    slides(dispatch, Slide::down);
    addHarvestButton();
    setProduceNumber();
}

void GoldHoleScene::addHarvestButton() {
    // A breathing face while it rests, and its pressed picture while a finger holds it.
    const Sprite pressed("data/goldHole/clickHarvest.png");
    harvest_ = slides(add<Control>(pressed.size()), Slide::down);
    harvest_->named("harvest").anchored(anchor::center).at(kHarvestAt);
    auto& face = harvest_->add<ArmatureNode>("data/goldHole/djsh").at(harvest_->center());
    face.play("stand", ArmatureNode::kEndless);
    auto& down = harvest_->add<Sprite>("data/goldHole/clickHarvest.png").at(harvest_->center()).shown(false);
    harvest_->onPress([&face, &down](bool held) {
        face.setVisible(!held);
        down.setVisible(held);
    });
    harvest_->onTap([this] { clickHarvestBtnAction(); });
}

void GoldHoleScene::addStrip() {
    auto& plate = slides(add<Sprite>("data/goldHole/GeneralList_bg.png"), Slide::down);
    plate.anchored(anchor::center).at(kPlateAt);
    auto& window = plate.add<ClipNode>(kStrip).anchored(anchor::center).at(plate.center()).named("strip");
    heroBox_ = window.add<Node>().named("crew");
    // Every touch on the screen is followed; only its moves over the strip's touch area count.
    listen({.began = [this](const Touch& touch) { return stripBegan(touch); },
            .moved = [this](const Touch& touch) { stripMoved(touch); },
            .ended = [this](const Touch& touch) { stripEnded(touch); }});
}

void GoldHoleScene::setSelectHero() {
    heroBox_->removeChildren();
    heroBox_->setX(0);
    const std::vector<Hero> crew = crewOf(app_.user(), thisHeroList_);
    for (std::size_t k = 0; k < crew.size(); ++k) {
        auto& icon = heroBox_->add<HeroIcon>(app_.db(), crew[k], HeroIcon::Style::heroSelect)
                         .at(kFirstIcon + kIconPitch * static_cast<double>(k), kStrip.height / 2)
                         .named("worker");
        // The strip shows who works, with no box to tick.
        if (Node* box = icon.body().find("chooseBg")) box->setVisible(false);
    }
    heroBox_->setSize({kIconPitch * static_cast<double>(crew.size()), kStrip.height});
    const double shown = PublicMethod::mineShownYield(app_.user(), app_.db(), produceH_);
    output_->setText(numberText(shown));
    perHour_->setX(output_->x() + output_->width());
    hangUpAction(!crew.empty());
}

void GoldHoleScene::hangUpAction(bool working) {
    // The work goes on while someone is in the mine, and is gone when nobody is.
    if (working && !work_) {
        work_ = workPlace_->add<ArmatureNode>(kWork).named("work").at(kWorkAt);
        work_->play("stand", ArmatureNode::kEndless);
    } else if (!working && work_) {
        work_.remove();
    }
}

void GoldHoleScene::setProduceNumber() {
    const User& user = app_.user();
    // A mine without room holds nothing, and its bar stays empty.
    bar_->setPercentage(user.produceLimit > 0 ? 100.0 * user.produce / user.produceLimit : 0);
    showStored(user.produce, user.produceLimit);
}

void GoldHoleScene::showStored(int produce, int limit) {
    // The stored gold over the room in the part-level digits, on the bar in place of its own words.
    if (Node* old = stored_.get()) old->remove();
    stored_ = barBack_->add<DigitPair>(std::max(produce, 0), std::max(limit, 0))
                  .at(barBack_->center())
                  .atZ(2)
                  .named("storedGold");
}

void GoldHoleScene::openPicker() {
    app_.showModule(
        std::make_unique<HeroSelect>(app_, oldHeroList_, [this](const std::vector<int>& chosen) { dispatch(chosen); }),
        {.z = kPickerDepth});
}

void GoldHoleScene::dispatch(const std::vector<int>& chosen) {
    if (sameCrew(chosen, oldHeroList_)) return;
    thisHeroList_ = chosen;
    produceH_ = PublicMethod::mineYield(app_.user(), app_.db(), thisHeroList_);
    // The strip and the output change only when the server takes the choice; while no answer has come they show
    // the generals that it holds.
    app_.send(msg::DispatchHeroToMinehole{chosen}, waitForAck(kWait))
        .onSuccess(*this,
                   [this] {
                       oldHeroList_ = thisHeroList_;
                       setSelectHero();
                       app_.record().keepMineOutput(produceH_);
                   })
        .onFailure(*this, [this] {
            logLine("黄金矿洞派遣武将信息提交失败!");
            thisHeroList_ = oldHeroList_;
            produceH_ = PublicMethod::mineYield(app_.user(), app_.db(), thisHeroList_);
            setSelectHero();
        });
}

void GoldHoleScene::clickHarvestBtnAction() {
    const int produce = app_.user().produce;
    // Nothing stored, nothing asked.
    if (produce == 0) return;
    app_.send(msg::GetGoldMine{produce}, waitForAck(kWait))
        .onSuccess(*this, [this] { harvested(); })
        .onFailure(*this, [] { logLine("黄金矿洞收获金币信息提交失败!"); });
}

void GoldHoleScene::harvested() {
    showStored(0, app_.user().produceLimit);
    // The bar drains from full, and the button rests until the coins have flown.
    auto share = std::make_shared<double>(1);
    bar_->setPercentage(100);
    stop(handle_);
    handle_ = every(kDrainStep, [this, share] {
        *share = std::max(0.0, *share - kDrainShare);
        bar_->setPercentage(*share * 100);
        if (*share <= 0) stop(handle_);
    });
    playCoins();
    after(kHarvestLock, [this] {
        harvest_->setEnabled(false);
        harvest_->setVisible(false);
    });
    after(kHarvestBack, [this] {
        harvest_->setEnabled(true);
        harvest_->setVisible(true);
    });
}

void GoldHoleScene::playCoins() {
    // The coins spring from the harvest button and land on the top bar's purse.
    Helper::playOnce(*this, kCoinSpray, harvest_->position(), kEffectDepth);
    after(kCoinsLand, [this] {
        Node* purse = top ? top->find("gold") : nullptr;
        if (purse) Helper::playOnce(*this, kCoinLanding, purse->node2scene(purse->center()), kEffectDepth);
    });
}

bool GoldHoleScene::stripBegan(const Touch& touch) {
    lastTouchX_ = touch.location.x;
    return true;
}

void GoldHoleScene::stripMoved(const Touch& touch) {
    const double dx = touch.location.x - std::exchange(lastTouchX_, touch.location.x);
    const bool over = kStripTouchArea.contains(heroBox_->parent()->scene2node(touch.location));
    if (over && heroBox_->width() > kStrip.width) heroBox_->setX(heroBox_->x() + dx);
}

void GoldHoleScene::stripEnded(const Touch&) {
    if (heroBox_->width() <= kStrip.width) return;
    // Past either end, the row is put back there at once.
    heroBox_->setX(std::clamp(heroBox_->x(), kStrip.width - heroBox_->width(), 0.0));
}

}  // namespace ms
