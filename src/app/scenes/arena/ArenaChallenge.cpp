// The lobby's challenge: the count of today's challenges, the wait before the next one, and what diamonds buy of
// either.

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Countdown.h"
#include "app/common/Dialog.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/net/messages/Arena.h"
#include "app/scenes/arena/UnparalleledReadyScene.h"
#include "app/scenes/pvp/PvpLoadingScene.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr Vec2 kCooldownAt{125, -196};

/// "花费 [diamond] 20重置挑战冷却时间？" with one button that pays.
void askToPay(MyApp& app, int price, const std::string& what, const char* buttonName, std::function<void()> pay) {
    auto content = std::make_unique<Row>(4);
    content->append<Label>("花费", style::body.sized(26));
    content->append<Sprite>(PriceTag::kDiamond).fitted(32, 32);
    content->append<Label>(fmt::format("{}{}", price, what), style::body.sized(26));
    content->layOut();
    content->setAnchor(anchor::center);
    app.showDialog({.content = std::move(content),
                    .buttons = {{.normal = "data/popUpBox/buy.png", .name = buttonName}},
                    .listener = [pay = std::move(pay)](int tag) {
                        if (tag == Dialog::kOk) pay();
                    }});
}

}  // namespace

void UnparalleledReadyScene::dekaronHero(const std::string& roleId) {
    const bool waiting = lobby().battleCD > 0;
    if (lobby().surplusChallengeTimes > 0 && !waiting) {
        if (challenging_) return;
        challenging_ = true;
        app_.send(msg::EntryFightMessage{roleId}, waitForAck(10s))
            .onSuccess(*this, [this] { intoBattlefield(); })
            .onFailure(*this, [this] { challenging_ = false; })
            .onTimeout(*this, [this] { challenging_ = false; });
        return;
    }
    if (waiting) return offerReset();
    offerPurchase();
}

void UnparalleledReadyScene::intoBattlefield() {
    app_.enterScene(PvpLoadingScene::kName, MyApp::fadeTR());
}

void UnparalleledReadyScene::onCost(int cost, std::function<void()> action) {
    if (app_.user().diamond < cost) return app_.showDiamondShortage();
    action();
}

// The wait before the next challenge

void UnparalleledReadyScene::initDekaronTime() {
    auto& box = panel_->add<Sprite>("data/UnparalleledReadyScene/timesBg.png").at(kCooldownAt);
    box.setName("cooldownBox");
    cooldownBox_ = box;
    box.add<Label>("距离下次挑战还剩", style::hint.sized(22)).anchored(anchor::left).at(16, 28);
    cooldown_ = box.add<Label>("", style::caption.sized(26).colored(style::red));
    cooldown_->anchored(anchor::left).at(200, 28).named("cooldown");
    cleanBtn_ = box.add<Button>("data/UnparalleledReadyScene/clean.png");
    cleanBtn_->at(322, 28).named("resetCooldown").onTap([this] { offerReset(); });
    // Only the wait that the lobby opened with shows the box; nothing shows it again.
    const bool waiting = lobby().battleCD > 0;
    box.setVisible(waiting);
    cleanBtn_->setVisible(waiting);
    cleanBtn_->setEnabled(waiting);
    updateDekaronTime();
    every(1, [this] { updateDekaronTime(); });
}

void UnparalleledReadyScene::updateDekaronTime() {
    if (lobby().battleCD > 0) {
        cooldown_->setText(minutesText(app_.record().countArenaCooldown()));
        cleanBtn_->setVisible(true);
        cleanBtn_->setEnabled(true);
        return;
    }
    hideCooldown();
}

void UnparalleledReadyScene::hideCooldown() {
    cooldownBox_->setVisible(false);
    cooldown_->setText("");
    cleanBtn_->setVisible(false);
    cleanBtn_->setEnabled(false);
}

void UnparalleledReadyScene::offerReset() {
    const int price = lobby().cleanCost;
    askToPay(app_, price, "重置挑战冷却时间？", "buyReset",
             [this, price] { onCost(price, [this] { resetCooldown(); }); });
}

void UnparalleledReadyScene::resetCooldown() {
    // The box goes at once and stays gone, whatever the answer: a refused reset leaves the wait running unseen, and
    // the next challenge offers the reset again.
    hideCooldown();
    app_.send(msg::CleanBattleCdMessage{}, waitForAck(10s)).onSuccess(*this, [this] { updateDekaronTime(); });
}

// More challenges

void UnparalleledReadyScene::offerPurchase() {
    const int price = lobby().buyTimesFee;
    askToPay(app_, price, "购买挑战次数？", "buyTimes", [this, price] { onCost(price, [this] { buyChallenges(); }); });
}

void UnparalleledReadyScene::buyChallenges() {
    // The button stays away until a reply; after a refusal the challenge button still offers the purchase.
    buyTimesBtn_->setVisible(false);
    buyTimesBtn_->setEnabled(false);
    app_.send(msg::BuyChallengeTimesMessage{}, waitFor<msg::BuyChallengeTimesRespMessage>(10s))
        .onReply<msg::BuyChallengeTimesRespMessage>(*this, [this](const auto&) { updateTimes(); });
}

}  // namespace ms
