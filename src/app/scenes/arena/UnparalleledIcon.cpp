#include "app/scenes/arena/UnparalleledIcon.h"

#include <fmt/format.h>

#include "app/common/HeadIcon.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/scenes/arena/OpponentCard.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

constexpr int kMedals = 3;
constexpr double kHeadScale = 0.6;
constexpr double kOwnHeadScale = 0.65;

std::string rankText(int rank, UnparalleledIcon::Kind kind) {
    if (rank >= 1 && rank <= kMedals) return rankCaption(rank);
    if (kind == UnparalleledIcon::Kind::own && rank > UnparalleledIcon::kLastListed) return "未上榜";
    return std::to_string(rank);
}

}  // namespace

UnparalleledIcon::UnparalleledIcon(const ArenaPlayer& entry, int rank, Kind kind, const User& user) {
    setSize(kSize);
    setAnchor(anchor::center);
    const bool own = kind == Kind::own;
    add<Board>(own ? PanelStyle::rowLit : PanelStyle::rowDark, kSize.width, kSize.height)
        .anchored(anchor::center)
        .at(center());
    const bool medal = rank >= 1 && rank <= kMedals;
    const bool unlisted = own && rank > kLastListed;
    add<Label>(rankText(rank, kind),
               style::caption.sized(medal || unlisted ? 24 : 32).colored(medal ? style::gold : style::cream))
        .at(52, kSize.height / 2)
        .named(unlisted ? "notOnTheList" : "rowRank");
    auto& head = entry.roleId == user.userID ? add<HeadIcon>(user) : add<HeadIcon>(entry.roleId, entry.headPic);
    head.at(140, kSize.height / 2).setScale(own ? kOwnHeadScale : kHeadScale);
    add<Label>(fmt::format("Lv.{}", entry.lv), style::caption.sized(18)).at(164, 18);
    // The lit row is light, so its words are dark.
    add<Label>(entry.name, own ? style::onPaper.colored(style::darkJade) : style::body.colored(Color::white()))
        .anchored(anchor::left)
        .at(196, 62)
        .named("rowName");
    add<Label>(fmt::format("战斗力 {}", own ? user.power : entry.power), own ? style::onPaper.sized(20) : style::hint)
        .anchored(anchor::left)
        .at(196, 28)
        .named("rowPower");
}

}  // namespace ms
