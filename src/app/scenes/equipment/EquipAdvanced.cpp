/*
 * Builds the popup that raises a piece of equipment by a star, and sends the request. The
 * constructor does all the reading: it draws the cards, lists the recipe, takes the gold price
 * from it and decides whether the button works. That price has to be known before the gold plate
 * is drawn, and `advance` checks it again on the tap. The outcome goes out through `onAnswer`; the
 * popup neither redraws nor closes itself after it.
 */
#include "app/scenes/equipment/EquipAdvanced.h"

#include "app/common/Button.h"
#include "app/common/Indicators.h"
#include "app/common/Style.h"
#include "app/core/MyApp.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/System.h"
#include "app/rules/EquipLines.h"
#include "app/rules/EquipRules.h"
#include "app/rules/MissionProgress.h"
#include "app/scenes/equipment/GoldRow.h"
#include "app/scenes/equipment/RecipeRow.h"
#include "app/scenes/shared/EquipHost.h"
#include "app/scenes/shared/GoodsIco.h"
#include "app/user/User.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr int kBeacon = 6;
constexpr Size kFrame{500, 640};
constexpr double kCardX = 110;
constexpr double kCardY = 150;
constexpr Color kLeftLines{157, 151, 119};
constexpr Color kCardName{195, 195, 195};
constexpr double kStarPitch = 26;
constexpr Color kRightLines{236, 247, 231};
constexpr Color kNote{255, 0, 0};
constexpr Color kNoGoldColor{255, 255, 225};
constexpr int kGoldSize = 22;
constexpr double kRecipeY = -70;
constexpr double kGoldY = -160;
constexpr double kNoteY = -212;
constexpr double kButtonY = -262;
constexpr const char* kNoGold = "大人！你的金币不够！无法继续！";
// The gold row draws its own figure, without the red of a shortage.
constexpr RecipeLayout kRecipeLayout{
    .spacing = 95, .firstRightmost = true, .backdrop = true, .gold = false, .shortSize = 22};

}  // namespace

// Only the item's index is kept, for the request; the item itself is read during construction
// alone. The app and the host are held by reference and must outlive the popup.
EquipAdvanced::EquipAdvanced(MyApp& app, EquipHost& host, const EquipItem& item, int heroIndex)
    : app_(app), host_(host), itemIndex_(item.index) {
    setName("equipAdvanced");
    app_.send(msg::ActionId{kBeacon});
    add<NineSlice>("data/common/generalbg3.png", kFrame.width, kFrame.height).swallowTouches();
    add<Button>("data/common/close1.png", "data/common/close2.png")
        .named("close")
        .at(kFrame.width / 2 - 30, kFrame.height / 2 - 30)
        .atZ(1)
        .onTap([this] { close(); });
    const User& user = app_.user();
    // `heroIndex` must belong to a general the user has, since the result is dereferenced at once.
    const Hero& hero = *user.findHero(heroIndex);
    const db::Equip& row = app_.db().equip.at(item.equipCode);
    addCards(row);
    // Without a cost there is no recipe row and `gold_` stays 0, so the plate shows 0.
    if (!row.cost.empty()) {
        const auto held = [&user, &hero](std::string_view code) {
            return PublicMethod::equipmentRisingRtar(user, hero, code);
        };
        RecipeRow& recipe = add<RecipeRow>(app_, row.cost, held, kRecipeLayout).at(0, kRecipeY);
        recipe.onIngredient([this](const Reward& need) {
            // Closing may destroy this popup and its `onIngredient` with it, so the callback is
            // copied to a local first.
            auto handler = onIngredient;
            close();
            if (handler) handler(need.code);
        });
        gold_ = recipe.gold();
    }
    // Both verdicts are taken once, as the popup opens. Gold is judged separately, on the tap.
    const bool covered = PublicMethod::equipIsUpStar(user, app_.db(), hero, row);
    const bool allowed = PublicMethod::gunsGrade(app_.db(), hero, row);
    addGold();
    auto& button = add<Button>("data/enlist/advanced.png", "data/enlist/advanced_down.png");
    button.named("advance").at(0, kButtonY).onTap([this] { advance(); });
    button.setEnabled(covered && allowed);
    button.setGrey(!(covered && allowed));
    if (covered && allowed) return;
    // Materials come first: when both they and the general's grade fall short, the note names only
    // the materials.
    const char* note = covered ? "武将阶级不足，无法升星装备" : "材料不足，无法升星装备";
    add<Label>(note, style::body.sized(22).colored(kNote)).named("advanceNote").at(0, kNoteY);
}

void EquipAdvanced::addCards(const db::Equip& row) {
    // At the top of a line there is nothing to set side by side.
    if (row.next.empty()) return;
    add<Sprite>("data/enlist/risingStarBg.png").at(0, kCardY - 20);
    add<Sprite>("data/enlist/advancedArrow.png").at(0, kCardY).atZ(1);
    addCard(row, -kCardX, kLeftLines);
    // If the table has no row for the next code, the right card is left out and the current one
    // still stands on the left.
    if (const db::Equip* next = app_.db().equip.find(row.next)) addCard(*next, kCardX, kRightLines);
}

void EquipAdvanced::addCard(const db::Equip& row, double x, Color lines) {
    add<Sprite>("data/enlist/equipAdvancedBg.png").at(x, kCardY - 20);
    add<Sprite>("data/common/iconBg.png").at(x, kCardY + 100);
    add<Label>(row.name, style::body.sized(20).colored(kCardName)).at(x, kCardY + 100);
    add<Sprite>(fmt::format("data/common/RisePrice{}.png", row.color)).at(x, kCardY + 20);
    add<Sprite>(GoodsIco::iconOf(app_.db(), Reward::equipment(row.code, 1))).at(x, kCardY + 20);
    add<StarRow>(row.star, 0, StarLook::rank(kStarPitch)).at(x, kCardY - 40);
    // Lines run down from y = 75 in steps of 26: 75, 49, 23 and so on. A sixth would land at -55,
    // close to the recipe row at -70.
    double y = kCardY - 75;
    for (const std::string& line : PublicMethod::getEquipPar(app_.user(), app_.db(), row, 1)) {
        add<Label>(line, style::body.sized(20).colored(lines)).at(x, y);
        y -= 26;
    }
}

void EquipAdvanced::addGold() {
    auto& plate = add<NineSlice>("data/common/blackBase4.png").at(0, kGoldY);
    auto& gold = add<GoldRow>(GoldRow::Look{.size = kGoldSize}).named("advanceGold").at(0, kGoldY);
    gold.show(gold_, true);
    constexpr double kPlateMargin = 40;
    // The plate is sized last because its width follows the figure: a figure 90 wide gives a plate
    // of 130.
    plate.sized(gold.width() + kPlateMargin, plate.height());
}

void EquipAdvanced::advance() {
    // A shortage is answered by a dialog and returns before anything is saved or sent. Holding
    // exactly the price is enough: 500 gold pays for 500.
    if (app_.user().money < gold_) {
        app_.showDialog({.text = kNoGold, .size = 30, .color = kNoGoldColor});
        return;
    }
    // The server judges the advance by what is worn, so it must hold the edited table first.
    host_.save();
    app_.send(msg::EquipUpgrade{itemIndex_}, waitForAck(30s))
        .onSuccess(*this,
                   [this] {
                       // Either outcome reaches the same callback, differing only in the flag. It
                       // is tested first because calling an empty `std::function` throws.
                       if (onAnswer) onAnswer(true);
                   })
        .onFailure(*this, [this] {
            if (onAnswer) onAnswer(false);
        });
}

}  // namespace ms
