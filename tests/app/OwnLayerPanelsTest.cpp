#include <gmock/gmock.h>

#include "app/common/Panel.h"
#include "app/core/MyApp.h"
#include "drive/Journey.h"
#include "drive/ScreenReader.h"
#include "engine/Engine.h"
#include "support/NodeWalk.h"

namespace ms {
namespace {

struct OwnLayerCase {
    const char* panel;
    std::uint8_t alpha;
    const char* steps;
    const char* opener;
};

/// The layer whose content is the named panel, if it shows.
const ModalLayer* layerOf(const Node& scene, std::string_view panel) {
    for (const ModalLayer* shown : allUnder<ModalLayer>(scene)) {
        if (!shown->children().empty() && shown->children().front()->name() == panel) return shown;
    }
    return nullptr;
}

// Panels that put up their own dim layer stand at full size the moment they show; only the shared module pops in.
TEST(OwnLayerPanels, StandAtFullSizeFromTheFirstFrame) {
    const std::vector<OwnLayerCase> cases{
        {"rankDetail", 204,
         "admin clear 20 \n login 诸葛亮 \n until scene MainScene \n tap endless \n until scene EndlessScene \n wait 1",
         "rank#2/rankTap"},
        {"friendDetail", 157,
         "login 诸葛亮 \n until scene MainScene \n tap friends \n until scene FriendScene \n tap recommend \n"
         "until node playerRow \n tap addFriend \n until text 已添加 \n tap back \n until node friendRow \n wait 1",
         "friendDetailTap"},
        {"choiceHero", 157,
         "admin unlock-all \n login 甘兴霸 \n until scene MainScene \n open EquipIntensifyScene \n"
         "until scene EquipIntensifyScene \n wait 1",
         "choiceHero"},
    };
    for (const OwnLayerCase& c : cases) {
        SCOPED_TRACE(c.panel);
        Rig rig;
        Journey journey{rig};
        journey.play(std::string("admin skip-tutorial \n") + c.steps);
        // A bare touch: a journey's tap would run on past the end of any pop.
        const std::vector<Node*> opener = ScreenReader::find(c.opener);
        ASSERT_FALSE(opener.empty());
        const Vec2 place = ScreenReader::placeOf(*opener.front());
        engine().touch(TouchPhase::began, place, 0);
        rig.step();
        engine().touch(TouchPhase::ended, place, 0);
        const ModalLayer* layer = nullptr;
        for (int frame = 0; frame < 120 && !layer; ++frame) {
            rig.step();
            layer = layerOf(rig.app().scene(), c.panel);
        }
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->color().a, c.alpha);
        EXPECT_DOUBLE_EQ(layer->children().front()->scale().x, 1.0);
    }
}

}  // namespace
}  // namespace ms
