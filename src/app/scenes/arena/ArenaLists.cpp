#include "app/scenes/arena/ArenaLists.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/common/Digits.h"
#include "app/common/DragList.h"
#include "app/common/HeadIcon.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/rules/Accounts.h"
#include "app/rules/ArenaRules.h"
#include "app/scenes/arena/OpponentCard.h"
#include "app/scenes/arena/UnparalleledIcon.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "app/scenes/shared/LevelDigits.h"
#include "app/scenes/shared/LineupSeats.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

/// A list's title picture stands so far above the middle.
constexpr double kTitleRise = 275;
/// A list follows the finger from so many rows.
constexpr std::size_t kDragFrom = 5;
/// From the first move anywhere on the popup, each step of the finger moves the rows, which stop at their ends. A
/// touch that begins and ends on a ranking row still opens its lineup, dragged or not.
constexpr ScrollRule kRowsRule{.dragThreshold = 0,
                               .start = ScrollRule::Start::eitherAxis,
                               .whileMoving = ScrollRule::Hold::hard,
                               .follow = ScrollRule::Follow::bySteps,
                               .onRelease = ScrollRule::Rest::clamp,
                               .takesTouch = false};
constexpr const char* kBoard = "data/common/generalbg3.png";
constexpr Size kRankingFrame{405, 560};
constexpr Size kRankingWindow{485, 530};
constexpr double kRankingPitch = 100;
constexpr Size kRankingRow{470, 92};
constexpr double kRankingHeadScale = 0.7;
constexpr int kMedals = 3;
/// Ranks from 4 in digit pictures, 25 apart.
constexpr const char* kRankDigits = "data/common/nine/%d.png";
constexpr Size kRankDigitCell{25, 42};
constexpr Size kLogFrame{620, 560};
constexpr Size kLogWindow{700, 500};
constexpr Size kLogRow{686, 125};
constexpr double kLogText = 186;
constexpr double kLogChangeX = 600;
constexpr Size kDetailFrame{420, 592};
constexpr double kHeadScale = 0.6;
constexpr double kOwnHeadScale = 0.65;
constexpr Vec2 kDetailHeadAt{-130, 200};
// The head sits in the seat at the plate's left end.
constexpr Vec2 kHeadPlateShift{128, 0};
constexpr Vec2 kDetailLevelOffset{-15, 3};
/// From the panel's middle: the main seat in the middle, the others at the corners around it.
constexpr LineupSeats::Places kDetailSeats{{{0, -25}, {-102, 45}, {105, 45}, {-102, -103}, {105, -103}}};

/// The log's stamp, named by its result as the server numbers it.
std::string stampName(int result) {
    switch (result) {
        case 1: return "won";
        case 2: return "lost";
        case 3: return "drawn";
        default: return "stamp";
    }
}

std::string inFolder(const std::string& file) {
    return "data/UnparalleledReadyScene/" + file;
}

/// One row of the ranking: the medal or the rank, the head, level, name and the power that the ladder holds. The
/// player's own row is lit.
class RankingRow final : public NodeOf<RankingRow> {
public:
    RankingRow(const ArenaPlayer& entry, const User& user) {
        setSize(kRankingRow);
        setAnchor(anchor::center);
        const bool own = entry.roleId == user.userID;
        if (own) add<Sprite>(inFolder("ownBg.png")).at(center()).atZ(-1).named("ownBg");
        // The first three rows' frames carry their medals.
        const bool medalled = entry.rank >= 1 && entry.rank <= kMedals;
        add<Sprite>(inFolder(medalled ? fmt::format("my{}.png", entry.rank) : "my4.png"))
            .at(center())
            .named(medalled ? "medalFrame" : "rowBg");
        const Vec2 rankAt{52, kRankingRow.height / 2};
        if (!medalled) {
            add<NumberLabel>(static_cast<std::uint64_t>(std::max(entry.rank, 0)), kRankDigits, kRankDigitCell)
                .anchored(anchor::center)
                .at(rankAt)
                .named("rowRank");
        }
        add<HeadIcon>(entry.roleId, entry.headPic).at(140, kRankingRow.height / 2).setScale(kRankingHeadScale);
        add<LevelDigits>(entry.lv).at(118, 14).atZ(1).named("rowLevel");
        add<Label>(entry.name, style::body.colored(Color::white())).anchored(anchor::left).at(200, 62).named("rowName");
        add<Label>(fmt::format("战斗力 {}", entry.power), style::hint)
            .anchored(anchor::left)
            .at(200, 28)
            .named("rowPower");
    }
};

/// One fight of the log; it takes no touches.
class LogRow final : public NodeOf<LogRow> {
public:
    explicit LogRow(const msg::FightRecord& record) {
        setSize(kLogRow);
        setAnchor(anchor::center);
        add<Sprite>(inFolder("combatBg.png")).at(center()).named("logBg");
        const ArenaPlayer& other = record.rankInfo;
        // Kind and result name their pictures by the server's values.
        add<Sprite>(inFolder(fmt::format("result{}.png", record.fightResult)))
            .at(40, kLogRow.height - 30)
            .atZ(1)
            .named(stampName(record.fightResult));
        add<HeadIcon>(other.roleId, other.headPic).at(118, kLogRow.height / 2 - 4).setScale(1);
        add<LevelDigits>(other.lv).at(94, 14).atZ(1).named("logLevel");
        add<Label>(other.name, style::body).anchored(anchor::left).at(kLogText, 92).named("logName");
        add<Label>(fmt::format("排名 {}    战斗力 {}", other.rank, other.power), style::hint)
            .anchored(anchor::left)
            .at(kLogText, 58);
        add<Sprite>(inFolder(fmt::format("dekaron{}.png", record.fightType)))
            .anchored(anchor::left)
            .at(kLogText, 26)
            .named("fightKind");
        add<Sprite>(inFolder("ownRanking.png")).at(kLogChangeX, 101);
        addRankChange(record.variedRank);
        add<Label>(PublicMethod::fightAgo(record.fightTime), style::hint).at(kLogChangeX, 24).named("ago");
    }

private:
    /// Risen or fallen by so many places, or kept: a mark, and the number without its sign.
    void addRankChange(int varied) {
        const char* mark = varied > 0 ? "up" : varied < 0 ? "down" : "unchanged";
        Row& change = add<Row>(6).anchored(anchor::center).at(kLogChangeX, 61).named("rankChange");
        change.append<Sprite>(inFolder(fmt::format("{}.png", mark))).named(mark);
        if (varied != 0) {
            const Color colour = varied > 0 ? style::jade : style::red;
            change.append<Label>(std::to_string(std::abs(varied)), style::caption.sized(26).colored(colour))
                .named("rankMoved");
        }
    }
};

}  // namespace

PvpRankingList::PvpRankingList(MyApp& app, const std::vector<ArenaPlayer>& ranking,
                               std::function<void(const ArenaPlayer&)> tapped) {
    setName("rankingList");
    addFrame(kRankingFrame, {.picture = kBoard, .closeButton = false});
    add<Sprite>(inFolder("pvpRanking.png")).at(0, kTitleRise).atZ(1).named("listTitle");
    addCornerBack(*this, [this] { close(); });
    auto& list = add<DragList>(kRankingWindow, Size{kRankingWindow.width, kRankingPitch})
                     .anchored(anchor::center)
                     .at(0, -20)
                     .named("rankingRows");
    list.setRule(kRowsRule);
    list.setScrollEnabled(ranking.size() >= kDragFrom);
    list.dragsFrom(*this);
    for (const ArenaPlayer& entry : ranking) {
        auto& row = list.append<RankingRow>(entry, app.user()).named("rankRow");
        const char* name = entry.roleId == app.user().userID ? "ownRankTap" : "rankTap";
        row.add<Control>(kRankingRow).named(name).onTap([tapped, entry] { tapped(entry); });
    }
}

CombatLogList::CombatLogList(MyApp& app, const std::vector<msg::FightRecord>& records) {
    (void)app;
    setName("combatLogList");
    addFrame(kLogFrame, {.picture = kBoard, .closeButton = false});
    add<Sprite>(inFolder("combat.png")).at(0, kTitleRise).atZ(1).named("listTitle");
    addCornerBack(*this, [this] { close(); });
    auto& list = add<DragList>(kLogWindow, Size{kLogWindow.width, kLogRow.height + 10})
                     .anchored(anchor::center)
                     .at(0, -20)
                     .named("logRows");
    list.setRule(kRowsRule);
    list.setScrollEnabled(records.size() >= kDragFrom);
    list.dragsFrom(*this);
    for (const msg::FightRecord& record : records) list.append<LogRow>(record).named("logRow");
}

PvpDetails::PvpDetails(MyApp& app, const ArenaPlayer& entry, const std::vector<TeamMember>& lineup) {
    setName("pvpDetails");
    addFrame(kDetailFrame, {.picture = kBoard, .closePicture = "data/common/close1.png"});
    const bool own = entry.roleId == app.user().userID;
    add<Sprite>("data/friend/presentericon.png").at(kDetailHeadAt + kHeadPlateShift);
    auto& head = own ? add<HeadIcon>(app.user()) : add<HeadIcon>(entry.roleId, entry.headPic);
    // The player's own head is his picture code, a shade larger, unless a social login gives it as an address.
    const bool ownCode = own && !PublicMethod::isSocialLogin(app.user());
    head.at(kDetailHeadAt).setScale(ownCode ? kOwnHeadScale : kHeadScale);
    // As the ladder's row draws it: on an empty node the size of a head, by the head.
    auto& level = add<Node>().named("detailLevel").at(kDetailHeadAt + kDetailLevelOffset).atZ(1);
    level.setSize(Sprite("data/icon/head/head.png").size());
    level.setAnchor(anchor::center);
    level.setScale(kHeadScale);
    UnparalleledIcon::lvshow(entry.lv, std::nullopt, level, 1);
    add<Label>(entry.name, style::body.outlined(style::ink, 1)).anchored(anchor::left).at(-70, 220);
    add<Label>(fmt::format("战斗力 {}", entry.power), style::caption.colored(style::gold))
        .anchored(anchor::left)
        .at(-70, 180)
        .named("detailPower");
    add<Sprite>("data/friend/lineupbase.png").at(0, -30);
    add<LineupSeats>(app, lineup, kDetailSeats);
}

}  // namespace ms
