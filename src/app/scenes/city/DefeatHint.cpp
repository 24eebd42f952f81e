/*
 * Builds the hint panel and its three shortcuts, and wraps it in a dialog. `isUseful` is the test
 * to make before `show`, which does not make it itself. Whether a shortcut is usable is settled
 * while the panel is built and does not change while it is shown.
 */
#include "app/scenes/city/DefeatHint.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Dialog.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/Database.h"
#include "app/net/messages/City.h"
#include "app/rules/FunctionGates.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Label.h"

namespace ms {
namespace {

/// The frameless dialog that holds the hint, centred on it: the backing picture stands out above and below it.
constexpr Size kDialog{975, 50};
// Against the dialog's height of 50, 75 pixels stand out on each side.
constexpr Size kBacking{975, 200};
constexpr Color kUnusable{119, 119, 119};

bool isOpen(const MyApp& app, Feature feature) {
    return PublicMethod::judgeIsOpenFunction(app.user(), app.db(), feature);
}

}  // namespace

// The list is not that of the buttons: the mothership counts though it has no shortcut, and the
// draws do not count though they have one. With the draws alone open, the result is false.
bool DefeatHint::isUseful(const MyApp& app) {
    return std::ranges::any_of(
        std::array{Feature::exchangeShop, Feature::recruit, Feature::cultivate, Feature::motherUpgrade},
        [&app](Feature feature) { return isOpen(app, feature); });
}

DefeatHint::DefeatHint(MyApp& app) : app_(app) {
    add<Board>(PanelStyle::night, kBacking.width, kBacking.height).anchored(anchor::center);
    // The guide is placed by her top left corner.
    add<ArmatureNode>("data/newbie/guide").named("guide").at(-470, 88).play("stand", ArmatureNode::kEndless);
    add<Label>("再刷以前的关卡，才可【获得】进阶&招募的【必须材料】", style::overlay.sized(24))
        .anchored(anchor::center)
        .at(60, 50);
    // Makes the action for a button that simply enters a scene. The name is held as a pointer, so
    // it must be a literal or live as long as the button.
    const auto enter = [this](const char* scene) { return [this, scene] { app_.enterScene(scene); }; };
    // One shortcut serves two features, so either of them makes it usable.
    addShortcut("recruitBtn", -120, isOpen(app, Feature::recruit) || isOpen(app, Feature::cultivate), "endless",
                enter("EnlistScene"));
    // The city enters the summoning screen when the free draws that it needs arrive.
    addShortcut("forgeBtn", 90, isOpen(app, Feature::draws), "equipShop",
                [this] { app_.send(msg::EquipExtractRequest{}); });
    addShortcut("baseBtn", 300, isOpen(app, Feature::exchangeShop), "mother", enter("ExchangeShopScene"));
}

void DefeatHint::show(MyApp& app, const ModalOptions& layer) {
    app.showDialog(
        {.content = std::make_unique<DefeatHint>(app), .buttons = {}, .background = false, .dimensions = kDialog},
        layer);
}

void DefeatHint::addShortcut(const std::string& name, double x, bool usable, const char* sound,
                             std::function<void()> action) {
    auto& button = add<Button>(fmt::format("data/newbie/{}.png", name), fmt::format("data/newbie/{}_down.png", name))
                       .named(name)
                       .at(x, -40);
    // A locked shortcut stays in view, greyed, and gets no tap action.
    if (!usable) {
        button.setEnabled(false);
        button.setColor(kUnusable);
        return;
    }
    button.onTap([sound, action = std::move(action)] {
        playSound("main", sound);
        action();
    });
}

}  // namespace ms
