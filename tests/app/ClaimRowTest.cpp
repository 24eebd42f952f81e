/*
 * Puts a claim row into the live main scene and takes it through pending, ready and claimed,
 * checking which parts show and which callback a tap reaches.
 */
#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/scenes/shared/ClaimRow.h"
#include "drive/Journey.h"

namespace ms {
namespace {

TEST(ClaimRow, ShowsWhatCanBeDoneAndClaimsOnlyWhenReady) {
    Rig rig;
    Journey journey{rig};
    journey.play("admin skip-tutorial \n login 黄汉升 \n until scene MainScene");
    int claims = 0;
    int goes = 0;
    auto& row = rig.app().scene().add<ClaimRow>(rig.app(),
                                                ClaimRowOptions{.title = "累计签到",
                                                                .rewards = {Reward::gold(500)},
                                                                .progress = "3/7",
                                                                .claimPicture = "data/carnival/claim.png",
                                                                .goPicture = "data/common/goto1.png"},
                                                ClaimState::pending);
    // Both callbacks count into locals by reference, so a tap that reached the wrong button would
    // show in the other counter.
    row.onClaim([&] { ++claims; }).onGo([&] { ++goes; }).at(200, 200).atZ(1000);
    // The result of find is used unchecked, so a part asked for here must stay in the tree and be
    // hidden, not removed, when the state changes.
    const auto shown = [&](const char* name) { return row.find(name)->visible(); };

    EXPECT_TRUE(shown("go"));
    EXPECT_TRUE(shown("progress"));
    EXPECT_FALSE(shown("claim"));
    journey.play("tap claimRow/go");
    EXPECT_EQ(goes, 1);

    // The state changes on the same row, so the callbacks set earlier must survive it.
    row.setState(ClaimState::ready);
    EXPECT_FALSE(shown("go"));
    journey.play("tap claimRow/claim");
    EXPECT_EQ(claims, 1);

    row.setState(ClaimState::claimed);
    EXPECT_TRUE(shown("claimed"));
    EXPECT_FALSE(shown("claim"));
    EXPECT_FALSE(shown("progress"));
}

}  // namespace
}  // namespace ms
