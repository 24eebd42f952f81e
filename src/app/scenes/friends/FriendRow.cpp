#include "app/scenes/friends/FriendRow.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/HeadIcon.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/StageRows.h"
#include "app/user/User.h"
#include "engine/base/Text.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr std::size_t kNameCharacters = 6;
constexpr int kMedalRanks = 3;
constexpr double kHeadScale = 0.6;
constexpr Vec2 kControlAt{448, 54};
constexpr Size kSmallButton{120, 52};

Color rankColor(int rank) {
    constexpr Color kMedals[] = {style::gold, Color{214, 222, 236}, Color{224, 150, 96}};
    return rank <= kMedalRanks ? kMedals[rank - 1] : style::cream;
}

}  // namespace

std::string stageText(const FriendRecord& record, const Database& database) {
    if (!record.chapterName.empty()) return "已通过  " + record.chapterName;
    if (const db::Stage* stage = database.taskInfo.findById(record.chapterID)) return "已通过  " + stage->name;
    return "未通关  ";
}

FriendRow::FriendRow(MyApp& app, const FriendRecord& record, int rank, Mode mode, bool marked, Actions actions) {
    setSize(kSize);
    setAnchor(anchor::center);
    add<Board>(PanelStyle::rowDark, kSize.width, kSize.height).anchored(anchor::center).at(center());
    if (actions.detail)
        add<Control>(kSize).named("friendDetailTap").anchored(anchor::center).at(center()).onTap(actions.detail);
    if (mode != Mode::stranger) {
        add<Label>(std::to_string(rank), style::caption.sized(30).colored(rankColor(rank)))
            .anchored(anchor::center)
            .at(34, 54);
    }
    add<HeadIcon>(record.friendID, record.headicon).at(104, 54).setScale(kHeadScale);
    add<Label>(fmt::format("Lv.{}", record.lv), style::overlay.sized(18)).anchored(anchor::center).at(104, 16);
    add<Label>(firstCharacters(record.friendName, kNameCharacters), style::body.sized(26))
        .anchored(anchor::left)
        .at(160, 72)
        .named("friendName");
    add<Label>(stageText(record, app.db()), style::hint).anchored(anchor::left).at(160, 32);

    switch (mode) {
        case Mode::friends: addGiveState(app, record, actions); break;
        case Mode::remove: {
            auto& box = add<Button>(marked ? "data/kit/check_on.png" : "data/kit/check_off.png").at(kControlAt);
            box.named(marked ? "ticked" : "tick").onTap(actions.tick);
            break;
        }
        case Mode::stranger:
            if (marked) {
                add<Label>("已添加 ", style::body.colored(style::jade)).anchored(anchor::center).at(kControlAt);
            } else {
                add<Button>(ButtonStyle::primary, "添加", kSmallButton)
                    .named("addFriend")
                    .at(kControlAt)
                    .onTap(actions.add);
            }
            break;
    }
}

void FriendRow::addGiveState(MyApp& app, const FriendRecord& record, const Actions& actions) {
    if (record.isGetEnergy == 1) {
        add<Label>("已赠送", style::body.colored(style::grey)).anchored(anchor::center).at(kControlAt);
    } else if (app.user().surPlusNum > 0) {
        add<Button>(ButtonStyle::gold, "赠送", kSmallButton).named("give").at(kControlAt).onTap(actions.give);
    }
}

}  // namespace ms
