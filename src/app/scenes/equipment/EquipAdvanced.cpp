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
constexpr double kCardX = 130;
constexpr double kCardY = 150;
constexpr Color kLeftLines{157, 151, 119};
constexpr Color kCardName{195, 195, 195};
constexpr double kStarPitch = 26;
constexpr Color kRightLines{236, 247, 231};
constexpr Color kNote{255, 0, 0};
constexpr const char* kNoGold = "大人！你的金币不够！无法继续！";

}  // namespace

EquipAdvanced::EquipAdvanced(MyApp& app, EquipHost& host, const EquipItem& item, int heroIndex)
    : app_(app), host_(host), itemIndex_(item.index) {
    setName("equipAdvanced");
    app_.send(msg::ActionId{kBeacon});
    addFrame("装备进阶", kFrame);
    const User& user = app_.user();
    const Hero& hero = *user.findHero(heroIndex);
    const db::Equip& row = app_.db().equip.at(item.equipCode);
    addCard(row.code, -kCardX, kLeftLines);
    const bool hasNext = app_.db().equip.contains(row.next);
    if (hasNext) {
        add<Label>("→", style::caption.sized(40)).at(0, kCardY);
        addCard(row.next, kCardX, kRightLines);
    }
    const auto held = [&user, &hero](std::string_view code) {
        return PublicMethod::equipmentRisingRtar(user, hero, code);
    };
    RecipeRow& recipe = add<RecipeRow>(app_, row.cost, held, RecipeRow::kPopupLayout).at(0, -70);
    recipe.onIngredient([this](const std::string& code) {
        auto handler = onIngredient;
        close();
        if (handler) handler(code);
    });
    gold_ = recipe.gold();

    const bool covered = PublicMethod::equipIsUpStar(user, app_.db(), hero, row);
    const bool allowed = PublicMethod::gunsGrade(app_.db(), hero, row);
    auto& button = add<Button>(ButtonStyle::primary, "进阶").named("advance").at(0, -262);
    button.setEnabled(covered && allowed);
    button.onTap([this] { advance(); });
    if (covered && allowed) return;
    const char* note = covered ? "武将阶级不足，无法升星装备" : "材料不足，无法升星装备";
    add<Label>(note, style::body.sized(22).colored(kNote)).named("advanceNote").at(0, -212);
}

void EquipAdvanced::addCard(const std::string& code, double x, Color lines) {
    const db::Equip& row = app_.db().equip.at(code);
    add<Board>(PanelStyle::insetDark, 220, 290).anchored(anchor::center).at(x, kCardY - 20);
    add<Sprite>("data/common/iconBg.png").at(x, kCardY + 100);
    add<Label>(row.name, style::body.sized(20).colored(kCardName)).at(x, kCardY + 100);
    add<Sprite>(fmt::format("data/common/RisePrice{}.png", row.color)).at(x, kCardY + 20);
    add<Sprite>(GoodsIco::iconOf(app_.db(), Reward::equipment(row.code, 1))).at(x, kCardY + 20);
    add<StarRow>(row.star, 0, 22, kStarPitch).at(x, kCardY - 40);
    double y = kCardY - 75;
    for (const std::string& line : PublicMethod::getEquipPar(app_.user(), app_.db(), row, 1)) {
        add<Label>(line, style::body.sized(20).colored(lines)).at(x, y);
        y -= 26;
    }
}

void EquipAdvanced::advance() {
    if (app_.user().money < gold_) {
        app_.showDialog({.text = kNoGold, .size = 30});
        return;
    }
    // The server judges the advance by what is worn, so it must hold the edited table first.
    host_.save();
    app_.send(msg::EquipUpgrade{itemIndex_}, waitForAck(30s))
        .onSuccess(*this,
                   [this] {
                       if (onAnswer) onAnswer(true);
                   })
        .onFailure(*this, [this] {
            if (onAnswer) onAnswer(false);
        });
}

}  // namespace ms
