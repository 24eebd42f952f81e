/*
 * Builds one monster's page entirely in the constructor, as child nodes on a sheet of fixed size.
 * It keeps no state of its own, so showing another monster means making a new page.
 */
#include "app/scenes/book/MonsterPage.h"

#include <fmt/format.h>

#include "app/common/Panel.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/GunRows.h"
#include "app/db/StageRows.h"
#include "app/rules/StageNavigation.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Vec2 kPictureAt{190, 195};
constexpr double kTextLeft = 380;
constexpr Vec2 kCounterAt{880, 110};

}  // namespace

MonsterPage::MonsterPage(MyApp& app, const db::Introduction& entry) {
    setSize(kSize);
    setAnchor(anchor::center);
    add<Board>(PanelStyle::paper, kSize.width, kSize.height).anchored(anchor::center).at(center());
    // Size, anchor and paper are set before this exit, so a locked monster's page lies in the same
    // place as a full one, only blank.
    if (!PublicMethod::passesStageGate(app.user(), entry.taskindex)) return;
    if (!entry.viewpic.empty()) {
        add<Sprite>("data/icon/monster/" + entry.viewpic).anchored(anchor::center).at(kPictureAt).fitted(300, 300);
    }
    add<Label>(entry.name, style::heading.sized(30)).anchored(anchor::left).at(kTextLeft, 330).named("monsterName");
    add<Label>(entry.describe, style::onPaper.sized(22).wrapped(560)).anchored(anchor::topLeft).at(kTextLeft, 290);
    std::string traits;
    // The break goes before each line but the first, so two traits give "a\nb" with no empty line
    // at the end.
    for (const std::string& line : entry.character) traits += (traits.empty() ? "" : "\n") + line;
    add<Label>(traits, style::onPaper.sized(22)).anchored(anchor::topLeft).at(kTextLeft, 200);
    // The counter's frame, portrait and caption appear together or not at all, depending on
    // whether the code is found among the guns.
    if (const db::Gun* counter = app.db().guns.find(entry.NPCcode)) {
        add<Sprite>("data/common/frame1.png").anchored(anchor::center).at(kCounterAt);
        add<Sprite>(smallPortraitPath(app.db(), counter->code)).anchored(anchor::center).at(kCounterAt);
        add<Sprite>("data/MonsterBook/counter.png")
            .anchored(anchor::center)
            .at(kCounterAt - Vec2{0, 78})
            .named("counter");
    }
}

}  // namespace ms
