/*
 * Builds one mission's card from its table row and the player's progress. The constructor decides
 * once whether the mission is complete, and that choice sets the background, the text colours and
 * whether the middle holds a claim button or a progress fill. Rewards and drop badges are added to
 * both kinds of card. Taps leave the card in two ways: a claim calls the owner's callback with the
 * mission's id, and a tap on the progress goes to missionJump.
 */
#include "app/scenes/missions/TaskCard.h"

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/MissionRows.h"
#include "app/rules/FunctionGates.h"
#include "app/scenes/missions/MissionJumps.h"
#include "app/scenes/shared/GoodsIco.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr double kTop = TaskCard::kSize.height / 2;
constexpr Vec2 kProgressAt{0, -5};
constexpr double kJumpSide = 146;
constexpr double kTitleSize = 32;
constexpr double kProgressSize = 28;
constexpr Size kTextBox{180, 100};
constexpr double kCurrencyScale = 0.5;
constexpr double kCrystalScale = 0.35;
constexpr double kItemScale = 0.3;
constexpr double kRewardX = 80;
constexpr Vec2 kDropBadgeAt{40, 150};
/// Heights of the reward lines from the card's bottom; the first line is the lowest.
constexpr std::array<std::array<double, 3>, 3> kLineHeights{{{75, 0, 0}, {55, 95, 0}, {55, 75, 95}}};
// Equals the number of rows in kLineHeights; raising it needs another row there and wider rows, or
// the lookup by line count fails.
constexpr int kMostLines = 3;
constexpr int kMostCurrencies = 3;

// Rounds down, so 100% appears only when the goal is met. The small addend makes up for binary
// fractions: 0.29 * 100 comes out just below 29 and would otherwise read 28%.
std::string percentText(double share) {
    return fmt::format("{}%", static_cast<int>(std::floor(share * 100 + 1e-9)));
}

/// The number of the card's pictures: its back, and the fill that rises on an unfinished card.
int pictureOf(db::MissionClass kind, bool complete) {
    // Completion outranks the class, so finished cards share picture 3, while an unfinished daily
    // card uses 4 for both its back and its fill.
    if (complete) return 3;
    switch (kind) {
        case db::MissionClass::daily: return 4;
        case db::MissionClass::story: return 2;
        case db::MissionClass::unlisted3: return 1;
        case db::MissionClass::unlisted4: return 5;
    }
    return 4;
}

}  // namespace

// row_ refers into the app's table and mission_ is a copy, so the table row must outlive the card
// while the caller's mission need not.
TaskCard::TaskCard(MyApp& app, const Mission& mission, std::function<void(int)> onClaim)
    : app_(app), mission_(mission), row_(app.db().tasks2.at(mission.id)), onClaim_(std::move(onClaim)) {
    setName("mission");
    setSize(kSize);
    const bool complete = row_.isComplete(mission_.speed);
    add<Sprite>(fmt::format("data/task/taskBg{}.png", pictureOf(row_.missionClasses, complete)))
        .named("missionBack")
        .at(center());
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
    // Lifts only the title: its middle stands at 404 on a complete card and at 394 on an
    // unfinished one.
    const double lift = complete ? 10 : 0;
    add<Label>(row_.missionName, style::caption.sized(kTitleSize).colored(complete ? style::darkRed : style::gold))
        .named("missionName")
        .shrinkTo(kSize.width - 24)
        .at(kSize.width / 2, kSize.height - 36 + lift);
    const TextStyle text = style::body.sized(22)
                               .colored(ink)
                               .wrapped(kTextBox.width, kTextBox.height)
                               .aligned(Align::center, VAlign::center);
    add<Label>(row_.missionDescription, text).named("missionDescription").at(kSize.width / 2, kSize.height - 100);
    if (!complete && !row_.showTime.empty()) {
        add<Label>(row_.showTime, style::overlay.sized(22).colored(style::jade))
            .anchored(anchor::left)
            .at(12, kSize.height - 12);
    }
}

void TaskCard::addProgress() {
    const Vec2 middle = center() + kProgressAt;
    // A goal that is absent or zero counts as no progress, which also avoids dividing by zero.
    // Otherwise 3 of 8 gives 0.375, shown as 37%, and 7 of 5 is held at 1.
    const double share = row_.taskNum && *row_.taskNum > 0 ? std::min(1.0, mission_.speed / double(*row_.taskNum)) : 0;
    const std::string fill = fmt::format("data/task/progress{}.png", pictureOf(row_.missionClasses, false));
    add<ProgressTimer>(fill, ProgressTimer::Fill::fromBottom)
        .named("progressFill")
        .at(middle)
        .setPercentage(share * 100);
    add<Label>(percentText(share), style::caption.sized(kProgressSize)).named("progress").at(middle);
    // Without a target scene there is nowhere to go, so the card shows its progress but gets no
    // tap area.
    if (row_.systemScene.empty()) return;
    add<Control>(Size{kJumpSide, kJumpSide}).named("go").anchored(anchor::center).at(middle).onTap([this] { jump(); });
}

void TaskCard::addClaim() {
    const Vec2 middle = center() + kProgressAt;
    auto& claim = add<Button>("data/task/claim.png", "data/task/claim_down.png").named("claim").at(middle);
    // The card only reports the claim and does not change itself; removing it is left to the
    // owner.
    claim.onTap([this] {
        playSound("task", "award");
        onClaim_(mission_.id);
    });
    // The light runs round the button's rim, over it, and leaves the words in its middle clear.
    claim.add<ArmatureNode>("data/task/claimLight")
        .named("light")
        .at(claim.center())
        .atZ(1)
        .playFirst(ArmatureNode::kEndless);
}

void TaskCard::addRewards() {
    std::vector<Reward> lines;
    for (const Reward& reward : row_.rewards()) {
        const bool currency = !reward.isItem();
        // Counts the currencies accepted so far, so a fourth is skipped while later items are
        // still looked at.
        const int currencies =
            static_cast<int>(std::ranges::count_if(lines, [](const Reward& r) { return !r.isItem(); }));
        if (currency && currencies == kMostCurrencies) continue;
        // An item without an icon is dropped here, before the cut to three lines, so it takes no
        // place from a reward that can be drawn.
        if (!currency && GoodsIco::iconOf(app_.db(), reward).empty()) continue;
        lines.push_back(reward);
    }
    // The row lists its currencies first, gold ahead of experience; the card has room for three lines.
    if (lines.empty()) return;
    // The cut keeps the front of the list: three currencies and an item lose the item.
    if (lines.size() > kMostLines) lines.resize(kMostLines);
    // The row is chosen by line count less one, which is why an empty list has to return first.
    // Two lines use {55, 95, 0}: the first reward stands at 55, the second above it at 95.
    const auto& heights = kLineHeights.at(lines.size() - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) addRewardLine(lines[i], heights.at(i));
}

void TaskCard::addRewardLine(const Reward& reward, double y) {
    auto& line = add<Row>(6).named("reward").anchored(anchor::center).at(kRewardX, y);
    if (reward.isItem()) {
        line.append<GoodsIco>(app_, reward, GoodsStyle{.name = false, .amount = GoodsAmount::none}).scaled(kItemScale);
        line.append<Label>(fmt::format("×{}", reward.count), style::overlay.sized(22));
    } else {
        const double scale = reward.kind == RewardKind::collide ? kCrystalScale : kCurrencyScale;
        line.append<Sprite>(GoodsIco::iconOf(app_.db(), reward)).scaled(scale);
        line.append<Label>(std::to_string(reward.count), style::body.sized(22));
    }
    // Runs after both the picture and the count are in, so that the row is arranged with its full
    // contents.
    line.layOut();
}

void TaskCard::addDropBadges() {
    // A card that drops both shows the material's badge over the equipment's.
    if (!row_.dropEquipCode.empty()) add<Sprite>("data/task/dropEquip.png").named("dropEquip").at(kDropBadgeAt);
    if (!row_.dropGoodsCode.empty()) add<Sprite>("data/task/dropGoods.png").named("dropGoods").at(kDropBadgeAt);
}

void TaskCard::jump() {
    missionJump(app_, row_.systemScene, EntryFrom::missionCard);
}

}  // namespace ms
