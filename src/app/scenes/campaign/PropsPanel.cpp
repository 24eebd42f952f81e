/*
 * Shows a row per combat prop above a full-screen touch catcher and buys props through the server.
 * A tap that reaches the catcher, or one on the close button, runs start_, while the back button
 * closes the panel without it. updateUI throws the rows away and builds them from the player's
 * current counts and today's prices; a successful purchase calls it again. buy works the price out
 * anew at the tap instead of using the one drawn in the row, and changes no count itself.
 */
#include "app/scenes/campaign/PropsPanel.h"

#include <fmt/format.h>

#include "app/common/Button.h"
#include "app/common/Dialog.h"
#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/db/ShopRows.h"
#include "app/net/messages/Campaign.h"
#include "app/rules/PropPrices.h"
#include "app/scenes/campaign/SceneFrame.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Size kFrame{760, 470};
constexpr double kRowPitch = 132;
// Three props stand at 132, 0 and -132, which leaves a gap of 12 between rows 120 high.
constexpr double kFirstRowY = 132;
constexpr Size kRow{700, 120};
constexpr ModalOptions kShortageLayer{.alpha = 178};

std::string pictureOf(db::PropType type) {
    // The enum's number is part of the file name, so type 1 reads prop01.png; renumbering
    // db::PropType would change the pictures.
    return fmt::format("data/icon/prop/prop0{}.png", static_cast<int>(type));
}

}  // namespace

PropsPanel::PropsPanel(MyApp& app, std::function<void()> start) : app_(app), start_(std::move(start)) {
    // Everything that no button takes starts the battle.
    add<Node>()
        .sized(screen::width, screen::height)
        .anchored(anchor::center)
        .atZ(-2)
        .listen({.ended = [this](const Touch&) { start_(); }, .swallow = true});
    add<Board>(PanelStyle::night, kFrame.width, kFrame.height).anchored(anchor::center).atZ(-1);
    add<Button>("data/kit/close.png").named("close").at(kFrame.width / 2 - 14, kFrame.height / 2 - 14).onTap([this] {
        start_();
    });
    add<Button>("data/common/back1.png", "data/common/back2.png")
        .named("propsBack")
        .at(kBackButtonAt - screen::center)
        .onTap([this] {
            playSound("common", "back");
            close();
        });
    add<Sprite>("data/icon/prop/startHint.png").anchored(anchor::center).at(0, -kFrame.height / 2 - 50);
    // The rows have a node of their own, so that updateUI can clear them without touching the
    // frame and its buttons.
    rows_ = add<Node>();
    updateUI();
}

void PropsPanel::updateUI() {
    rows_->removeChildren();
    const auto& props = app_.db().combatProps;
    for (std::size_t i = 0; i < props.size(); ++i) addRow(props[i], kFirstRowY - kRowPitch * static_cast<double>(i));
}

void PropsPanel::addRow(const db::CombatProp& prop, double y) {
    auto& row = rows_->add<Node>().sized(kRow.width, kRow.height).anchored(anchor::center).at(0, y);
    row.named("prop");
    auto& picture = row.add<Sprite>(pictureOf(prop.type)).anchored(anchor::center).at(70, kRow.height / 2);
    if (const int held = PublicMethod::heldProps(app_.user(), prop.type); held > 0) {
        auto& badge = picture.add<RedDot>().at(picture.width() - 6, picture.height() - 6).named("held");
        badge.showCount(held);
    }
    row.add<Label>(prop.name, style::caption.sized(26).colored(style::gold)).anchored(anchor::left).at(130, 88);
    row.add<Label>(prop.des, style::body.sized(18)).anchored(anchor::left).at(130, 42);
    const PropPrice price = PublicMethod::propPrice(prop, PublicMethod::propsBoughtToday(app_.user(), prop.type));
    const bool gold = price.currency == PropPrice::Currency::gold;
    row.add<PriceTag>(gold ? PriceTag::kGold : PriceTag::kDiamond, price.amount, style::caption.sized(24))
        .anchored(anchor::center)
        .at(470, kRow.height / 2)
        .named("price");
    // The handler keeps a reference into the database's combatProps, so that list must not be
    // rebuilt while the panel is up.
    row.add<Button>("data/ready/propBuy.png", "data/ready/propBuy_down.png")
        .named("buy")
        .at(610, kRow.height / 2)
        .onTap([this, &prop] { buy(prop); });
}

void PropsPanel::buy(const db::CombatProp& prop) {
    const User& user = app_.user();
    // With a limit of 3, a player holding 2 may still buy and one holding 3 may not.
    if (PublicMethod::heldProps(user, prop.type) >= prop.limit) {
        app_.showDialog({.text = "已补充至上限"}, kShortageLayer);
        return;
    }
    const PropPrice price = PublicMethod::propPrice(prop, PublicMethod::propsBoughtToday(user, prop.type));
    const bool gold = price.currency == PropPrice::Currency::gold;
    // Having exactly the price is enough. The currency that is short also picks the scene offered
    // in the dialog.
    if (price.amount > (gold ? user.money : user.diamond)) {
        const std::string scene = gold ? "ShopScene" : "ChargeMoneyScene";
        app_.showDialog({.text = fmt::format("大人！你的{}不够！\n无法继续！", gold ? "金币" : "钻石"),
                         .buttons = {{.normal = "data/common/exchange.png",
                                      .pressed = "data/common/exchange_down.png",
                                      .name = "exchange"}},
                         .listener =
                             [this, scene](int tag) {
                                 if (tag == Dialog::kOk) app_.enterScene(scene);
                             }},
                        kShortageLayer);
        return;
    }
    // The cast goes by number, so msg::PropKind and db::PropType must keep matching values. The
    // rows are redrawn on success alone.
    app_.send(msg::SupplementProp{static_cast<msg::PropKind>(prop.type)}).onSuccess(*this, [this] { updateUI(); });
}

}  // namespace ms
