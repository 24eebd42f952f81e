/*
 * Draws one leaderboard entry in two forms, a row for the list and a larger card. The row's
 * constructor lays out its sprites, digits and labels once from the entry and its place, and
 * nothing here updates them later, so changed data needs a new row. `showRankDetail` builds the
 * card from an entry in the same way and hands it to the app as a module. Both forms share the
 * medal count and the head and score scales.
 */
#include "app/scenes/endless/PlayRankIcon.h"

#include <array>

#include <fmt/format.h>

#include "app/common/Digits.h"
#include "app/common/HeadIcon.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/scenes/shared/LineupSeats.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

// Places 1 to 3 count as medalled; the card's row of medal counts runs to the same limit.
constexpr int kMedals = 3;
constexpr Color kOwnTitle{98, 255, 106};
constexpr double kOwnHeadScale = 0.7;
constexpr double kHeadScale = 0.55;
constexpr double kPlaceScale = 0.75;
constexpr double kScoreScale = 0.7;
constexpr Size kDetail{640, 440};
constexpr double kDetailTitleY = 185;
constexpr double kMedalPitch = 110;
constexpr double kMedalScale = 0.7;

std::string medalOf(int place) {
    return fmt::format("data/endless/medal{}.png", place);
}

/// The row's background: a medal's for the first three places (0 for none), in its own variant for the player's.
std::string rowOf(int medal, bool own) {
    // Place 2 gives `rankRow2.png`, or `rankRow2Own.png` for the player's row. With medal 0 the
    // number drops out, leaving `rankRow.png` or `rankRowOwn.png`.
    return fmt::format("data/endless/rankRow{}{}.png", medal ? std::to_string(medal) : "", own ? "Own" : "");
}

}  // namespace

PlayRankIcon::PlayRankIcon(MyApp& app, const EndlessEntry& entry, int place) : entry_(entry) {
    setSize(kSize);
    setAnchor(anchor::center);
    // The background and the name's colour go by place, while the head further down goes by the
    // entry's name matching the user's ID.
    const bool own = place == app.user().ranking;
    const bool medalled = place <= kMedals;
    add<Sprite>(rowOf(medalled ? place : 0, own)).anchored(anchor::center).at(center()).named("background");
    // Place 3 still has its numbered background and no digits; from place 4 on the background is
    // plain and the digits carry the place.
    if (!medalled) add<DigitStrip>(Digits::white).show(place).scaled(kPlaceScale).at(50, 46).named("place");
    const bool mine = entry.name == app.user().userID;
    auto& head = mine ? add<HeadIcon>(app.user()) : add<HeadIcon>(entry.name, entry.icon);
    head.at(140, 46).setScale(mine ? kOwnHeadScale : kHeadScale);
    add<Label>(entry.playerId, style::body.colored(own ? kOwnTitle : Color::white()))
        .anchored(anchor::left)
        .at(200, 62)
        .named("rankName");
    add<Label>(fmt::format("战斗力 {}", entry.power), style::hint).anchored(anchor::left).at(200, 26);
    add<DigitStrip>(Digits::gold).show(entry.weekRecord).scaled(kScoreScale).at(400, 46).named("weekRecord");
    add<Label>(fmt::format("突破第{}波", entry.waveNum), style::body.sized(20)).anchored(anchor::center).at(500, 46);
}

namespace {

/// The card of one place, on its own frame.
class RankDetail final : public NodeOf<RankDetail, Panel> {
public:
    RankDetail(MyApp& app, const EndlessEntry& entry) {
        setName("rankDetail");
        addFrame(kDetail, {});
        add<Label>(entry.playerId, style::body).anchored(anchor::center).at(0, kDetailTitleY).named("title");
        add<HeadIcon>(entry.name, entry.icon).at(-230, 120).setScale(kHeadScale);
        add<Label>(fmt::format("战斗力 {}    突破第{}波", entry.power, entry.waveNum), style::body)
            .anchored(anchor::left)
            .at(-180, 140);
        add<DigitStrip>(Digits::gold)
            .show(entry.weekRecord)
            .scaled(kScoreScale)
            .anchored(anchor::left)
            .at(-180, 102)
            .named("weekBest");
        // Ordered by place, so index 0 holds the first places won. The array deduces its type,
        // which requires all three counts to share one.
        const std::array medals{entry.first, entry.second, entry.third};
        for (int place = 1; place <= kMedals; ++place) {
            // The medals stand at x = -160, -50 and 60, each count starting 22 to the right of its
            // medal's centre.
            const Vec2 at{-160.0 + kMedalPitch * (place - 1), 62};
            add<Sprite>(medalOf(place)).anchored(anchor::center).at(at).scaled(kMedalScale);
            add<Label>(fmt::format("×{}", medals.at(place - 1)), style::body.sized(22))
                .anchored(anchor::left)
                .at(at + Vec2{22, 0})
                .named(fmt::format("medals{}", place));
        }
        add<LineupSeats>(app, entry.item);
    }
};

}  // namespace

void showRankDetail(MyApp& app, const EndlessEntry& entry) {
    playSound("common", "popup");
    app.showModule(std::make_unique<RankDetail>(app, entry), {.alpha = 204, .pop = false});
}

}  // namespace ms
