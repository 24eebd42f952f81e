#include "app/scenes/arena/ArenaLists.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/common/DragList.h"
#include "app/common/HeadIcon.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/rules/ArenaRules.h"
#include "app/scenes/arena/OpponentCard.h"
#include "app/scenes/shared/LineupSeats.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr Size kRankingFrame{560, 660};
constexpr Size kRankingWindow{485, 530};
constexpr double kRankingPitch = 100;
constexpr Size kRankingRow{470, 92};
constexpr double kRankingHeadScale = 0.7;
constexpr int kMedals = 3;
constexpr Size kLogFrame{760, 620};
constexpr Size kLogWindow{700, 500};
constexpr Size kLogRow{686, 125};
constexpr double kLogText = 186;
constexpr Size kDetailFrame{420, 592};
/// From the panel's middle: the main seat in the middle, the others at the corners around it.
constexpr LineupSeats::Places kDetailSeats{{{0, -25}, {-102, 45}, {105, 45}, {-102, -103}, {105, -103}}};

enum class LogResult { won = 1, lost = 2, drawn = 3 };

/// A fight's stamp, named by its result.
struct Stamp {
    const char* picture;
    const char* name;
};

Stamp stampOf(int result) {
    switch (static_cast<LogResult>(result)) {
        case LogResult::won: return {"data/arena/won.png", "won"};
        case LogResult::drawn: return {"data/arena/drawn.png", "drawn"};
        case LogResult::lost: break;
    }
    return {"data/arena/lost.png", "lost"};
}

std::string rankChange(int varied) {
    if (varied > 0) return fmt::format("排名上升{}", varied);
    if (varied < 0) return fmt::format("排名下降{}", std::abs(varied));
    return "排名不变";
}

/// One row of the ranking: the medal or the rank, the head, level, name and the power that the ladder holds. The
/// player's own row is lit.
class RankingRow final : public NodeOf<RankingRow> {
public:
    RankingRow(const ArenaPlayer& entry, const User& user) {
        setSize(kRankingRow);
        setAnchor(anchor::center);
        const bool own = entry.roleId == user.userID;
        add<Board>(own ? PanelStyle::rowLit : PanelStyle::rowDark, kRankingRow.width, kRankingRow.height)
            .anchored(anchor::center)
            .at(center())
            .named(own ? "ownBg" : "rowBg");
        const bool medal = entry.rank >= 1 && entry.rank <= kMedals;
        add<Label>(medal ? rankCaption(entry.rank) : std::to_string(entry.rank),
                   style::caption.sized(medal ? 26 : 32).colored(medal ? style::gold : style::cream))
            .at(52, kRankingRow.height / 2)
            .named("rowRank");
        add<HeadIcon>(entry.roleId, entry.headPic).at(140, kRankingRow.height / 2).setScale(kRankingHeadScale);
        add<Label>(fmt::format("Lv.{}", entry.lv), style::caption.sized(18)).at(164, 16);
        // The lit row is light, so its words are dark.
        add<Label>(entry.name, own ? style::onPaper.colored(style::darkJade) : style::body.colored(Color::white()))
            .anchored(anchor::left)
            .at(200, 62)
            .named("rowName");
        add<Label>(fmt::format("战斗力 {}", entry.power), own ? style::onPaper.sized(20) : style::hint)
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
        add<Board>(PanelStyle::rowDark, kLogRow.width, kLogRow.height).anchored(anchor::center).at(center());
        const ArenaPlayer& other = record.rankInfo;
        const Stamp stamp = stampOf(record.fightResult);
        add<Sprite>(stamp.picture).at(40, kLogRow.height - 30).atZ(1).named(stamp.name);
        add<HeadIcon>(other.roleId, other.headPic).at(118, kLogRow.height / 2 - 4).setScale(1);
        add<Label>(fmt::format("Lv.{}", other.lv), style::caption.sized(18)).at(146, 18).atZ(1);
        add<Label>(other.name, style::body).anchored(anchor::left).at(kLogText, 92).named("logName");
        add<Label>(fmt::format("排名 {}    战斗力 {}", other.rank, other.power), style::hint)
            .anchored(anchor::left)
            .at(kLogText, 58);
        add<Label>(record.fightType == 1 ? "我发起的挑战" : "对方发起的挑战", style::hint.sized(18))
            .anchored(anchor::left)
            .at(kLogText, 26);
        const Color change = record.variedRank > 0 ? style::jade : record.variedRank < 0 ? style::red : style::grey;
        add<Label>(rankChange(record.variedRank), style::caption.sized(24).colored(change))
            .anchored(anchor::right)
            .at(kLogRow.width - 24, 80)
            .named("rankChange");
        add<Label>(PublicMethod::fightAgo(record.fightTime), style::hint)
            .anchored(anchor::right)
            .at(kLogRow.width - 24, 40)
            .named("ago");
    }
};

}  // namespace

PvpRankingList::PvpRankingList(MyApp& app, const std::vector<ArenaPlayer>& ranking,
                               std::function<void(const ArenaPlayer&)> tapped) {
    setName("rankingList");
    addFrame("竞技排行", kRankingFrame);
    auto& list = add<DragList>(kRankingWindow, Size{kRankingWindow.width, kRankingPitch})
                     .anchored(anchor::center)
                     .at(0, -20)
                     .named("rankingRows");
    // The rows follow the finger and stop at their ends.
    list.setHardEnds(true);
    for (const ArenaPlayer& entry : ranking) {
        auto& row = list.append<RankingRow>(entry, app.user()).named("rankRow");
        const char* name = entry.roleId == app.user().userID ? "ownRankTap" : "rankTap";
        row.add<Control>(kRankingRow).named(name).onTap([tapped, entry] { tapped(entry); });
    }
}

CombatLogList::CombatLogList(MyApp& app, const std::vector<msg::FightRecord>& records) {
    (void)app;
    setName("combatLogList");
    addFrame("战报", kLogFrame);
    auto& list = add<DragList>(kLogWindow, Size{kLogWindow.width, kLogRow.height + 10})
                     .anchored(anchor::center)
                     .at(0, -20)
                     .named("logRows");
    list.setHardEnds(true);
    for (const msg::FightRecord& record : records) list.append<LogRow>(record).named("logRow");
    if (records.empty()) add<Label>("还没有战斗记录", style::hint.sized(26)).at(0, 0).named("noRecords");
}

PvpDetails::PvpDetails(MyApp& app, const ArenaPlayer& entry, const std::vector<TeamMember>& lineup) {
    setName("pvpDetails");
    addFrame(entry.name, kDetailFrame);
    const bool own = entry.roleId == app.user().userID;
    auto& head = own ? add<HeadIcon>(app.user()) : add<HeadIcon>(entry.roleId, entry.headPic);
    head.at(-130, 200).setScale(own ? 0.65 : 0.6);
    add<Label>(fmt::format("Lv.{}", entry.lv), style::caption.sized(18)).at(-106, 166);
    add<Label>(entry.name, style::body.outlined(style::ink, 1)).anchored(anchor::left).at(-70, 220);
    add<Label>(fmt::format("战斗力 {}", entry.power), style::caption.colored(style::gold))
        .anchored(anchor::left)
        .at(-70, 180)
        .named("detailPower");
    add<Board>(PanelStyle::insetDark, 380, 330).anchored(anchor::center).at(0, -30);
    add<LineupSeats>(app, lineup, kDetailSeats);
}

}  // namespace ms
