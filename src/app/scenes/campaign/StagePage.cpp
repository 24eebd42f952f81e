/*
 * Builds one stage's briefing page in a single pass from the stage's table row and the player's
 * data. The constructor runs the sections in turn, and they hang their nodes on holders placed
 * from the page's centre. Nothing here redraws a section later, so the page shows the stars, power
 * and chests as they stood when it was made. Taps lead out to an item's detail, the lineup or the
 * roster.
 */
#include "app/scenes/campaign/StagePage.h"

#include <cmath>

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Helper.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/GunRows.h"
#include "app/db/StageRows.h"
#include "app/rules/Loadouts.h"
#include "app/rules/StarConditions.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/shared/GoodsDetail.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

/// Between the energy cost and the gold reward on their line.
constexpr double kRewardGap = 20;

constexpr double kStarPitch = 210;
constexpr Vec2 kFirstStar{-270, 172};
// Offsets here count from the page's centre. The page is 900 wide, so its left edge is at -450 and
// this column starts 30 inside it.
constexpr double kLeftColumn = -420;
constexpr double kRightColumn = 120;
constexpr double kDropsY = -50;
constexpr double kDropPitch = 96;
constexpr double kDropScale = 0.7;
constexpr double kGeneralsY = -190;
constexpr double kGeneralPitch = 100;
constexpr double kGeneralScale = 0.72;
constexpr const char* kStillTopFrame = "data/common/frame5_4.png";
constexpr double kChestAmountX = 110;
// The page stands bare on the blurred background, so its texts wear an outline.
const TextStyle kInk = style::overlay;
const TextStyle kSmallInk = style::overlay.sized(20);

// Normal and elite results live in separate maps, so one stage id can have different stars in the
// two difficulties.
const std::map<int, StageRecord>& recordsOf(const User& user, Difficulty difficulty) {
    return difficulty == Difficulty::elite ? user.eliteTask : user.task;
}

}  // namespace

StagePage::StagePage(MyApp& app, const db::Stage& stage, Difficulty difficulty)
    : app_(app), stage_(stage), difficulty_(difficulty) {
    setAnchor(anchor::center);
    // Set before the sections are added, because they place their holders by center().
    setSize(kSize);
    addStars();
    addFacts();
    addTimedChest();
    addDrops();
    addGenerals();
}

void StagePage::addStars() {
    auto& holder = add<Node>().at(center());
    const auto& records = recordsOf(app_.user(), difficulty_);
    const auto record = records.find(stage_.id);
    const int groups = PublicMethod::getMonsterNum(app_.db(), stage_);
    for (int i = 0; i < 3; ++i) {
        // The three slots stand at x -270, -60 and 150.
        const Vec2 at = kFirstStar + Vec2{kStarPitch * i, 0};
        // A stage without a record has won nothing. The test for a missing record comes first, so
        // that record->second is not reached through end().
        const bool won = record != records.end() && record->second.star.at(i);
        // An unwon slot stays empty.
        if (won)
            holder.add<Sprite>("data/kit/star_on.png")
                .anchored(anchor::center)
                .at(at)
                .named(fmt::format("star{}", i + 1));
        // The condition is written under a won and an unwon slot alike, so the player can see what
        // is still to be earned.
        const StarText text = PublicMethod::getStarConditions(app_.db(), stage_.stars.at(i), groups);
        holder.add<Label>(text.text, kSmallInk.wrapped(200)).anchored(anchor::top).at(at - Vec2{0, 30});
    }
}

void StagePage::addFacts() {
    auto& holder = add<Node>().at(center());
    auto& name = holder.add<Label>(stage_.name, style::heading.sized(36)).anchored(anchor::left).at(kLeftColumn, 225);
    name.named("stageName");
    if (difficulty_ == Difficulty::elite) {
        // The tag follows the measured width of the name: a name 200 wide puts it at -420 + 200 +
        // 16 = -204.
        holder.add<Sprite>("data/select/eliteTag.png")
            .anchored(anchor::left)
            .at(kLeftColumn + name.width() + 16, 225)
            .named("eliteTag");
    }
    holder.add<Label>(stage_.desc, kSmallInk.wrapped(500)).anchored(anchor::topLeft).at(kLeftColumn, 84);

    // The lineup's power is rounded up to a whole number before it is compared, so the colour
    // agrees with the figures on screen. A power of 1199.2 reads 1200 and meets a recommended
    // 1200; only a lower figure turns red.
    const int power = static_cast<int>(
        std::ceil(PublicMethod::combatPower(app_.db(), PublicMethod::makeLoadout(app_.user(), app_.user().teams))));
    const int recommended = static_cast<int>(stage_.fightingCap);
    auto& line = holder.add<Row>(6).anchored(anchor::left).at(kRightColumn, 50);
    line.append<Label>(fmt::format("{}/", recommended), kInk);
    line.append<Label>(std::to_string(power), power < recommended ? kInk.colored(style::red) : kInk).named("power");
    auto& rewards = holder.add<Row>(10).anchored(anchor::left).at(kRightColumn, 10);
    rewards.append<Label>(std::to_string(stage_.consume), kInk).named("consume");
    // An empty node serves as the space between the cost and the gold.
    rewards.append<Node>().sized(kRewardGap, 1);
    rewards.add<Sprite>(PriceTag::kGold).fitted(32, 32);
    rewards.append<Label>(std::to_string(stage_.gold), kInk).named("gold");
    // Children put in with add, like the icon above, need this call to take their place in the
    // row. The power line uses append alone and does without it.
    rewards.layOut();
}

void StagePage::addTimedChest() {
    auto& holder = add<Node>().at(center() + Vec2{kRightColumn, -32});
    // Mends the flags, so that every timed chest has one.
    app_.record().mendTimedChests(difficulty_, stage_.id, stage_.limitDrop.size());
    // Looked up only after the flags are mended, since the loop below indexes passTimeBox by chest
    // number with no check of its length.
    const StageRecord* record = nullptr;
    const auto& records = recordsOf(app_.user(), difficulty_);
    if (const auto found = records.find(stage_.id); found != records.end()) record = &found->second;
    // Without a record the chests count as unclaimed; with one, a flag of 1 marks a claimed chest.
    // With flags 1 and 0 the second chest is left, so the amount is shown. An empty limitDrop
    // leaves this false, and the early return below then keeps front() from being called on an
    // empty list.
    bool anyLeft = false;
    for (std::size_t i = 0; i < stage_.limitDrop.size(); ++i) {
        if (!record || record->passTimeBox[i] != 1) anyLeft = true;
    }
    if (!anyLeft) {
        holder.add<Sprite>("data/select/received.png")
            .anchored(anchor::left)
            .at(kChestAmountX, 0)
            .named("chestClaimed");
        return;
    }
    auto& row = holder.add<Row>(6).anchored(anchor::left).at(kChestAmountX, 0);
    row.add<Sprite>(PriceTag::kDiamond).fitted(32, 32);
    row.append<Label>(std::to_string(stage_.limitDrop.front().diamonds), kInk).named("chestDiamonds");
    row.layOut();
}

void StagePage::addDrops() {
    auto& holder = add<Node>().at(center() + Vec2{kLeftColumn, kDropsY});
    for (std::size_t i = 0; i < stage_.willFall.size(); ++i) {
        const db::Item* item = app_.db().findItem(stage_.willFall[i]);
        // A skipped item keeps its slot, because the position comes from i. If the second of three
        // is unknown, the others stand at 45 and 237 with a gap at 141.
        if (!item) continue;
        // The count of 0 is only a filler, as the icon shows no amount. The lambda below keeps its
        // own copy of the reward, and a tap does nothing when there is none.
        const std::optional<Reward> reward = app_.db().rewardOf(stage_.willFall[i], 0);
        holder.add<GoodsIco>(app_, *item, GoodsStyle{.name = false, .amount = GoodsAmount::none})
            .onTap([this, reward] {
                if (reward) showDropDetail(*reward);
            })
            .scaled(kDropScale)
            .at(45 + kDropPitch * i, 0)
            .named("drop");
    }
}

void StagePage::showDropDetail(const Reward& item) {
    showGoodsDetail(app_, item);
}

// If the first row of the type has no art the result is null; later rows of that type are not
// tried. The pointer reaches into the database's own table, so it is valid only while that table
// stays in place.
const db::Gun* StagePage::recommended(const Database& database, int type) {
    const auto row = std::ranges::find(database.guns, type, &db::Gun::type);
    return row != database.guns.end() && database.gunsRes.find(row->resCode) ? &*row : nullptr;
}

void StagePage::addGenerals() {
    // Must exist before the loop runs, since addGeneral finds it by this name and dereferences the
    // result unchecked.
    add<Node>().at(center() + Vec2{kLeftColumn, kGeneralsY}).named("generals");
    for (std::size_t k = 0; k < stage_.fitGuns.size(); ++k) addGeneral(stage_.fitGuns[k], {45 + kGeneralPitch * k, 0});
}

void StagePage::addGeneral(int type, Vec2 at) {
    const db::Gun* row = recommended(app_.db(), type);
    if (!row) return;
    Node& holder = *find("generals");
    // Ownership is looked up by type and force type, not by the row's code. The owned general's
    // grade then picks the frame, while the portrait still comes from the recommended row.
    const Hero* owned = PublicMethod::IsHasHero(app_.user(), app_.db(), row->type, row->forceType);
    const std::string frame =
        owned ? gradeFramePath(app_.db(), row->code, owned->gradeIndex) : "data/common/hero_icon.png";
    // The top class's frame is an animation, which a button cannot wear: it stands over the still gold frame.
    const bool animated = !frame.ends_with(".png");
    auto& button = holder.add<Button>(animated ? kStillTopFrame : frame).named("fit");
    button.at(at).scaled(kGeneralScale);
    if (animated) button.adopt(Helper::createRes(frame)).anchored(anchor::center).at(button.center());
    button.add<Sprite>(smallPortraitPath(app_.db(), row->code)).anchored(anchor::center).at(button.center());
    // An owned general leads to the lineup and returns here, so the caption and the tap for an
    // unrecruited one below are not added to the same button.
    if (owned) {
        button.onTap([this] { app_.enterScene("TeamScene"); });
        if (PublicMethod::getHeroStar(app_.user(), app_.db(), *row)) {
            button.add<Label>("出战", style::overlay.sized(20).colored(style::jade))
                .anchored(anchor::center)
                .at(button.center() + Vec2{0, -50});
        }
        return;
    }
    button.add<Label>("未招募", style::overlay.sized(20)).anchored(anchor::center).at(button.center() + Vec2{0, -50});
    // The roster opens as it always does, whichever general led there.
    button.onTap([this] { app_.enterScene("EnlistScene"); });
}

}  // namespace ms
