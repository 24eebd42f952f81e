/*
 * Builds one row of a player list and picks the control at its right end by the mode: a give
 * button or its mark, a tick box, or an add button or its mark. The row holds no state and sends
 * nothing; taps run the caller's callbacks, and a change shows only when the caller builds the row
 * again. The free functions at namespace level share the level digits, the stage text and the
 * friend type with other screens.
 */
#include "app/scenes/friends/FriendRow.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/HeadIcon.h"
#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/StageRows.h"
#include "app/rules/Accounts.h"
#include "app/user/User.h"
#include "engine/base/Text.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr std::size_t kNameCharacters = 6;
constexpr int kMedalRanks = 3;
constexpr double kHeadScale = 0.75;
constexpr Vec2 kControlAt{448, 54};

constexpr Vec2 kHeadAt{104, 54};
constexpr double kLevelY = 16;
constexpr double kLevelScale = 0.6;
/// The rank's digits end here, left of the head.
constexpr double kRankRight = 58;
constexpr int kNameSize = 28;

// The rank must lie from 1 to 3, as it indexes the array without a check: rank 1 takes entry 0 and
// rank 3 the last. addFrame calls this only after its own medal test.
Color medalColor(int rank) {
    constexpr Color kMedals[] = {style::gold, Color{214, 222, 236}, Color{224, 150, 96}};
    return kMedals[rank - 1];
}

}  // namespace

int friendType(const std::string& friendID) {
    constexpr int kPlatformFriend = 1;
    constexpr int kGameFriend = 2;
    return PublicMethod::friendsType(friendID) ? kPlatformFriend : kGameFriend;
}

// The record's own name comes first, then the name found by its chapterID. With no name and an id
// that the table does not hold, the text says that nothing has been passed.
std::string stageText(const FriendRecord& record, const Database& database) {
    if (!record.chapterName.empty()) return "已通过  " + record.chapterName;
    if (const db::Stage* stage = database.taskInfo.findById(record.chapterID)) return "已通过  " + stage->name;
    return "未通关  ";
}

FriendRow::FriendRow(MyApp& app, const FriendRecord& record, int rank, Mode mode, bool marked, Actions actions) {
    setSize(kSize);
    setAnchor(anchor::center);
    addFrame(rank, mode);
    // An empty callback tests false, so a caller that gives no detail gets a row without this tap
    // area.
    if (actions.detail)
        add<Control>(kSize).named("friendDetailTap").anchored(anchor::center).at(center()).onTap(actions.detail);
    add<HeadIcon>(record.friendID, record.headicon).at(kHeadAt).setScale(kHeadScale);
    addLevel(record.lv);
    add<Label>(firstCharacters(record.friendName, kNameCharacters), style::body.sized(kNameSize))
        .anchored(anchor::left)
        .at(160, 72)
        .named("friendName");
    add<Label>(stageText(record, app.db()), style::hint).anchored(anchor::left).at(160, 32);

    // The meaning of `marked` depends on the mode: ticked for remove, already added for stranger,
    // unused for the other two.
    switch (mode) {
        case Mode::friends:
        case Mode::found: addGiveState(app, record, actions); break;
        case Mode::remove: {
            auto& box = add<Button>(marked ? "data/kit/check_on.png" : "data/kit/check_off.png").at(kControlAt);
            box.named(marked ? "ticked" : "tick").onTap(actions.tick);
            break;
        }
        case Mode::stranger:
            if (marked) {
                add<Label>("已添加 ", style::body.colored(style::jade)).anchored(anchor::center).at(kControlAt);
            } else {
                add<Button>("data/friend/add.png", "data/friend/add_down.png")
                    .named("addFriend")
                    .at(kControlAt)
                    .onTap(actions.add);
            }
            break;
    }
}

/// In a list of friends the first three have frames of their own and the others show their place in digits.
void FriendRow::addFrame(int rank, Mode mode) {
    // Strangers and found friends get the plain frame whatever rank is passed. In a ranked list,
    // rank 2 tints the frame and shows no digits, while rank 4 keeps the plain frame and prints a
    // 4.
    const bool ranked = mode == Mode::friends || mode == Mode::remove;
    const bool medal = ranked && rank >= 1 && rank <= kMedalRanks;
    auto& frame = add<Board>(PanelStyle::rowDark, kSize.width, kSize.height);
    frame.anchored(anchor::center).at(center()).named(medal ? "medalFrame" : "frame");
    if (medal) frame.setColor(medalColor(rank));
    if (ranked && !medal) {
        add<NumberLabel>(static_cast<std::uint64_t>(std::max(rank, 0)), "data/endless/ranking_%d.png")
            .named("rank")
            .anchored(anchor::right)
            .at(kRankRight, 54);
    }
}

void FriendRow::addLevel(int level) {
    addLevelDigits(*this, level, {kHeadAt.x, kLevelY});
}

// A negative level is raised to 0 before the cast to an unsigned type, which would otherwise turn
// -1 into a huge number.
void addLevelDigits(Node& parent, int level, Vec2 at) {
    auto& line = parent.add<Row>(2).named("level").anchored(anchor::center).at(at);
    line.append<Sprite>("data/motherUpgrade/lv.png");
    line.append<NumberLabel>(static_cast<std::uint64_t>(std::max(level, 0)), "data/motherUpgrade/Lv%d.png");
    line.setScale(kLevelScale);
}

void FriendRow::addGiveState(MyApp& app, const FriendRecord& record, const Actions& actions) {
    // The mark for a gift already made comes first, so it shows even when no gifts are left. With
    // none left and nothing given, the place stays empty.
    if (record.isGetEnergy == 1) {
        add<Label>("已赠送", style::body.colored(style::grey)).anchored(anchor::center).at(kControlAt);
    } else if (app.user().surPlusNum > 0) {
        add<Button>("data/friend/give.png", "data/friend/give_down.png")
            .named("give")
            .at(kControlAt)
            .onTap(actions.give);
    }
}

}  // namespace ms
