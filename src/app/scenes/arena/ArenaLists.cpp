#include "app/scenes/arena/ArenaLists.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/common/DragList.h"
#include "app/common/HeadIcon.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/rules/ArenaRules.h"
#include "app/scenes/arena/OpponentCard.h"
#include "app/scenes/arena/UnparalleledIcon.h"
#include "app/scenes/shared/LineupSeats.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr Size kRankingFrame{540, 620};
constexpr Size kRankingWindow{480, 500};
constexpr double kRankingPitch = 100;
constexpr Size kLogFrame{760, 620};
constexpr Size kLogWindow{700, 500};
constexpr Size kLogRow{686, 125};
constexpr Size kDetailFrame{620, 480};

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

/// One fight of the log; it takes no touches.
class LogRow final : public NodeOf<LogRow> {
public:
    explicit LogRow(const msg::FightRecord& record) {
        setSize(kLogRow);
        setAnchor(anchor::center);
        add<Board>(PanelStyle::rowDark, kLogRow.width, kLogRow.height).anchored(anchor::center).at(center());
        const ArenaPlayer& other = record.rankInfo;
        const Stamp stamp = stampOf(record.fightResult);
        add<Sprite>(stamp.picture).at(40, kLogRow.height - 30).named(stamp.name);
        add<HeadIcon>(other.roleId, other.headPic).at(110, kLogRow.height / 2).setScale(0.7);
        add<Label>(fmt::format("Lv.{}", other.lv), style::caption.sized(18)).at(136, 22);
        add<Label>(other.name, style::body).anchored(anchor::left).at(170, 92).named("logName");
        add<Label>(fmt::format("排名 {}    战斗力 {}", other.rank, other.power), style::hint)
            .anchored(anchor::left)
            .at(170, 58);
        add<Label>(record.fightType == 1 ? "我发起的挑战" : "对方发起的挑战", style::hint.sized(18))
            .anchored(anchor::left)
            .at(170, 26);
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
    for (const ArenaPlayer& entry : ranking) {
        auto& row = list.append<UnparalleledIcon>(entry, app.user()).named("rankRow");
        row.add<Control>(UnparalleledIcon::kSize).named("rankTap").onTap([tapped, entry] { tapped(entry); });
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
    for (const msg::FightRecord& record : records) list.append<LogRow>(record).named("logRow");
    if (records.empty()) add<Label>("还没有战斗记录", style::hint.sized(26)).at(0, 0).named("noRecords");
}

PvpDetails::PvpDetails(MyApp& app, const ArenaPlayer& entry, const std::vector<TeamMember>& lineup) {
    setName("pvpDetails");
    addFrame(entry.name, kDetailFrame);
    const bool own = entry.roleId == app.user().userID;
    auto& head = own ? add<HeadIcon>(app.user()) : add<HeadIcon>(entry.roleId, entry.headPic);
    head.at(-210, 140).setScale(0.7);
    add<Label>(fmt::format("Lv.{}   {}", entry.lv, rankCaption(entry.rank)), style::body)
        .anchored(anchor::left)
        .at(-150, 160);
    add<Label>(fmt::format("战斗力 {}", own ? app.user().power : entry.power), style::caption.colored(style::gold))
        .anchored(anchor::left)
        .at(-150, 120)
        .named("detailPower");
    add<LineupSeats>(app, lineup).at(0, 20);
}

}  // namespace ms
