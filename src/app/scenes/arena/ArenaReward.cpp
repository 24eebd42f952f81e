// The lobby's ranking reward: a countdown by the clock, then one chest to claim it.

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Countdown.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Arena.h"
#include "app/rules/ArenaRules.h"
#include "app/scenes/arena/UnparalleledReadyScene.h"
#include "app/scenes/shared/RewardPopup.h"
#include "app/user/User.h"

namespace ms {
namespace {

constexpr Vec2 kRewardAt{462, -196};
constexpr double kChestScale = 0.38;

std::string rewardCountdown(double seconds) {
    return clockText(seconds) + "后领取排行奖励";
}

}  // namespace

void UnparalleledReadyScene::initRewardBox(int waiting) {
    if (!rewardBox_) {
        auto& box = panel_->add<Node>().at(kRewardAt).named("rewardBox");
        rewardBox_ = box;
        auto& left = box.add<Countdown>(style::body.sized(20), rewardCountdown).named("rewardTime");
        rewardTime_ = left;
        left.onFinished([this] { initRewardBox(0); });
        auto& chest = box.add<Button>("data/LotteryScene/chest_gold.png").scaled(kChestScale).named("rewardChest");
        chest.onTap([this] { claimReward(); });
        chest_ = chest;
    }
    if (waiting > 0) {
        rewardTime_->start(waiting);
        chest_->setVisible(false);
        return;
    }
    if (rewardTime_->remaining() > 0) return;
    rewardTime_->setText("点击宝箱领奖");
    rewardTime_->setPosition({-80, 0});
    chest_->setPosition({70, 0});
    chest_->setVisible(true);
    chest_->setEnabled(true);
}

void UnparalleledReadyScene::claimReward() {
    // Gone at once; a refused claim leaves the words without a chest until the lobby is entered again.
    chest_->setVisible(false);
    chest_->setEnabled(false);
    app_.send(msg::RecvAwardMessage{}, waitFor<msg::RecvAwardRespMessage>(10s))
        .onReply<msg::RecvAwardRespMessage>(*this, [this](const auto& reply) {
            getBox(reply.gold, reply.demond, reply.mengJiangNum);
            rewardTime_->setPosition({0, 0});
            initRewardBox(reply.awardTime);
        });
}

void UnparalleledReadyScene::getBox(int gold, int diamonds, int tokens) {
    // Always the three rows, a nought included.
    std::vector<Reward> rewards{Reward::gold(gold), Reward::diamond(diamonds)};
    if (const db::Material* token = app_.db().material.findById(PublicMethod::kArenaToken))
        rewards.push_back(Reward::material(token->code, tokens));
    app_.show<RewardPopup>(
        app_, rewards,
        RewardOptions{
            .title = "排行奖励", .note = fmt::format("当前排名：{}", lobby().myRank), .layout = RewardLayout::lines});
    updateReggie();
}

}  // namespace ms
