/*
 * Plays scripted journeys through the running game and checks which pictures, texts and scales the
 * resulting node tree holds. Most of the work is one parameterised test: a table row gives a
 * route, a node path and a picture, and the test logs in, plays the route, resolves the path and
 * compares. The three tests after the table reuse some of its route constants but make their own
 * rig and log in themselves. A route assumes that MainScene already shows, so the login has to be
 * played before it.
 */
#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "drive/Journey.h"
#include "engine/assets/Picture.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

/// `a/b` is the `b` inside `a`.
const Node* findPath(const Node& top, std::string_view path) {
    // An empty path gives back `top` itself, and a step that finds nothing ends the walk with
    // null.
    const Node* node = &top;
    while (node && !path.empty()) {
        // Without a slash, `find` returns `npos`, which the `min` turns into the length, so the
        // last name is taken whole.
        const std::size_t slash = std::min(path.find('/'), path.size());
        node = node->find(std::string(path.substr(0, slash)));
        // Drops the name and its slash: `slot1/item` has its slash at 5, so 6 characters go and
        // `item` is left. For `item` alone, 4 + 1 is held to 4, since removing more than the view
        // holds is undefined.
        path.remove_prefix(std::min(slash + 1, path.size()));
    }
    return node;
}

// One row of the table. `goneText` comes last and has a default, so a row for a picture that
// replaced no text can leave it out.
struct NamedPicture {
    // Also becomes the test's name, so it has to differ from row to row and hold only letters,
    // digits and spaces.
    const char* screen;
    /// The journey that reaches it, after the login.
    const char* reach;
    // A path for `findPath`, starting from the current scene.
    const char* node;
    const char* picture;
    /// The stand-in that the picture replaced, which no longer shows.
    const char* goneText = nullptr;
};

class NamedPictures : public testing::TestWithParam<NamedPicture> {
protected:
    // Declared before `journey`, which is built from it; members are initialised in the order of
    // their declaration.
    Rig rig;
    Journey journey{rig};
};

// Each screen draws the picture it names where a kit piece, a plaque or a text button stood before.
TEST_P(NamedPictures, TheScreenShowsItsNamedPicture) {
    const NamedPicture& entry = GetParam();
    // Every row starts from the same account state and in MainScene. The final `until` matters
    // because many routes begin by tapping a widget of that scene.
    journey.play("admin skip-tutorial \n admin clear 1 \n admin unlock-all \n login 张翼德 \n until scene MainScene");
    journey.play(entry.reach);
    // The scene is asked for only after the route, since most routes lead to another one.
    const Node* node = findPath(rig.app().scene(), entry.node);
    // Has to be an assertion that stops the test, because the next check dereferences the node.
    ASSERT_NE(node, nullptr) << entry.node;
    // One match is enough: the node may draw other pictures as well, such as a frame or an icon.
    EXPECT_THAT(picturesOf(*node), testing::Contains(entry.picture));
    if (entry.goneText) journey.play(std::string("expect no text ") + entry.goneText);
}

// The routes used by more than one row or test, or too long to stand in the table. Each is a
// single string whose steps are parted by `\n`; where a literal is split over source lines, the
// piece before the split must end in `\n`, or two steps would run together.
constexpr const char* kLegion = "open ArmyGroupScene \n until scene ArmyGroupScene \n wait 1";
constexpr const char* kSkills =
    "tap gamble \n until scene EnlistScene \n tap owned \n until scene EnlistRisePrice \n tap skills \n"
    "until node gunSkill";
constexpr const char* kRename = "tap head \n until scene GeniusScene \n tap rename \n until node newName";
constexpr const char* kHeads = "tap head \n until scene GeniusScene \n tap changeHead \n until node heads";
constexpr const char* kEnlist = "open EnlistScene \n until scene EnlistScene \n wait 1";
// Everything the marker depends on is granted before EnlistScene opens. The last step waits for
// the same node that the row then checks.
constexpr const char* kAdvance =
    "admin wear dao_w_1 1 \n admin grant dao_w_1 \n admin grant cl_tiekuai 2 \n admin grant cl_xiongpi 2 \n"
    "admin grant cl_jtk 2 \n admin grant cl_qy 1 \n admin set gold 1080 \n admin class 3 \n wait 1 \n"
    "open EnlistScene \n until scene EnlistScene \n tap owned \n until scene EnlistRisePrice \n"
    "until node slot1/item/canAdvance";
// A friend has to be made before there is a row to open: the route adds a recommended player,
// waits for 已添加, and goes back to the list for `friendRow`.
constexpr const char* kFriendDetail =
    "tap friends \n until scene FriendScene \n tap recommend \n until scene RecommendFriend \n until node playerRow \n"
    "tap addFriend \n until text 已添加 \n tap back \n until scene FriendScene \n until node friendRow \n"
    "tap friendDetailTap \n until node friendDetail";
constexpr const char* kForge = "open ExchangeShopScene \n until node forgePage";
// Goes on from the steps of `kForge` to the next page, and `kRefresh` goes on from these. A change
// to how the shop opens has to be made in all three.
constexpr const char* kArena = "open ExchangeShopScene \n until node forgePage \n tap nextPage \n until node stockTile";
constexpr const char* kGeneral =
    "tap gamble \n until scene EnlistScene \n tap owned \n until scene EnlistRisePrice \n wait 1";
constexpr const char* kRefresh =
    "open ExchangeShopScene \n until node forgePage \n tap nextPage \n until node stockTile \n tap refresh \n"
    "until node refreshNow";

// Each row runs as a test of its own with a new fixture, so no row sees what another has bought,
// added or opened.
INSTANTIATE_TEST_SUITE_P(
    Screens, NamedPictures,
    testing::Values(
        NamedPicture{"legion title", kLegion, "title", "data/armyGroup/title.png"},
        NamedPicture{"legion box", kLegion, "legionTile", "data/armyGroup/box.png", "第1军团"},
        NamedPicture{"legion name", kLegion, "legionTile/name", "data/armyGroup/name1.png"},
        NamedPicture{"test switch", "open TestScene \n wait 1", "怪物数据", "data/common/bn1.png"},
        NamedPicture{"test start", "open TestScene \n wait 1", "start", "data/common/bn1.png"},
        NamedPicture{"console send", "open SuperScene \n wait 1", "send", "data/common/bn1.png"},
        NamedPicture{"skill points", kSkills, "pointTitle", "data/gunSkill/pointTitle.png", "技能点"},
        NamedPicture{"rename title", kRename, "title", "data/modifyName/title.png", "修改名称"},
        NamedPicture{"head title", kHeads, "title", "data/changeIcon/title.png", "更换头像"},
        NamedPicture{"forge title", kForge, "forgePage/title", "data/exchange/title_forge.png"},
        NamedPicture{"arena title", kArena, "arenaPage/title", "data/exchange/title_arena.png", "比武商店"},
        NamedPicture{"refresh", kRefresh, "refreshNow", "data/exchange/refresh.png"},
        NamedPicture{"enlist tab", kEnlist, "全部", "data/enlist/tab1_down.png"},
        NamedPicture{"enlist banner", kEnlist, "unownedBanner", "data/enlist/unowned.png"},
        NamedPicture{"recruited card", kEnlist, "owned/card", "data/enlist/recruited.png"},
        NamedPicture{"advance marker", kAdvance, "slot1/item/canAdvance", "data/enlist/advance.png"},
        NamedPicture{"card to recruit", kEnlist, "unowned/card", "data/enlist/notRecruited.png"},
        NamedPicture{"lineup board", "tap team \n until scene TeamScene \n wait 1", "board", "data/team/board.png",
                     "机枪台"},
        NamedPicture{"task tab", "open TaskScene \n wait 1", "daily", "data/task/tab1_down.png"},
        NamedPicture{"carnival day", "open OpenServerScene \n wait 1", "day", "data/carnival/1.png"},
        NamedPicture{"check badge", "tap team \n until scene TeamScene \n wait 1", "checked",
                     "data/common/tick_base.png"},
        NamedPicture{"friend lineup", kFriendDetail, "friendDetail/lineup", "data/friend/lineup.png"},
        NamedPicture{"briefing play", "open ReadyScene \n wait 1", "play", "data/ready/play.png", "开始战斗"},
        NamedPicture{"briefing book", "open ReadyScene \n wait 1", "book", "data/ready/book.png", "怪物图鉴"},
        NamedPicture{"book title", "open MonsterBookScene \n wait 1", "title", "data/MonsterBook/title.png",
                     "怪物图鉴"},
        NamedPicture{"endless start", "open EndlessScene \n wait 1", "startEndless", "data/endless/start.png",
                     "开始挑战"},
        NamedPicture{"one key equip", kGeneral, "equipBest", "data/enlist/equipBest.png", "一键装备"},
        NamedPicture{"star up", kGeneral, "starUp", "data/enlist/starUp.png", "升星"},
        NamedPicture{"profile rename", kRename, "modify", "data/common/ok1.png", "确定"},
        NamedPicture{"gift code", "tap gift \n tap giftCode \n wait 1", "exchange", "data/common/exchange.png"},
        NamedPicture{"sign in claim", "tap signIn \n until node signToday", "signToday", "data/sign/claim.png"},
        NamedPicture{"lineup save", "tap team \n until scene TeamScene \n wait 1", "save", "data/team/save.png",
                     "保存阵容"},
        NamedPicture{"friends title", "tap friends \n until scene FriendScene \n wait 1", "title",
                     "data/friend/title.png"}),
    [](const testing::TestParamInfo<NamedPicture>& info) {
        std::string name = info.param.screen;
        // Test names may not hold spaces: `legion title` runs as `legion_title`.
        std::ranges::replace(name, ' ', '_');
        return name;
    });

// Only the forge clerk talks; the stocked pages show their clerk without a bubble.
TEST(ExchangeClerks, OnlyTheForgeClerkHasASpeechBubble) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n admin unlock-all \n login 张翼德 \n until scene MainScene");
    // The bubble is first shown to exist under this name, which gives the later check for its
    // absence a meaning. The `std::string` is needed because two C strings can't be joined with
    // `+`.
    journey.play(std::string(kForge) + "\n expect node forgePage/clerkBubble");
    // Waits for the arena page before looking, and names the bubble without a page, so it isn't
    // tied to `arenaPage`.
    journey.play("tap nextPage \n until node arenaPage \n expect node arenaPage/clerk \n expect no node clerkBubble");
}

// The rename shows the current name bare, without words of its own before it.
TEST(ProfileRenameLook, TheCurrentNameStandsAlone) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n admin unlock-all \n login 张翼德 \n until scene MainScene");
    journey.play(std::string(kRename) + "\n expect node currentName");
    // The cast gives null both when no node has the name and when the node isn't a label, so one
    // assertion covers both.
    const auto* name = dynamic_cast<const Label*>(rig.app().scene().find("currentName"));
    ASSERT_NE(name, nullptr);
    // Compares the whole text with the login name, so a word put before it would fail.
    EXPECT_EQ(name->text(), "张翼德");
}

// On the friend's lineup only the portrait is smaller; the frame and an empty seat keep their own size.
TEST(FriendDetailSeats, OnlyThePortraitIsScaled) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n admin unlock-all \n login 张翼德 \n until scene MainScene");
    journey.play(kFriendDetail);
    // The seats are looked up below `lineup`, not in the whole scene, so a `seat` elsewhere can't
    // be taken for one of them.
    const Node* lineup = rig.app().scene().find("lineup");
    ASSERT_NE(lineup, nullptr);
    const Node* seat = lineup->find("seat");
    const Node* empty = lineup->find("emptySeat");
    // The lineup must show a filled and an empty seat at once, as both are measured below.
    ASSERT_TRUE(seat && empty);
    // This is the seat's own scale. Had the whole seat been shrunk instead of its portrait, the
    // portrait would look just as small, but this check would fail.
    EXPECT_EQ(seat->scale().x, 1);
    EXPECT_EQ(empty->scale().x, 1);
    ASSERT_NE(seat->find("portrait"), nullptr);
    EXPECT_DOUBLE_EQ(seat->find("portrait")->scale().x, 0.8);
}

}  // namespace
}  // namespace ms
