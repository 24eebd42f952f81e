/*
 * Checks how generals' portraits, star rows and badges are drawn, by searching the node tree for
 * sprites with a given picture path and measuring their positions. Small helpers collect matching
 * sprites in tree order and turn them into gaps, so a test can state a screen's star pitch as a
 * number. The fixture logs a player in and waits for MainScene; tests then add nodes to the scene
 * directly or play scripts to open real screens. The last test sets up its own rig, because its
 * player needs extra admin commands before login.
 */
#include <gmock/gmock.h>

#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/rules/GeneralGrowth.h"
#include "app/scenes/expedition/GuardPopup.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/scenes/shared/LineupSeats.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;

// Gives an empty string for a node that is no sprite or has no picture, so callers can compare
// paths without checking the type.
std::string pictureOf(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return sprite && sprite->picture() ? sprite->picture()->path : "";
}

/// Every sprite under a node, by picture, in the order of the tree.
void sprites(const Node& node, std::vector<const Node*>& found, const std::string& picture) {
    // A node is taken before its children, and siblings in order, which is what lets pitches treat
    // the result as a row from left to right.
    if (pictureOf(node) == picture) found.push_back(&node);
    for (const Node* child : node.children()) sprites(*child, found, picture);
}

// The pointers belong to the tree and are good only as long as its nodes are.
std::vector<const Node*> spritesOf(const Node& node, const std::string& picture) {
    std::vector<const Node*> found;
    sprites(node, found, picture);
    return found;
}

/// Whether a grade frame, of any colour, is drawn under a node.
bool hasFrame(const Node& node) {
    // Comparing the start of the path covers frames of differing names.
    if (pictureOf(node).starts_with("data/common/frame")) return true;
    for (const Node* child : node.children()) {
        if (hasFrame(*child)) return true;
    }
    return false;
}

/// The gaps between neighbouring stars of one row.
std::vector<double> pitches(const std::vector<const Node*>& stars) {
    // Stars at -26, 0 and 26 give {26, 26}. One star or none gives an empty list, which Each would
    // accept, so callers check the number of stars as well.
    std::vector<double> gaps;
    for (std::size_t i = 1; i < stars.size(); ++i) gaps.push_back(stars[i]->x() - stars[i - 1]->x());
    return gaps;
}

class PortraitStars : public testing::Test {
protected:
    PortraitStars() { journey.play("admin skip-tutorial \n login 马孟起 \n until scene MainScene"); }

    Rig rig;
    Journey journey{rig};
    // Bound to the rig's app, so it has to come after rig.
    MyApp& app = rig.app();
};

TEST_F(PortraitStars, EachScreenGivesItsStarPitchAndOnlyThePortraitsOwnLookShowsTheMaxLevelPicture) {
    // A general at his highest level whose row goes no further: the one case where a portrait may show the
    // max-level picture. No shipped row ends so, hence the edited copy.
    Database edited = app.db();
    db::Gun row = *edited.guns.begin();
    row.next.reset();
    // Put back under its own code, the row replaces the original in this copy alone; the app's
    // database stays as it was.
    edited.guns.put(row.code, row);
    const Hero hero{.id = row.code, .lv = row.max_lv, .star = 3, .gradeIndex = 1};
    // A team member names the general by the row's id, whereas a Hero carries the row's code.
    const TeamMember member{.heroId = row.id, .lv = row.max_lv, .star = 3, .gradeIndex = 1};
    Node& scene = app.scene();

    struct Case {
        const char* screen;
        Node* shown;
        double pitch;
        bool maxLevelPicture;
    };
    // The first two entries show the same general from the same data and differ only in the look
    // passed, so the look alone accounts for 26 against 28 and for the missing max-level picture.
    const Case cases[] = {
        {"portrait", &scene.add<HeroIcon>(edited, hero, HeroIcon::Style::team), 26, true},
        {"another player's seat", &scene.add<HeroIcon>(edited, hero, HeroIcon::Style::team, LineupSeats::kSeatLook), 28,
         false},
        {"another player's lineup", &scene.add<LineupSeats>(app, std::vector{member}), 28, false},
        {"expedition guard", &scene.add<GuardPopup>(app, "第一关", ExpeditionState{.playerData = {member}}, [] {}), 22,
         false},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.screen);
        const auto stars = spritesOf(*shown.shown, StarLook::kRank);
        // Three stars are required before the middle one is read by index.
        ASSERT_EQ(stars.size(), 3u);
        EXPECT_THAT(pitches(stars), Each(Eq(shown.pitch)));
        // The middle one of three stands on the portrait's middle line.
        EXPECT_DOUBLE_EQ(stars[1]->x(), 0);
        EXPECT_EQ(spritesOf(*shown.shown, "data/common/maxLv.png").size(), shown.maxLevelPicture ? 1u : 0u);
        // The level background and the max-level picture exclude each other: exactly one of them
        // is drawn.
        EXPECT_EQ(spritesOf(*shown.shown, "data/common/lvBg.png").size(), shown.maxLevelPicture ? 0u : 1u);
        EXPECT_TRUE(spritesOf(*shown.shown, "data/kit/star_on.png").empty());
    }
}

TEST_F(PortraitStars, AStarRowCentresItsPicturesAtTheGivenPitchAndDarkensOnlyWithADarkPicture) {
    // Two stars won out of four: two pictures, and so a single gap of 21.
    StarRow& rank = app.scene().add<StarRow>(2, 4, StarLook::rank(21));
    std::vector<std::string> pictures;
    for (const Node* star : rank.children()) pictures.push_back(pictureOf(*star));
    // Without a dark picture only the stars that are won are drawn; no kit star stands in for the rest.
    EXPECT_THAT(pictures, ElementsAre(StarLook::kRank, StarLook::kRank));
    EXPECT_THAT(pitches(spritesOf(rank, StarLook::kRank)), ElementsAre(21));

    StarRow& stage = app.scene().add<StarRow>(
        1, 3, StarLook{.lit = StarLook::kKitLit, .unlit = StarLook::kKitUnlit, .pitch = 28, .size = 28});
    pictures.clear();
    for (const Node* star : stage.children()) pictures.push_back(pictureOf(*star));
    EXPECT_THAT(pictures, ElementsAre(StarLook::kKitLit, StarLook::kKitUnlit, StarLook::kKitUnlit));
    // One picture of 28 plus two steps of 28 make 84; unlit stars count towards the width.
    EXPECT_DOUBLE_EQ(stage.width(), 28 + 2 * 28);
}

TEST_F(PortraitStars, TheHubMarksNewsWithTheNewBadgeNotTheRedDot) {
    // A fresh player has not read the notices, and has a sign-in waiting.
    const Node* notice = app.scene().find("notice");
    ASSERT_NE(notice, nullptr);
    // Searched for under the notice button, so a mark on another button cannot satisfy the test.
    const Node* mark = notice->find("newMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->visible());
    EXPECT_EQ(pictureOf(*mark), "data/enlist/new_hero.png");
    EXPECT_EQ(notice->find("redDot"), nullptr);
}

TEST_F(PortraitStars, ASeatedGeneralShowsHisPortraitLevelAndStarsWithoutTheRostersGradeFrame) {
    journey.play("tap team \n until scene TeamScene \n wait 1");
    const Node* seat = app.scene().find("seated1");
    ASSERT_NE(seat, nullptr);
    // The seat is searched with all its descendants, so a frame nested deeper would be found too.
    EXPECT_FALSE(hasFrame(*seat));
    EXPECT_EQ(spritesOf(*seat, "data/common/lvBg.png").size(), 1u);
    EXPECT_FALSE(spritesOf(*seat, StarLook::kRank).empty());
    // The roster beside it keeps the frame.
    const Node* listed = app.scene().find("hero");
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(hasFrame(*listed));
}

TEST(GeneralsCard, ItStandsOnTheBackgroundOfHisSeatKindAndHisScreenShowsHisForce) {
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
    // The admin commands come before the login, so that the player already owns generals when the
    // record is first read.
    journey.play("admin skip-tutorial \n admin clear 1 \n admin heroes 5 3 \n login 马孟起 \n until scene MainScene");
    const db::Gun& row = app.db().guns.at(app.user().heros.begin()->second.id);
    journey.play("tap team \n until scene TeamScene \n wait 1 \n tap hero \n wait 1");
    const auto backgrounds =
        spritesOf(app.scene(), fmt::format("data/enlist/heroInfo{}.png", static_cast<int>(row.faction)));
    // Exactly one match identifies the card, whose parent is then searched for the stars; a second
    // would leave it open which card is meant.
    ASSERT_EQ(backgrounds.size(), 1u);
    const Node* stars = backgrounds.front()->parent()->find("stars");
    ASSERT_NE(stars, nullptr);
    // Three stars, hence two gaps.
    EXPECT_THAT(pitches(spritesOf(*stars, StarLook::kRank)), ElementsAre(24, 24));

    journey.play("open EnlistScene \n until scene EnlistScene \n tap 张飞 \n until scene EnlistRisePrice");
    const Node* sheet = app.scene().find("heroSheet");
    ASSERT_NE(sheet, nullptr);
    const Node* force = sheet->find("forceType");
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(pictureOf(*force), fmt::format("data/enlist/forceType/{}.png", row.forceType));

    // The star box's count keeps one colour, short of tokens or not.
    const Node* count = app.scene().find("tokens");
    ASSERT_NE(count, nullptr);
    // Copied as a value, because the script below leaves this scene and the label is looked up
    // anew.
    const Color shortOf = count->color();
    // Priced for the first general held, so the script relies on 张飞 being that one.
    const auto cost = PublicMethod::starCost(app.db(), app.user().heros.begin()->second);
    ASSERT_TRUE(cost);
    // Grants just the price, so the count reads the same on both sides, as 10/10 would for a price
    // of 10, and the colour can be compared with the one seen before.
    journey.play(
        fmt::format("admin grant {} {} \n tap back \n until scene EnlistScene \n tap 张飞 \n"
                    "until scene EnlistRisePrice",
                    cost->code, cost->count));
    count = app.scene().find("tokens");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->shownText(), fmt::format("{}/{}", cost->count, cost->count));
    EXPECT_EQ(count->color(), shortOf);
}

}  // namespace
}  // namespace ms
