/*
 * Opens the sign-in reward popups through showRewards and reads back their title pictures and
 * texts. The expected count depends on the kind of reward and on whether the day is doubled, and
 * titleOf and textsOf take both from the node tree that the popup built.
 */
#include <gmock/gmock.h>

#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/db/ItemRows.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/scenes/signin/SignRewards.h"
#include "drive/Rig.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

// An empty path stands for a missing title, one that is not a Sprite, and one without a picture.
std::string titleOf(const RewardPopup& popup) {
    const auto* title = dynamic_cast<const Sprite*>(popup.find("title"));
    return title && title->picture() ? title->picture()->path : "";
}

/// Every text that the popup's one cell shows, in its marked amount or on its icon's badge.
std::vector<std::string> textsOf(const Node& node) {
    // Walks depth first and takes the node's own text before its children's; labels without text
    // are left out.
    std::vector<std::string> texts;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty())
        texts.push_back(label->text());
    for (const Node* child : node.children()) {
        for (std::string& text : textsOf(*child)) texts.push_back(std::move(text));
    }
    return texts;
}

class SignInPopup : public testing::Test {
protected:
    // Declared before app, which is a reference into it.
    Rig rig;
    MyApp& app = rig.app();
};

// Gold and diamonds are marked with "x"; a material keeps its icon's own count; equipment is one piece; a doubled
// day doubles each of them.
TEST_F(SignInPopup, TheDaysRewardShowsItsCountsByKindAndDoubled) {
    const std::string material = app.db().material.begin()->code;
    const std::string equipment = app.db().equip.begin()->code;
    // For equipment the second argument is not the count: 50 still shows as "x1", and as "x2" on a
    // doubled day.
    const struct {
        Reward reward;
        bool doubled;
        const char* shown;
    } cases[] = {
        {Reward::gold(1000), false, "x1000"},
        {Reward::diamond(5), true, "x10"},
        {Reward::material(material, 3), false, "3"},
        {Reward::material(material, 3), true, "6"},
        {Reward::equipment(equipment, 50), false, "x1"},
        {Reward::equipment(equipment, 50), true, "x2"},
    };
    for (const auto& c : cases) {
        const RewardPopup& popup = showRewards(app, {dayRewardShown(c.reward, c.doubled)}, dayRewardPopup());
        const Node* cell = popup.find("reward");
        ASSERT_NE(cell, nullptr);
        EXPECT_THAT(textsOf(*cell), testing::Contains(c.shown)) << c.shown;
        // Rules out a second mark, so "3" must not also appear as "x3", nor "x10" as "xx10".
        EXPECT_THAT(textsOf(*cell), testing::Not(testing::Contains("x" + std::string(c.shown)))) << c.shown;
    }
}

TEST_F(SignInPopup, EachPopupWearsItsTitlePicture) {
    const std::vector<Reward> gold{Reward::gold(1000)};
    EXPECT_EQ(titleOf(showRewards(app, gold, dayRewardPopup())), "data/sign/rewardTitle.png");
    EXPECT_EQ(titleOf(showRewards(app, gold, boxRewardPopup(false))), "data/sign/rewardTitle.png");
    const RewardPopup& preview = showRewards(app, gold, boxRewardPopup(true, "还差6天"));
    EXPECT_EQ(titleOf(preview), "data/sign/previewTitle.png");
    EXPECT_THAT(textsOf(preview), testing::Contains("还差6天"));
}

}  // namespace
}  // namespace ms
