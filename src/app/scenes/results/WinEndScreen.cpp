/*
 * Gives a won stage its closing view: the buttons that lead on, a row of generals and shortcuts to
 * features. WinBox builds it hidden, before the player record takes the win, so the generals' row
 * is decided on the record as it stood until then. `present` runs at the end of the box and picks
 * the buttons from the user's state at that moment. Looking for the next stage also fills
 * `nextStage_` and `underpowered_`, which later taps rely on. A stage entry is hosted by this
 * screen while the box stays, or by the scene once `leave_` has removed it.
 */
#include "app/scenes/results/WinEndScreen.h"

#include "app/scenes/results/ResultReport.h"

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/common/Panel.h"
#include "app/common/Sounds.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/GunRows.h"
#include "app/db/PlayerRows.h"
#include "app/db/StageRows.h"
#include "app/rules/StageNavigation.h"
#include "app/rules/TeamPower.h"
#include "app/scenes/shared/FeatureEntry.h"
#include "app/scenes/shared/Newbie.h"
#include "engine/base/Text.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr double kButtonY = 373;
constexpr double kLineY = 250;
constexpr double kIconY = 515;
constexpr double kHeroIconStep = 120;
// Relative to the row's node at x 165, so the icons stand at x 120, 240, 360 and so on.
constexpr double kFirstHeroIcon = -45;
constexpr double kHeroNameScale = 0.75;
/// More icons than this stand without a base.
constexpr std::size_t kMostBased = 3;
constexpr double kFeatureIconStep = 128;
constexpr double kRightmostIcon = 1217;

constexpr int kActivitiesCode = 9;

// Ties a code from the `openFunctionCond` rows to a picture under data/stage/newSystem and to the
// name that the scene factories know the screen by.
struct FeatureShortcut {
    int code;
    const char* icon;
    const char* scene;
};

// The shortcuts of the features that a stage opens, by the row's code.
constexpr std::array kShortcuts{
    FeatureShortcut{1, "wjzm", "EnlistScene"},
    FeatureShortcut{2, "wjsj", "EnlistScene"},
    FeatureShortcut{3, "rw", "TaskScene"},
    FeatureShortcut{4, "czzs", "ChargeMoneyScene"},
    FeatureShortcut{5, "dhjb", kGoldShopPage},
    FeatureShortcut{7, "shz", "MotherShipUpgradeScene"},
    FeatureShortcut{8, "tjp", "ExchangeShopScene"},
    FeatureShortcut{9, "tz", "ActivityScene"},
    FeatureShortcut{10, "zbqh", "EquipIntensifyScene"},
    FeatureShortcut{11, "tptj", "EndlessScene"},
    FeatureShortcut{12, "jhzh", "LotteryScene"},
    FeatureShortcut{13, "gz", "ShipRemouldScene"},
    FeatureShortcut{14, "zgtf", "GeniusScene"},
    FeatureShortcut{15, "txdy", "UnparalleledReadyScene"},
    FeatureShortcut{16, "apparel", "EnlistScene"},
    FeatureShortcut{17, "hjkd", "GoldHoleScene"},
};

// Null for a code without a shortcut, such as 6, and the caller then passes over the row. The
// pointer leads into the constant table, so it may be kept.
const FeatureShortcut* shortcutOf(int code) {
    const auto found = std::ranges::find(kShortcuts, code, &FeatureShortcut::code);
    return found == kShortcuts.end() ? nullptr : &*found;
}

// The limit applies only while the user is in an activity. Attempts are counted per series, so the
// activity's code is first turned into its series; an unknown series, or one without an entry in
// `openActivity`, counts as no attempts left.
bool hasAttemptsLeft(const User& user, const Database& database) {
    if (!user.isActivity) return true;
    const auto series = PublicMethod::getTaskId(database, user.ActivityCode);
    const auto left = series ? user.openActivity.find(*series) : user.openActivity.end();
    return left != user.openActivity.end() && left->second > 0;
}

}  // namespace

// One or two icons have places of their own; from three on the row grows leftwards from the
// rightmost place. Three icons stand at 961, 1089 and 1217. The result has exactly `count`
// entries, which the caller indexes by shortcut.
std::vector<double> featureIconXs(std::size_t count) {
    switch (count) {
        case 0: return {};
        case 1: return {1179};
        case 2: return {1088, 1216};
        default: {
            std::vector<double> xs;
            for (std::size_t i = 0; i < count; ++i) {
                xs.push_back(kRightmostIcon - kFeatureIconStep * static_cast<double>(count - 1 - i));
            }
            return xs;
        }
    }
}

WinEndScreen::WinEndScreen(MyApp& app, const BattleResult& result, int stars, std::function<void()> leave)
    : app_(app), result_(result), stars_(stars), leave_(std::move(leave)) {
    setName("winEnd");
    setVisible(false);
    add<Board>(PanelStyle::night, 1000, 110).at(screen::cx, kButtonY);
    back_ = &add<Button>(ButtonStyle::secondary, "返回").named("back").at(388, kButtonY);
    back_->onTap([this] { tapBack(); });
    next_ = &add<Button>(ButtonStyle::primary, "下一关").named("next").at(659, kButtonY).shown(false);
    next_->onTap([this] { tapNext(); });
    again_ = &add<Button>(ButtonStyle::primary, "再来一次").named("again").at(932, kButtonY).shown(false);
    again_->onTap([this] { playAgain(); });
    addGeneralIcons();
    addFeatureIcons();
}

void WinEndScreen::present() {
    setVisible(true);
    const User& user = app_.user();
    const int stageId = result_.stage->id;
    if (Newbie::IsAddNewbie(user, app_.db(), stageId)) {
        // A tap takes the guide away, and reaches the button under it as well.
        GameScene& scene = app_.scene();
        app_.addNewbie(scene, {.onTouch = [this, &scene](TouchPhase phase, const Touch&) {
                           if (phase == TouchPhase::ended) app_.removeNewbie(scene);
                       }});
    }
    // With nothing left to play on, the back button stands alone. This returns before
    // `addNextStage`, so no next stage is looked up and no power is noted.
    if (stageId == kFirstBattleStage || user.energy.count <= 0 || !hasAttemptsLeft(user, app_.db())) {
        back_->setX(626);
        return;
    }
    again_->setVisible(true);
    // An activity never looks for a next stage. When there is one, the three buttons keep the
    // places they were built at; otherwise the remaining two move to 515 and 765, evenly about
    // 640.
    if (!result_.activity && addNextStage()) {
        next_->setVisible(true);
        return;
    }
    back_->setX(515);
    again_->setX(765);
}

void WinEndScreen::addGeneralIcons() {
    const User& user = app_.user();
    const int stageId = result_.stage->id;
    const auto record = user.task.find(stageId);
    const bool replayed = record != user.task.end() && record->second.cleared();
    if (!(stageId == kFirstBattleStage && user.initialTask) && !replayed) return;
    Node& icons = add().named("newGenerals").at(165, kIconY);
    int placed = 0;
    for (const db::Gun& row : app_.db().guns) {
        if (row.passId != stageId || row.star != 1) continue;
        const db::GunRes* look = app_.db().gunsRes.find(row.resCode);
        // A row without a look is passed over before `placed` goes up, so it leaves no gap in the
        // row.
        if (!look) continue;
        auto& icon = icons.add<Button>("data/common/hero_icon.png")
                         .named("general")
                         .at(kFirstHeroIcon + kHeroIconStep * placed++, 0);
        icon.add<Sprite>(fmt::format("data/icon/hero/{}_s.png", look->res)).fitted(96, 96).at(icon.center());
        icon.add<Sprite>(fmt::format("data/icon/heroname/{}.png", look->res))
            .scaled(kHeroNameScale)
            .at(icon.center() - Vec2{0, 66});
        // The hall opens as it always does: it takes no general to open on.
        icon.onTap([this] { app_.enterScene("EnlistScene"); });
        // A general's icon stays visible but dead when the game has no such scene, whereas a
        // feature's icon is left out altogether.
        icon.setEnabled(app_.scenes().factories.contains("EnlistScene"));
    }
    if (placed == 0) return;
    if (placed <= static_cast<int>(kMostBased)) {
        // The middle between the first and last icon: two icons at -45 and 75 put the base at 15.
        const double middle = kFirstHeroIcon + kHeroIconStep * (placed - 1) / 2.0;
        icons.add<Sprite>(fmt::format("data/stage/openHero{}.png", placed)).named("heroBase").at(middle, 0).atZ(-1);
    }
}

void WinEndScreen::addFeatureIcons() {
    std::vector<const FeatureShortcut*> shortcuts;
    for (const db::OpenFunctionCond& row : app_.db().openFunctionCond) {
        const FeatureShortcut* shortcut = row.task == result_.stage->id ? shortcutOf(row.code) : nullptr;
        // A shortcut leads only to a screen that the game has.
        if (shortcut && app_.scenes().factories.contains(shortcut->scene)) shortcuts.push_back(shortcut);
    }
    const std::vector<double> xs = featureIconXs(shortcuts.size());
    for (std::size_t i = 0; i < shortcuts.size(); ++i) {
        const FeatureShortcut& shortcut = *shortcuts[i];
        add<Button>(fmt::format("data/stage/newSystem/{}.png", shortcut.icon))
            .named("feature")
            .at(xs[i], kIconY)
            .onTap([this, code = shortcut.code, scene = std::string(shortcut.scene)] {
                // Taken out of the member first, because `leave_` removes the box and this screen
                // with it.
                MyApp& app = app_;
                // The activities open at once, over the box; every other shortcut takes it away first.
                if (code != kActivitiesCode) leave_();
                enterFeatureScene(app, scene, EntryFrom::winBox);
            });
    }
    // Also guards `front` and `back` below, which need at least one place.
    if (shortcuts.empty()) return;
    if (shortcuts.size() <= kMostBased) {
        add<Sprite>(fmt::format("data/stage/openSystem{}.png", shortcuts.size()))
            .named("featureBase")
            .at((xs.front() + xs.back()) / 2, kIconY)
            .atZ(-1);
    }
}

// Returns false before adding any node, so a refused stage leaves no line behind. `nextStage_` may
// be set even then, but the button that uses it stays hidden.
bool WinEndScreen::addNextStage() {
    const Database& database = app_.db();
    nextStage_ = PublicMethod::getNextTaskID(database, result_.stage->id);
    const db::Stage* next = nextStage_ ? database.taskInfo.findById(*nextStage_) : nullptr;
    const User& user = app_.user();
    if (!next || next->playerLv > user.lv) return false;
    // A next stage outside the campaign type must name a stage to be passed first, and the user
    // must have cleared it; one that names none is refused. The level check above lets an equal
    // level through.
    if (next->type != db::StageType::campaign && !(next->passId && PublicMethod::clearance(user, *next->passId))) {
        return false;
    }
    const int power = app_.record().notePower();
    // Power equal to the stage's figure is enough: against 5000, only 4999 or less turns red and
    // brings up the warning in `tapNext`.
    underpowered_ = power < next->fightingCap;
    Node& line = add<Board>(PanelStyle::insetDark, 760, 64).named("nextLine").at(screen::cx, kLineY);
    const double middle = line.center().y;
    Label& name = line.add<Label>("下一关:  " + next->name, style::body.sized(28)).anchored(anchor::left);
    name.at(30, middle);
    if (next->type == db::StageType::elite) {
        // Placed by the measured width of the name, so the mark follows it: a name 200 wide
        // starting at 30 puts the mark at 238.
        line.add<Sprite>("data/select/eliteTag.png")
            .named("eliteMark")
            .anchored(anchor::left)
            .at(name.x() + name.width() + 8, middle);
    }
    const TextStyle& powerStyle = style::body;
    Label& cap = line.add<Label>(fmt::format("战斗力：{}/", next->fightingCap), powerStyle).anchored(anchor::left);
    cap.at(470, middle);
    line.add<Label>(std::to_string(power), underpowered_ ? powerStyle.colored(style::red) : powerStyle)
        .named("power")
        .anchored(anchor::left)
        .at(cap.x() + cap.width(), middle);
    return true;
}

void WinEndScreen::tapBack() {
    // The host's own way back goes quietly; only a box left without one sounds as it goes to the city.
    if (result_.onBack) return result_.onBack();
    playSound("stage", "back");
    app_.enterScene("MainScene");
}

void WinEndScreen::tapNext() {
    if (!underpowered_) {
        playSound("stage", "next");
        return goNext();
    }
    // The listener's tag 1 goes to the city to grow stronger, and is noted as a defeat though the
    // stage was won; tag 2 goes on regardless. Any other tag does nothing here, and the end screen
    // stays as it was.
    app_.showDialog({.text = "开始当前关卡有失败的风险,\n建议先强化实力",
                     .size = 30,
                     .buttons = {{.normal = "data/stage/strengthen.png", .name = "strengthen"},
                                 {.normal = "data/stage/fightOn.png", .name = "fight"}},
                     .listener = [this](int tag) {
                         if (tag == 1) {
                             app_.record().noteDefeat();
                             app_.enterScene("MainScene");
                         } else if (tag == 2) {
                             playSound("stage", "next");
                             fightOn();
                         }
                     }});
}

void WinEndScreen::goNext() {
    if (!nextStage_) return;
    enterStage(StageEntry::campaign, *nextStage_);
}

/// Past the power warning the box goes first; the entry then belongs to the scene.
void WinEndScreen::fightOn() {
    if (!nextStage_) return;
    // Both values are copied out before `leave_`, as no member may be read once the box is gone.
    MyApp& app = app_;
    const int next = *nextStage_;
    leave_();
    enterStageFromResult(app, app.scene(), StageEntry::campaign, next);
}

void WinEndScreen::playAgain() {
    playSound("stage", "again");
    const User& user = app_.user();
    if (result_.activity) {
        // The activity is looked up by the user's current code, not by the stage just won. Without
        // a row for it the tap only sounds.
        if (const auto* row = app_.db().activity.find(user.ActivityCode)) enterStage(StageEntry::activity, row->id);
        return;
    }
    enterStage(StageEntry::campaign, result_.stage->id);
}

void WinEndScreen::enterStage(StageEntry kind, int id) {
    // The box stays while the entry is pending, and a refusal leaves its buttons to try again or go back.
    enterStageFromResult(app_, *this, kind, id);
}

}  // namespace ms
