/*
 * Fills a framed popup once, from its constructor: the title, the current rank, a row of rewards
 * for that rank and the rules text in a scrolling view. The heights are offsets from the panel's
 * centre, so rank, rewards and text follow each other downwards from 226 to 150. Nothing is
 * refreshed afterwards, so a changed rank needs a new panel.
 */
#include "app/scenes/arena/ArenaRulesPanel.h"

#include <fmt/format.h>

#include "app/common/Indicators.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/ModeRows.h"
#include "app/rules/ArenaRules.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/widgets/ScrollView.h"

namespace ms {
namespace {

constexpr double kRankY = 226;
constexpr double kRewardsY = 184;
constexpr double kTextTop = 150;
constexpr double kRewardGap = 26;
constexpr const char* kGoldPicture = "data/enlist/money.png";

// A kind that is neither gold nor diamond falls through to the item's name.
std::string nameOf(const Reward& reward) {
    if (reward.kind == RewardKind::gold) return "rewardGold";
    if (reward.kind == RewardKind::diamond) return "rewardDiamond";
    return "rewardItem";
}

}  // namespace

ArenaRulesPanel::ArenaRulesPanel(MyApp& app, const db::Arena& arena, int rank) {
    addFrame(kSize, {.picture = "data/common/generalbg3.png", .closePicture = "data/common/close1.png"});
    add<Sprite>("data/UnparalleledReadyScene/question_zi.png").at(0, kSize.height / 2).atZ(1).named("rulesTitle");
    add<Label>(fmt::format("当前排名：{}", rank), style::body.sized(24)).named("rulesRank").at(0, kRankY);
    addRewards(app, arena, rank, kRewardsY);
    addText(arena.explain, kTextTop);
}

// Gold, diamonds and the arena's own token, each after its picture, a reward of 0 included.
void ArenaRulesPanel::addRewards(MyApp& app, const db::Arena& arena, int rank, double y) {
    Row& row = add<Row>(kRewardGap).anchored(anchor::center).at(0, y).named("rulesReward");
    const TextStyle amount = style::caption.sized(24);
    for (const Reward& reward : PublicMethod::rankRewardsOf(app.db(), arena, rank, true)) {
        // The gold has a picture of its own here.
        const std::string picture =
            reward.kind == RewardKind::gold ? std::string(kGoldPicture) : GoodsIco::iconOf(app.db(), reward);
        row.append<PriceTag>(picture, reward.count, amount).named(nameOf(reward));
    }
}

void ArenaRulesPanel::addText(const std::string& text, double top) {
    ScrollView& view = add<ScrollView>(kTextSize, Axis::vertical);
    view.named("rules").anchored(anchor::top).at(0, top);
    Label& body = view.content().add<Label>(text, style::body.sized(kFontSize).wrapped(kTextSize.width));
    // The wrapped text's height is known only once the label exists, so the scroll length is taken
    // from it. This must come before the next line, which hangs the text's top left corner from
    // the content's height.
    view.setContentLength(body.height());
    body.anchored(anchor::topLeft).at(0, view.content().height());
}

}  // namespace ms
