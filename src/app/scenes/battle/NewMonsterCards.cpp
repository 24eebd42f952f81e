/*
 * Keeps a button on the HUD while the stage holds codes of new monsters, and shows their cards
 * when it is tapped. judgeNewMonsterShow has to run first, because it stores the stage that the
 * other steps read. A tap pauses the battle, turns the front group of codes into table rows and
 * hands them to addNewMonsterData, which shows one card and passes the rest on through that card's
 * button. Closing dismisses the group, resumes the battle and judges the button again, so a
 * further group can be announced.
 */
#include "app/scenes/battle/NewMonsterCards.h"

#include "app/battle/stage/Stage.h"
#include "app/common/Button.h"
#include "app/common/Style.h"
#include "app/db/Database.h"
#include "app/db/GunRows.h"
#include "app/db/StageRows.h"
#include "app/db/TextRows.h"
#include "app/scenes/shared/HeroIcon.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Shapes.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Control.h"

namespace ms {
namespace {

constexpr std::uint8_t kCardsDim = 178;
constexpr int kCardsZ = 800;
constexpr Size kCard{550, 265};
constexpr double kCardLineGap = 30;
// The picture fills the upper left, the name and traits stand beside it, and the description runs under both, with
// the counter in the corner it leaves.
constexpr Vec2 kPictureAt{130, 150};
constexpr Vec2 kNameAt{405, 225};
constexpr Vec2 kTraitsAt{270, 175};
constexpr Vec2 kDescribeAt{30, 72};
constexpr Size kDescribeBox{400, 70};
constexpr Vec2 kCounterAt{492, 48};
constexpr double kCounterScale = 0.75;

}  // namespace

NewMonsterCards::NewMonsterCards(const Database& database, Node& scene, Node& hud, Hooks hooks)
    : database_(database), scene_(scene), hud_(hud), hooks_(std::move(hooks)) {}

void NewMonsterCards::judgeNewMonsterShow(battle::Stage& stage) {
    stage_ = &stage;
    // Tested before the button is built, so a retired announcer cannot get its button back however
    // often the stage is judged.
    if (retired_ || stage.monsterHitCode().empty()) return hitBtn_.remove();
    // A standing button is kept, so repeated calls do not stack buttons on the HUD.
    if (hitBtn_) return;
    auto& button = hud_.add<Control>(Size{110, 110}).at(screen::width - 95, screen::height - 150).named("newMonster");
    auto& face = button.add<ArmatureNode>("data/newbie/newmonster").at(button.center());
    face.playFirst(ArmatureNode::kEndless);
    auto& pressed = button.add<Sprite>("data/newbie/hitBtn.png").at(button.center()).shown(false);
    // Both captured nodes are children of the button that holds this callback, so they last as
    // long as it does.
    button.onPress([&face, &pressed](bool down) {
        face.setVisible(!down);
        pressed.setVisible(down);
    });
    button.onTap([this] {
        // The refusal hook is optional: when it is empty, the tap opens the cards.
        if (!hooks_.refused || !hooks_.refused()) showNewMonsterHit();
    });
    hitBtn_ = button;
}

void NewMonsterCards::retire() {
    retired_ = true;
    hitBtn_.remove();
}

void NewMonsterCards::showNewMonsterHit() {
    // Without the open flag a second tap would pause again and lay a second mask over the first.
    if (isopenMonsterHit_ || stage_->monsterHitCode().empty()) return;
    hooks_.pause();
    isopenMonsterHit_ = true;
    std::vector<const db::Introduction*> rows;
    const auto& table = database_.introduceNew;
    for (const int code : stage_->monsterHitCode().front()) {
        // The card stored at its code's place, when it is that code's, else the first of that code.
        if (const db::Introduction* own = findNth(table, code); own && own->code == code) {
            rows.push_back(own);
        } else if (const auto row = std::ranges::find(table, code, &db::Introduction::code); row != table.end()) {
            // A code that has no row adds nothing, so the list can end up shorter than the group,
            // or empty.
            rows.push_back(&*row);
        }
    }
    // The battle is already paused here, so leaving has to go through the closing step; a plain
    // return would keep it paused with the flag set and no mask to touch.
    if (rows.empty()) return closeNewMonsterHit();
    auto& mask = scene_.add<ColorLayer>(Color::black(kCardsDim)).atZ(kCardsZ).named("monsterCards");
    TouchListener listener;
    listener.ended = [this](const Touch&) { closeNewMonsterHit(); };
    // Keeps the touch that closes the cards from also reaching the battle beneath.
    listener.swallow = true;
    mask.listen(std::move(listener));
    newMonster_ = mask;
    addNewMonsterData(mask, std::move(rows));
}

void NewMonsterCards::closeNewMonsterHit() {
    newMonster_.remove();
    // The group is dismissed before the button is judged below; in the other order the button
    // would be judged on a group already seen.
    stage_->dismissMonsterHit();
    isopenMonsterHit_ = false;
    hooks_.resume();
    judgeNewMonsterShow(*stage_);
}

// Shows the first row and leaves the others to the next call. With three rows the first card's
// button holds two, the second's holds one, and the third card has no button, so only the mask
// closes it.
void NewMonsterCards::addNewMonsterData(Node& mask, std::vector<const db::Introduction*> rows) {
    if (rows.empty()) return;
    const db::Introduction& row = *rows.front();
    rows.erase(rows.begin());
    // This also removes the button whose tap led here. The rows were passed by value, so they do
    // not depend on the list that button held.
    mask.removeChildren();
    auto& card = mask.add<Sprite>("data/common/generalbg3.png").at(screen::center).named("card");
    card.setSize(kCard);
    card.setScale(0.6);
    card.run(act::scaleTo(0.2, 1, Ease::backOut));
    card.add<Sprite>("data/newbie/enemyBg.png").at(kPictureAt);
    if (!row.viewpic.empty()) {
        card.add<Sprite>(row.isEnemy ? "data/newbie/newEnemy.png" : "data/newbie/newTeam.png")
            .at(kCard.width / 2, kCard.height + 15);
        card.add<Sprite>("data/icon/monster/" + row.viewpic).at(kPictureAt);
    }
    card.add<Sprite>("data/MonsterBook/namebase.png").at(kNameAt);
    card.add<Label>(row.name, style::caption.sized(26)).at(kNameAt);
    card.add<Label>(row.describe, style::body.sized(20).wrapped(kDescribeBox.width, kDescribeBox.height))
        .anchored(anchor::topLeft)
        .at(kDescribeAt)
        .named("describe");
    Vec2 at = kTraitsAt;
    for (const std::string& line : row.character) {
        card.add<Label>(line, style::body.sized(18)).anchored(anchor::left).at(at).named("trait");
        // Each trait stands 30 lower than the last: 175, 145, 115.
        at.y -= kCardLineGap;
    }
    if (const db::Gun* counter = database_.guns.find(row.NPCcode)) addCounter(card, *counter);
    mask.add<Sprite>("data/common/clickScrn.png").at(screen::cx, 120);
    if (rows.empty()) return;
    auto next = std::make_shared<std::vector<const db::Introduction*>>(std::move(rows));
    card.add<Button>("data/common/ok1.png").at(kCard.width / 2, -30).named("nextCard").onTap([this, &mask, next] {
        addNewMonsterData(mask, *next);
    });
}

/// The general who answers this monster best, marked as its counter.
void NewMonsterCards::addCounter(Node& card, const db::Gun& general) {
    auto& frame = card.add<Sprite>("data/common/hero_icon.png").at(kCounterAt).named("counter");
    // The scale carries over to the children, so a portrait fitted to 100 shows at 75 on the card.
    frame.setScale(kCounterScale);
    frame.add<Sprite>(smallPortraitPath(database_, general.code)).fitted(100, 100).at(frame.center());
    frame.add<Sprite>("data/newbie/bit.png").at(frame.width() - 20, frame.height() - 12);
}

}  // namespace ms
