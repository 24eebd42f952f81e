/*
 * Checks the panel that closes an endless run, built directly on the main scene from a made-up
 * result, server answer and leaderboard. The fixture logs a player in and places him second on a
 * board of three; each test varies the answer or the drops and reads the panel's nodes by name.
 * Expected fragments and talents come from the loaded database, so the tests depend on no
 * particular code in it.
 */
#include <gmock/gmock.h>

#include "app/common/Indicators.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/db/SkillRows.h"
#include "app/rules/Earnings.h"
#include "app/rules/TalentCommFun.h"
#include "app/scenes/endless/PlayRankIcon.h"
#include "app/scenes/results/EndlessResultPanel.h"
#include "app/user/User.h"
#include "drive/Journey.h"
#include "engine/Engine.h"
#include "engine/assets/Picture.h"
#include "engine/nodes/Sprite.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

/// The endless result of a player who has just passed a friend on the board.
class EndlessResult : public testing::Test {
protected:
    EndlessResult() { journey.play("admin skip-tutorial \n login 赵子龙 \n until scene MainScene"); }

    // The board still holds the player's old record of 300, while the default score of 9500 beats
    // the friend's 9000. The result type needs its namespace here, because the fixture has the
    // same name and hides it.
    EndlessResultPanel& show(int formerPlace, const msg::EndlessFinishBack& back,
                             ms::EndlessResult result = {.score = 9500, .wave = 7}) {
        const std::vector<EndlessEntry> board{{.name = "friend", .playerId = "孙仲谋", .weekRecord = 9000},
                                              {.name = "me", .playerId = "赵子龙", .weekRecord = 300},
                                              {.name = "other", .playerId = "曹孟德", .weekRecord = 100}};
        return app.scene().add<EndlessResultPanel>(app, std::move(result), back, board, formerPlace).atZ(kResultBoxZ);
    }

    /// The leaderboard's own row widget, as the lobby draws it.
    const PlayRankIcon* cardOf(const std::string& card) {
        // Gives null when the card is missing or is another kind of node, but the panel and its
        // overtaking part must already exist.
        return dynamic_cast<const PlayRankIcon*>(app.scene().find("endlessResult")->find("overtaking")->find(card));
    }

    // An empty path stands for a missing background or picture, so a comparison fails instead of
    // dereferencing null.
    static std::string backgroundOf(const PlayRankIcon& card) {
        const auto* background = dynamic_cast<const Sprite*>(card.find("background"));
        return background && background->picture() ? background->picture()->path : "";
    }

    // The order matters: the journey and the app reference are both initialised from the rig.
    Rig rig;
    Journey journey{rig};
    MyApp& app = rig.app();
};

TEST_F(EndlessResult, AClimbShowsTheOvertakenFriendBelowThePlayersNewPlace) {
    show(2, {.ranking = 1, .awardGas = 5});
    journey.play("tap 640 360 \n wait 1");
    const PlayRankIcon* friendCard = cardOf("friendRank");
    const PlayRankIcon* ownCard = cardOf("ownRank");
    ASSERT_TRUE(friendCard && ownCard);
    EXPECT_EQ(std::tuple(friendCard->entry().playerId, friendCard->entry().weekRecord), std::tuple("孙仲谋", 9000));
    // The player's card carries the new score of 9500, not the 300 that the board was given.
    EXPECT_EQ(std::tuple(ownCard->entry().playerId, ownCard->entry().weekRecord), std::tuple("赵子龙", 9500));
    // The friend now holds the second place, under the player's first.
    EXPECT_EQ(backgroundOf(*friendCard), "data/endless/rankRow2.png");
    // Only the start is compared, which also admits a variant of the first place's background.
    EXPECT_THAT(backgroundOf(*ownCard), testing::StartsWith("data/endless/rankRow1"));
    EXPECT_GT(ownCard->position().y, friendCard->position().y);
    // The 5 is the award in the server's answer.
    journey.play("expect text ×5");
    journey.play("expect node ok");
}

// The fragments are their picture on the bare slot, with their stars: no quality frame.
TEST_F(EndlessResult, TheFragmentsStandOnTheBareSlot) {
    // A material with at least one star is needed, or there would be no star row to look for.
    const auto starred = std::ranges::find_if(app.db().material, [](const db::Material& row) { return row.star > 0; });
    ASSERT_NE(starred, app.db().material.end());
    const Node* cell =
        show(2, {}, ms::EndlessResult{.score = 100, .wave = 3, .drops = {{starred->code, 4}}}).find("fragments");
    ASSERT_NE(cell, nullptr);
    const std::vector<std::string> pictures = picturesOf(*cell);
    EXPECT_THAT(pictures, testing::Contains("data/common/hero_icon.png"));
    EXPECT_THAT(pictures, testing::Contains(fmt::format("data/icon/material/{}.png", starred->res)));
    EXPECT_THAT(pictures, testing::Not(testing::Contains(testing::HasSubstr("equipBg"))));
    EXPECT_FALSE(allUnder<StarRow>(*cell).empty());
}

// Two kinds of fragments: the talent adds to their sum once; the time stands alone as minutes and seconds.
TEST_F(EndlessResult, TheFragmentTotalTakesTheTalentOnceForAllKinds) {
    const auto talent =
        std::ranges::find(app.db().talent, static_cast<int>(Talent::endlessDrops), &db::TalentRow::talent);
    ASSERT_NE(talent, app.db().talent.end());
    app.editUser().talent = {{.id = talent->id, .num = 1}};
    const double bonus = TalentCommFun::getTalentVale(app.db(), app.user().talent, Talent::endlessDrops);
    // A bonus of zero would leave the sum unchanged, and the test could not tell one application
    // from two.
    ASSERT_GT(bonus, 0);
    ASSERT_GE(app.db().material.size(), 2u);
    const std::string first = app.db().material.begin()->code;
    const std::string second = std::next(app.db().material.begin())->code;
    // The kinds add up to 3 + 4 = 7, the sum passed to the rule below. The 125.6 seconds are 2
    // minutes and 5.6 seconds, and the fraction is dropped rather than rounded up.
    Node& panel =
        show(2, {}, ms::EndlessResult{.score = 100, .wave = 3, .seconds = 125.6, .drops = {{first, 3}, {second, 4}}});
    const int total = PublicMethod::endlessFragments(app.user(), app.db(), 7).total;
    EXPECT_EQ(panel.find("fragmentCount")->shownText(), fmt::format("×{}", total));
    EXPECT_EQ(panel.find("time")->shownText(), "2分5秒");
}

}  // namespace
}  // namespace ms
