/*
 * Builds the popup for the guard of the current stage in one pass of its constructor: board,
 * caption, portrait, power, lineup and fight button. The record is read only then and not kept, so
 * a later change to it does not show in an open popup. The fight itself is left to the caller's
 * onFight.
 */
#include "app/scenes/expedition/GuardPopup.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/scenes/shared/LevelDigits.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kPanel{750, 500};
constexpr Vec2 kPortraitAt{-250, 130};
constexpr Vec2 kCaptionAt{-180, 160};
constexpr Vec2 kPowerAt{-180, 120};
/// Every guard reads as level 10, whatever his lineup.
constexpr int kGuardLevel = 10;
constexpr double kPitch = 105;
constexpr double kRowY = 140;
constexpr double kFirstX = 480;
constexpr double kEvenShift = 84;
constexpr double kMemberScale = 0.8;
/// The level always on its badge.
const HeroIconLook kMemberLook{.starPitch = 22, .maxLevelMark = false};
constexpr Vec2 kFightAt{250, -200};

/// Entry k (from 1) of n, from the panel's lower left: the first stands rightmost.
Vec2 memberPlace(int k, int n) {
    const double x = kFirstX + (n / 2 - k) * kPitch + (n % 2 == 0 ? kEvenShift : 0);
    return {x - kPanel.width / 2, kRowY - kPanel.height / 2};
}

}  // namespace

GuardPopup::GuardPopup(MyApp& app, const std::string& stageName, const ExpeditionState& record,
                       std::function<void()> onFight) {
    setName("guardPopup");
    std::string title = stageName;
    // Stage names may hold line breaks, which would split the caption here.
    std::erase(title, '\n');
    // Taps on the board stop at it and do not reach what lies beneath the popup.
    add<NineSlice>("data/expedition/teamBg.png", kPanel).swallowTouches();
    addCornerBack(*this, [this] { close(); });
    add<Label>(title + "守将", style::caption.sized(24)).anchored(anchor::left).at(kCaptionAt).named("guardOf");
    // An unknown general or a missing picture only leaves out the portrait; the rest of the popup,
    // with its fight button, is still built.
    if (const db::Gun* face = app.db().guns.findById(record.guardsRoleId)) {
        const std::string portrait = smallPortraitPath(app.db(), face->code);
        if (!portrait.empty()) add<Sprite>(portrait).anchored(anchor::center).at(kPortraitAt);
    }
    add<Label>(fmt::format("战斗力 {}", record.power), style::caption.sized(24).colored(style::gold))
        .anchored(anchor::left)
        .at(kPowerAt)
        .named("guardPower");
    // Raised by one so that the digits lie over the portrait, whose corner they share.
    add<LevelDigits>(kGuardLevel).at(kPortraitAt + Vec2{-20, -44}).atZ(1).named("guardLevel");
    // The whole lineup counts, including generals skipped below, so the others keep their places
    // when one is missing.
    const int count = static_cast<int>(record.playerData.size());
    for (int k = 1; k <= count; ++k) {
        const TeamMember& member = record.playerData[static_cast<std::size_t>(k - 1)];
        // A general that the tables lack leaves his place empty.
        const db::Gun* row = app.db().guns.findById(member.heroId);
        if (!row) continue;
        // The lineup names a general by the id of his table row, while the icon wants that row's
        // code.
        const Hero hero{.id = row->code, .lv = member.lv, .star = member.star, .gradeIndex = member.gradeIndex};
        add<HeroIcon>(app.db(), hero, HeroIcon::Style::team, kMemberLook)
            .at(memberPlace(k, count))
            .scaled(kMemberScale)
            .named("guardMember");
    }
    auto& fight = add<Button>("data/ready/play.png").named("fight").at(kFightAt);
    // The button owns the callback from here on. It must hold a function, since calling an empty
    // std::function throws.
    fight.onTap([onFight = std::move(onFight)] { onFight(); });
}

}  // namespace ms
