/*
 * Leads the player to the draws from a generals' screen: two popups end in the same request, which
 * waits behind the draws' gate, and a handler turns the server's reply into a change of scene.
 * Nothing here ties the request to its reply, so the screen that is running must pass its messages
 * to `enterSummoning` itself.
 */
#include "app/scenes/generals/SummoningRoad.h"

#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/ItemRows.h"
#include "app/net/messages/City.h"
#include "app/net/messages/Draws.h"
#include "app/rules/FunctionGates.h"
#include "app/scenes/equipment/SynthesisInterface.h"

namespace ms {
namespace {

constexpr int kShortageSize = 28;

}  // namespace

void askForSummoning(MyApp& app, SummonBell bell) {
    // The bell and the request share the callback, so a gate that stays closed gives neither the
    // sound nor the request.
    app.whenOpen(Feature::draws, [&app, bell] {
        if (bell == SummonBell::rung) playSound("main", "equipShop");
        app.send(msg::EquipExtractRequest{});
    });
}

bool enterSummoning(MyApp& app, const Message& message) {
    // Any other message gives false and changes nothing, so the caller can go on to handle it.
    const auto extract = message.as<msg::EquipExtract>();
    if (!extract) return false;
    // The reply goes into the record before the scene change is asked for.
    app.record().takeFreeDraws(*extract, true);
    app.enterScene("LotteryScene");
    return true;
}

void showTokenShortage(MyApp& app, const std::string& tokenCode) {
    DialogOptions dialog{
        .text = "大人！将令不足\n获取一些吧！",
        .size = kShortageSize,
        .buttons = {{.normal = "data/popUpBox/buy.png", .name = "summon"},
                    {.normal = "data/ready/sweep.png", .pressed = "data/ready/sweep_down.png", .name = "sources"}}};
    // Tags count the buttons from 1 in the order listed: 1 is "summon", 2 is "sources".
    // `tokenCode` is captured by copy because the listener runs after this function has returned.
    dialog.listener = [&app, tokenCode](int tag) {
        if (tag == 1) askForSummoning(app);
        // Null when the table has no such material; the "sources" button then opens nothing.
        const db::Material* token = app.db().material.find(tokenCode);
        // Its own layer: a tap that ends off the popup removes it at once.
        if (tag == 2 && token) {
            app.showModule(std::make_unique<SynthesisInterface>(app, *token), SynthesisInterface::kLayer).outClose =
                true;
        }
    };
    app.showDialog(std::move(dialog));
}

void offerSummoning(MyApp& app, const std::string& text, int size, const ModalOptions& layer, SummonBell bell) {
    DialogOptions dialog{
        .text = text,
        .size = size,
        .buttons = {{.normal = "data/common/goto1.png", .pressed = "data/common/goto2.png", .name = "goto"}}};
    dialog.listener = [&app, bell](int tag) {
        if (tag == 1) askForSummoning(app, bell);
    };
    app.showDialog(std::move(dialog), layer);
}

}  // namespace ms
