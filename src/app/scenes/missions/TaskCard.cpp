#include "app/scenes/missions/TaskCard.h"

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/MissionRows.h"
#include "app/rules/FunctionGates.h"
#include "app/scenes/missions/MissionJumps.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr double kTop = TaskCard::kSize.height / 2;
constexpr Vec2 kProgressAt{0, -5};
constexpr double kJumpSide = 146;
constexpr double kTitleSize = 32;
constexpr double kProgressSize = 28;
constexpr Size kTextBox{180, 100};
constexpr double kRewardScale = 0.34;
/// Heights of the reward lines from the card's bottom; the first line is the lowest.
constexpr std::array<std::array<double, 3>, 3> kLineHeights{{{75, 0, 0}, {55, 95, 0}, {36, 76, 116}}};
constexpr int kMostLines = 3;
constexpr int kMostCurrencies = 3;

std::string percentText(double share) {
    return fmt::format("{}%", static_cast<int>(std::floor(share * 100 + 1e-9)));
}

}  // namespace

TaskCard::TaskCard(MyApp& app, const Mission& mission, std::function<void(int)> onClaim)
    : app_(app), mission_(mission), row_(app.db().tasks2.at(mission.id)), onClaim_(std::move(onClaim)) {
    setName("mission");
    setSize(kSize);
    const bool complete = row_.isComplete(mission_.speed);
    const bool story = row_.missionClasses == db::MissionClass::story;
    const PanelStyle look = complete ? PanelStyle::rowLit : story ? PanelStyle::rowDark : PanelStyle::night;
    add<Board>(look, kSize.width, kSize.height).at(center());
    addTexts(complete);
    if (complete) {
        addClaim();
    } else {
        addProgress();
    }
    addRewards();
    addDropBadges();
}

void TaskCard::addTexts(bool complete) {
    const Color ink = complete ? style::brown : style::cream;
    const double lift = complete ? 10 : 0;
    add<Label>(row_.missionName, style::caption.sized(kTitleSize).colored(complete ? style::darkRed : style::gold))
        .named("missionName")
        .shrinkTo(kSize.width - 24)
        .at(kSize.width / 2, kSize.height - 36 + lift);
    const TextStyle text = style::body.sized(22)
                               .colored(ink)
                               .wrapped(kTextBox.width, kTextBox.height)
                               .aligned(Align::center, VAlign::center);
    add<Label>(row_.missionDescription, text)
        .named("missionDescription")
        .at(kSize.width / 2, kSize.height - 100 + lift);
    if (!complete && !row_.showTime.empty()) {
        add<Label>(row_.showTime, style::overlay.sized(22).colored(style::jade))
            .anchored(anchor::left)
            .at(12, kSize.height - 12);
    }
}

void TaskCard::addProgress() {
    const Vec2 middle = center() + kProgressAt;
    auto& ring = add<Board>(PanelStyle::insetDark, kJumpSide - 16, kJumpSide - 16).at(middle);
    const double share = row_.taskNum && *row_.taskNum > 0 ? std::min(1.0, mission_.speed / double(*row_.taskNum)) : 0;
    auto& fill = add<Bar>(BarColor::jade, kJumpSide - 36, 20).at(middle.x, middle.y - 40);
    fill.setShare(share);
    add<Label>(percentText(share), style::caption.sized(kProgressSize)).named("progress").at(middle.x, middle.y + 6);
    if (row_.systemScene.empty()) return;
    ring.add<Sprite>("data/kit/arrow.png").fitted(28, 28).at(ring.width() / 2, ring.height() - 18);
    add<Control>(Size{kJumpSide, kJumpSide}).named("go").anchored(anchor::center).at(middle).onTap([this] { jump(); });
}

void TaskCard::addClaim() {
    const Vec2 middle = center() + kProgressAt;
    add<ArmatureNode>("data/common/renwuguang").at(middle).scaled(0.5).playFirst(ArmatureNode::kEndless);
    add<Button>(ButtonStyle::gold, "领取", Button::kSmall).named("claim").at(middle).onTap([this] {
        playSound("task", "award");
        onClaim_(mission_.id);
    });
}

void TaskCard::addRewards() {
    std::vector<Reward> lines;
    for (const Reward& reward : row_.rewards()) {
        const bool currency = !reward.isItem();
        const int currencies =
            static_cast<int>(std::ranges::count_if(lines, [](const Reward& r) { return !r.isItem(); }));
        if (currency && currencies == kMostCurrencies) continue;
        if (!currency && GoodsIco::iconOf(app_.db(), reward).empty()) continue;
        lines.push_back(reward);
    }
    // The row lists its currencies first, gold ahead of experience; the card has room for three lines.
    if (lines.empty()) return;
    if (lines.size() > kMostLines) lines.resize(kMostLines);
    const auto& heights = kLineHeights.at(lines.size() - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Reward& reward = lines[i];
        const double y = heights.at(i);
        auto& icon = add<GoodsIco>(app_, reward, GoodsStyle{.amount = GoodsAmount::none, .stars = false});
        icon.scaled(kRewardScale).at(60, y);
        const std::string amount = reward.isItem() ? fmt::format("×{}", reward.count) : std::to_string(reward.count);
        add<Label>(amount, style::overlay.sized(22)).named("reward").anchored(anchor::left).at(90, y);
    }
}

void TaskCard::addDropBadges() {
    if (row_.dropEquipCode.empty() && row_.dropGoodsCode.empty()) return;
    add<Label>("随机掉落", style::overlay.sized(18).colored(style::gold)).named("drop").at(kSize.width - 44, 22);
}

void TaskCard::jump() {
    playSound("task", "change");
    missionJump(app_, row_.systemScene);
}

}  // namespace ms
