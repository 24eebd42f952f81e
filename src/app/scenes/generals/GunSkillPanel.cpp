/*
 * Draws a title row with the points, countdown and refill button, and under it one board for each
 * skill that has a database row. A tap on a board's button goes to upgrade(), which checks points,
 * then gold, and only then sends; an accepted answer comes back to skillShow(), which rebuilds the
 * boards. Between answers a one-second tick redraws just the points line. The general is looked up
 * by his index whenever he is needed, so each rebuild reads the user's current record.
 */
#include "app/scenes/generals/GunSkillPanel.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Digits.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/common/UiHelpers.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/core/SceneRegistry.h"
#include "app/db/GunRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/SkillRows.h"
#include "app/net/messages/Generals.h"
#include "app/rules/Bag.h"
#include "app/rules/GeneralGrowth.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/generals/GeneralText.h"
#include "app/scenes/shared/HeroIcon.h"
#include "app/user/User.h"
#include "engine/base/OneBased.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kSize{820, 600};
constexpr Size kRow{760, 103};
/// The rows stand one under the other from here, and do not scroll.
constexpr double kRowsTop = 155;
/// The level mark beside the name, in the row's own coordinates.
constexpr Vec2 kLevelAt{270, 70};
// Read with the colour number less one: 1 gives 白色 and 5 gives 橙色.
constexpr const char* kColorNames[] = {"白色", "绿色", "蓝色", "紫色", "橙色"};

// The first entry of row.star is the class step that opens the skill, and the general's own colour
// list turns that step into a colour. With star {3, 4} and a third colour entry whose color is 2,
// the answer is 绿色.
std::string unlockColor(const Database& database, const Hero& hero, const db::GunSkill& row) {
    const db::Gun* gun = database.guns.find(hero.id);
    const int* grade = row.star.empty() ? nullptr : &row.star.front();
    const db::ClassColor* color = gun && grade ? findNth(gun->color, *grade) : nullptr;
    // A general without a row, an empty star list, a step beyond the colour list or a colour
    // outside 1 to 5 all end as colour 1, which keeps the index inside the table.
    const int index = color && color->color >= 1 && color->color <= 5 ? color->color : 1;
    return kColorNames[index - 1];
}

}  // namespace

// heroIndex must belong to a general the user has, as the result of findHero is dereferenced here
// and in the methods that build the rows.
GunSkillPanel::GunSkillPanel(MyApp& app, int heroIndex) : app_(app), heroIndex_(heroIndex) {
    named("gunSkill");
    addFrame(kSize, {.closePicture = "data/common/back1.png", .closePressed = "data/common/back2.png"});
    const Hero& hero = *app.user().findHero(heroIndex);
    add<HeroIcon>(app.db(), hero).at(-330, 225);
    add<Sprite>("data/gunSkill/pointTitle.png").anchored(anchor::left).at(-270, 225).named("pointTitle");
    points_ = add<DigitStrip>(Digits::white).anchored(anchor::left).at(-170, 225).named("points");
    countdown_ = add<Label>("", style::body).anchored(anchor::left).at(-100, 225).named("countdown");
    auto& refillButton = add<Button>("data/kit/plus.png").named("refill").at(30, 225);
    refillButton.onTap([this] { offerRefill(); });
    refillButton_ = refillButton;
    rows_ = add<Node>().named("skills").at(0, kRowsTop);
    // Comes after rows_, points_, countdown_ and refillButton_ are set, because it fills the rows
    // and ends in showPoints(), which uses the other three.
    skillShow();
    ticking_ = every(1, [this] { tick(); });
}

// The old boards must go first: addRow() takes its position from the number of children already
// there.
void GunSkillPanel::skillShow() {
    rows_->removeChildren();
    const Hero& hero = *app_.user().findHero(heroIndex_);
    for (const SkillLevel& skill : hero.skills) {
        // A skill without a database row is passed over and leaves no gap, since it adds no child.
        if (const db::GunSkill* row = app_.db().gunSkill.find(skill.skillID)) addRow(*row, skill.skillLv);
    }
    showPoints();
}

void GunSkillPanel::addRow(const db::GunSkill& row, int level) {
    const Hero& hero = *app_.user().findHero(heroIndex_);
    // Counted before the new board is added, so the first row's middle is at -0.5 * 103 = -51.5
    // and the second's at -154.5.
    const double middle = -(static_cast<double>(rows_->childCount()) + 0.5) * kRow.height;
    // Eight less than the row's pitch in height, which leaves that much space between neighbouring
    // boards.
    auto& board = rows_->add<Board>(PanelStyle::insetDark, kRow.width - 10, kRow.height - 8).named("skill");
    board.anchored(anchor::center).at(0, middle);
    const bool locked = level <= 0;
    const Color ink = locked ? style::grey : style::cream;
    auto& icon = board.add<Sprite>("actor/skill/" + row.icon + ".png").anchored(anchor::center).at(52, 47);
    if (locked) icon.setColor(style::grey);
    board.add<Label>(row.name, style::caption.sized(26).colored(ink)).anchored(anchor::left).at(110, 70);
    board.add<Label>(row.describe, style::hint.sized(18).colored(ink).wrapped(420)).anchored(anchor::left).at(110, 32);
    if (locked) {
        // A locked row ends with this line in place of a price and a button, so upgrade() is never
        // reached from it.
        board.add<Label>(fmt::format("武将进阶到{}解锁", unlockColor(app_.db(), hero, row)), style::body)
            .anchored(anchor::right)
            .at(board.width() - 20, 47);
        return;
    }
    board.adopt(lvShow(level)).at(kLevelAt - Vec2{0, kLevelHeight});
    if (const std::string* effect = findNth(row.lvDes, level)) {
        board.add<Label>(*effect, style::hint).anchored(anchor::left).at(340, 70);
    }
    // The star list has one entry for each level, so its size is the top level: with five entries,
    // a skill at level 5 shows neither price nor button.
    if (level >= std::ssize(row.star)) return;
    // The cost is read at the present level, as upgrade() reads it, so the tag and the later check
    // speak of the same price.
    const int gold = nearestNth(row.lvCost, level);
    board.add<PriceTag>(PriceTag::kGold, gold, style::caption.sized(24))
        .show(gold, PublicMethod::isEnough(app_.user(), gold, Currency::gold))
        .anchored(anchor::center)
        .at(board.width() - 150, 47);
    auto& button = board.add<Button>("data/kit/plus.png").named("upgrade").at(board.width() - 50, 47);
    // The level is fixed in the handler when the row is built. After an upgrade skillShow()
    // replaces the button, and the new one carries the new level.
    button.onTap([this, &row, level] { upgrade(row, level); });
    // The next level's star entry is the class step it asks for. With star {1, 1, 3} a skill at
    // level 2 needs gradeIndex 3; at 2 the price stays in view and the button is grey.
    if (nth(row.star, level + 1) > hero.gradeIndex) {
        button.setEnabled(false);
        button.setColor(style::grey);
    }
}

// Points are checked before gold, so a player short of both is offered the refill first. Neither
// shortage sends anything.
void GunSkillPanel::upgrade(const db::GunSkill& row, int level) {
    if (nearestNth(row.lvPiece, level) > app_.user().skillPointNum) return offerRefill();
    if (!PublicMethod::isEnough(app_.user(), nearestNth(row.lvCost, level), Currency::gold)) {
        DialogOptions dialog{.text = "大人！你的金币不够！\n无法继续！",
                             .buttons = {{.normal = "data/common/exchange.png",
                                          .pressed = "data/common/exchange_down.png",
                                          .name = "exchange"}}};
        dialog.listener = [this](int tag) {
            // Tag 1 is the dialog's single button; any other tag leaves the panel as it is.
            if (tag != 1) return;
            stop(ticking_);
            app_.enterScene(kGoldShopPage);
        };
        app_.showDialog(std::move(dialog));
        return;
    }
    // The message carries the general's index and the skill's id, but no level or price. The rows
    // are redrawn only on success, from the user's record.
    app_.send(msg::GunSkillUp{heroIndex_, row.id}, waitForAck(10s)).onSuccess(*this, [this] { skillShow(); });
}

void GunSkillPanel::showPoints() {
    const User& user = app_.user();
    const bool full = PublicMethod::missingSkillPoints(user, app_.db()) == 0;
    points_->show(user.skillPointNum);
    refillButton_->setVisible(!full);
    // nextTime is split into minutes and seconds: 125 is shown as (02:05).
    countdown_->setText(full ? "(满)" : fmt::format("({:02}:{:02})", user.nextTime / 60, user.nextTime % 60));
}

// The record moves on first, so that the line shows the new values. The rows can stay as they are,
// because upgrade() reads the points at the moment of the tap.
void GunSkillPanel::tick() {
    app_.record().tickSkillPoints();
    showPoints();
}

// The price is worked out for the text alone. The tick goes on under the dialog and may change the
// points, so refill() works it out again when the player agrees.
void GunSkillPanel::offerRefill() {
    const int price = PublicMethod::skillRefillPrice(app_.user(), app_.db());
    auto content = std::make_unique<Node>();
    auto& ask = content->add<Row>(6).anchored(anchor::center).at(0, 25);
    ask.append<Label>("是否花费", style::body.sized(28));
    ask.append<Sprite>("data/top/diamond.png").scaled(0.5);
    ask.append<Label>(fmt::format("{}补充技能点？", price), style::body.sized(28)).named("refillPrice");
    auto& rate = content->add<Row>(6).anchored(anchor::center).at(0, -25);
    rate.append<Label>("1技能点 =", style::hint.sized(24));
    rate.append<Sprite>("data/top/diamond.png").scaled(0.4);
    rate.append<Label>(std::to_string(app_.db().globle->skillPointsCost), style::hint.sized(24));
    DialogOptions dialog{.content = std::move(content),
                         .buttons = {{.normal = "data/popUpBox/buy.png", .name = "buy"}}};
    dialog.listener = [this](int tag) {
        playSound("ready", "gasOk");
        if (tag == 1) refill();
    };
    app_.showDialog(std::move(dialog));
}

void GunSkillPanel::refill() {
    if (app_.user().diamond < PublicMethod::skillRefillPrice(app_.user(), app_.db())) {
        // The callback ends the one-second tick, as the way to the gold shop does.
        return app_.showDiamondShortage([this] { stop(ticking_); });
    }
    app_.send(msg::ActiveSkill{}, waitForAck(10s)).onSuccess(*this, [this] { skillShow(); });
}

}  // namespace ms
