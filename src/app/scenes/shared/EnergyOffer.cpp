/*
 * Asks the player about an energy refill and carries out the purchase. offerEnergy shows the
 * dialog, and its listener passes an OK on to buyEnergy, which can also be called directly.
 * buyEnergy checks the day's limit, then the diamonds, and only then counts the task and sends the
 * request.
 */
#include "app/scenes/shared/EnergyOffer.h"

#include "app/common/Indicators.h"
#include "app/common/Sounds.h"
#include "app/core/MyApp.h"
#include "app/core/PlayerRecord.h"
#include "app/db/PlayerRows.h"
#include "app/rules/Energy.h"
#include "app/rules/MissionProgress.h"
#include "engine/nodes/ArmatureNode.h"

namespace ms {
namespace {

constexpr double kLineHeight = 44;

/// A stage that found too little energy says so before it asks; the top bar's offer only asks.
std::unique_ptr<Node> offerText(const User& user, const Database& database, bool ranShort, TanksPicture tanks) {
    const TextStyle text = style::body.sized(26);
    // Half a line: with two lines the first goes up 22 to 50 and the question down to 6, with the
    // remaining count at -48. A single question stays at 28 and the count at -26.
    const double top = ranShort ? kLineHeight / 2 : 0;
    auto content = std::make_unique<Node>();
    if (tanks == TanksPicture::shown)
        content->add<ArmatureNode>("data/top/tanks").playFirst(ArmatureNode::kEndless).at(-228, 14).named("tanks");
    if (ranShort) content->add<Label>("大人，气罐不足，", text).anchored(anchor::center).at(58, 28 + top);
    Row& question = content->add<Row>(2).anchored(anchor::center).at(58, 28 - top);
    question.append<Label>(ranShort ? "是否花费" : "大人，是否花费", text);
    question.add<Sprite>(PriceTag::kDiamond).fitted(32, 32);
    // Without a price the question is still built, with nothing written in the number's place.
    const std::optional<int> price = PublicMethod::energyPrice(user, database);
    question.append<Label>(
        fmt::format("{}补充{}个气罐？", price ? std::to_string(*price) : "", database.globle->buyGas), text);
    const int left = PublicMethod::energyPurchasesLeft(user, database);
    content->add<Label>(fmt::format("(今日还可以购买{}次)", left), text.sized(22).colored(style::gold))
        .at(58, -26 - top);
    return content;
}

void sayExhausted(MyApp& app) {
    const auto answered = [&app](int tag) {
        if (tag == Dialog::kOk) app.enterScene("ChargeMoneyScene");
    };
    app.showDialog({.text = "今日购买次数已用尽,\n升级VIP等级增加每日购买次数",
                    .buttons = {{.normal = "data/popUpBox/pay.png", .pressed = "data/popUpBox/pay2.png"}},
                    .listener = answered});
}

}  // namespace

void offerEnergy(MyApp& app, DiamondUse use, TanksPicture tanks, std::function<void()> onBought) {
    const bool ranShort = use == DiamondUse::stageEnergy;
    if (ranShort) playSound("ready", "popGas");
    // The listener runs after this function has returned, so it owns the callback; buyEnergy gets
    // a copy of it.
    const auto answered = [&app, use, onBought = std::move(onBought)](int tag) {
        // This sound answers every button; the one below is added for OK alone.
        playSound("ready", "gasOk");
        if (tag != Dialog::kOk) return;
        playSound("ready", "option");
        buyEnergy(app, use, onBought);
    };
    app.showDialog({.content = offerText(app.user(), app.db(), ranShort, tanks),
                    .buttons = {{.normal = "data/popUpBox/buy.png"}},
                    .listener = answered});
}

void buyEnergy(MyApp& app, DiamondUse use, std::function<void()> onBought) {
    // The limit comes before the diamonds, so a player who lacks both is told about the limit and
    // offered the way to recharge.
    if (PublicMethod::energyPurchasesLeft(app.user(), app.db()) == 0) return sayExhausted(app);
    if (app.user().diamond < *PublicMethod::energyPrice(app.user(), app.db())) return app.showDiamondShortage();
    // The board counts the purchase as it leaves; the server's next list corrects a refused one.
    app.record().countTask(TaskCode::energyBought);
    app.send(msg::UseDiamond{1, use}).onSuccess(app.scene(), [onBought = std::move(onBought)] {
        if (onBought) onBought();
    });
}

}  // namespace ms
