/*
 * Takes the player from a chosen stage into its battle in two steps. requestStage asks the server
 * first and, when the energy it reports is too low, puts a refill offer in between and then starts
 * over. startBattle only plays the icon's flight and changes to the loading scene; it checks no
 * energy itself, so a caller runs it after the stage has been accepted.
 */
#include "app/scenes/campaign/StageEntry.h"

#include "app/common/Indicators.h"
#include "app/core/GameScene.h"
#include "app/core/MyApp.h"
#include "app/scenes/loading/LoadingScene.h"
#include "app/scenes/shared/EnergyOffer.h"
#include "app/user/User.h"
#include "engine/nodes/ArmatureNode.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Vec2 kEnergySlot{725, screen::height - 44};
constexpr Vec2 kPlayButton{screen::width - 223, 108};
constexpr double kFlightSeconds = 1;
constexpr double kLoaderDelay = 1.1;
constexpr const char* kGoldIcon = "data/top/goldIcon";

}  // namespace

void requestStage(GameScene& scene, StageTicket ticket, std::function<void()> onAccepted) {
    MyApp& app = scene.app();
    // Captures the ticket and the callback by value, because it runs long after this call has
    // returned. It repeats the whole request, so a refill that is still too small leads to the
    // offer again.
    const auto resend = [&scene, ticket, onAccepted] { requestStage(scene, ticket, onAccepted); };
    app.send(msg::EnterStage{ticket.kind, ticket.id}, waitFor<msg::GasInfo>())
        .onReply<msg::GasInfo>(scene,
                               [&app, ticket, resend](const msg::GasInfo& gas) {
                                   // Energy equal to the cost is enough: 6 against a cost of 6
                                   // brings no offer.
                                   if (gas.wGasAmount < ticket.consume) {
                                       const bool activity = ticket.kind == StageEntry::activity;
                                       offerEnergy(app, DiamondUse::stageEnergy,
                                                   activity ? TanksPicture::shown : TanksPicture::none, resend);
                                   }
                               })
        .onSuccess(scene, onAccepted);
}

void startBattle(GameScene& scene, BattleKind kind) {
    MyApp& app = scene.app();
    // While gold pays double, the gold icon flies with its glow.
    std::unique_ptr<Node> icon = std::make_unique<Sprite>(PriceTag::kEnergy);
    if (app.user().useGold) {
        auto gold = std::make_unique<ArmatureNode>(kGoldIcon);
        gold->playFirst(ArmatureNode::kEndless);
        icon = std::move(gold);
    }
    icon->setName("energyFlight");
    // Taken before the move below, which leaves icon null.
    Node& flying = *icon;
    ModalLayer& layer = app.showCurtain({.position = kEnergySlot});
    layer.present(std::move(icon));
    flying.run(act::sequence(act::moveTo(kFlightSeconds, kPlayButton, Ease::backIn),
                             act::call([&layer] { layer.dismiss(); })));
    // Starts 0.1 s after the one-second flight ends, so the icon lands before the scene changes.
    scene.after(kLoaderDelay, [&app, kind] {
        app.enterScene(MyApp::factoryOf<LoadingScene>(BattleStart{.kind = kind}), MyApp::fadeTR());
    });
}

}  // namespace ms
