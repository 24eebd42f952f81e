// The lobby's ranking reward: a countdown by the clock, then one chest to claim it.

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Countdown.h"
#include "app/common/Helper.h"
#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "app/net/messages/Arena.h"
#include "app/rules/ArenaRules.h"
#include "app/scenes/arena/UnparalleledReadyScene.h"
#include "app/user/User.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr Vec2 kRewardAt{462, -196};
constexpr Size kChest{100, 96};
// Beside its words, and clear of the screen's bottom edge.
constexpr Vec2 kChestAt{70, 14};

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
        // The chest's animation is both its faces.
        auto& chest = box.add<Control>(kChest).anchored(anchor::center).named("rewardChest");
        chest.add<ArmatureNode>("data/UnparalleledReadyScene/xzdk")
            .at(chest.center())
            .play("stand", ArmatureNode::kEndless);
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
    chest_->setPosition(kChestAt);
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

namespace {

/// What a claim of the ranking reward brought: the rank it was paid for and three rows, gold, diamonds and tokens,
/// a nought included. It has no buttons; a tap anywhere closes it.
class ClaimPopup final : public NodeOf<ClaimPopup, Panel> {
public:
    static constexpr Size kSize{630, 380};

    ClaimPopup(int rank, int gold, int diamonds, int tokens) {
        setName("rewards");
        // On no layer of its own: the popup itself takes the tap, wherever it falls.
        listen({.ended = [this](const Touch&) { close(); }, .swallow = true});
        add<NineSlice>("data/equipShop/popbase.png", kSize).anchored(anchor::center);
        add<Sprite>("data/equipShop/nameBg.png").at(0, kSize.height / 2);
        add<Sprite>("data/UnparalleledReadyScene/congratulation.png").at(0, kSize.height / 2).named("claimTitle");
        add<Label>(fmt::format("当前排名：{}", rank), style::caption.colored(style::gold))
            .at(0, 120)
            .named("claimRank");
        const std::pair<const char*, int> rows[] = {
            {"data/top/money.png", gold}, {"data/top/diamond.png", diamonds}, {"data/icon/material/mjl.png", tokens}};
        double y = kFirstRowY;
        for (const auto& [picture, amount] : rows) {
            add<Sprite>(picture).fitted(kIcon, kIcon).at(-kRowHalf, y);
            add<Label>(std::to_string(amount), style::caption.sized(30))
                .anchored(anchor::left)
                .at(-kRowHalf + kIcon, y)
                .named("claimAmount");
            y -= kRowPitch;
        }
        addBurst();
    }

private:
    /// Over the whole popup, and gone at its first event.
    void addBurst() {
        auto& burst = add<ArmatureNode>("data/UnparalleledReadyScene/huode").atZ(kBurstZ).named("huode");
        Helper::removeAtFirstFrameEvent(burst.playFirst());
    }

    static constexpr int kBurstZ = 10;
    static constexpr double kFirstRowY = 60;
    static constexpr double kRowPitch = 70;
    static constexpr double kRowHalf = 90;
    static constexpr double kIcon = 56;
};

}  // namespace

void UnparalleledReadyScene::getBox(int gold, int diamonds, int tokens) {
    constexpr int kClaimZ = 100;
    add<ClaimPopup>(lobby().myRank, gold, diamonds, tokens).anchored(anchor::center).at(screen::center).atZ(kClaimZ);
    updateReggie();
}

}  // namespace ms
