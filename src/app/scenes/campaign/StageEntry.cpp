#include "app/scenes/campaign/StageEntry.h"

#include "app/common/Indicators.h"
#include "app/core/GameScene.h"
#include "app/core/MyApp.h"
#include "app/scenes/city/CityLinks.h"
#include "app/scenes/shared/EnergyOffer.h"
#include "app/user/User.h"
#include "engine/nodes/Sprite.h"

namespace ms {
namespace {

constexpr Vec2 kEnergySlot{725, screen::height - 44};
constexpr Vec2 kPlayButton{screen::width - 223, 108};
constexpr double kFlightSeconds = 1;
constexpr double kLoaderDelay = 1.1;

}  // namespace

void requestStage(GameScene& scene, StageTicket ticket, std::function<void()> onAccepted) {
    MyApp& app = scene.app();
    const auto resend = [&scene, ticket, onAccepted] { requestStage(scene, ticket, onAccepted); };
    app.send(msg::EnterStage{ticket.kind, ticket.id}, waitFor<msg::GasInfo>())
        .onReply<msg::GasInfo>(scene,
                               [&app, ticket, resend](const msg::GasInfo& gas) {
                                   if (gas.wGasAmount < ticket.consume) {
                                       offerEnergy(app, DiamondUse::stageEnergy, resend);
                                   }
                               })
        .onSuccess(scene, onAccepted);
}

void startBattle(GameScene& scene) {
    MyApp& app = scene.app();
    auto icon = std::make_unique<Sprite>(app.user().useGold ? "data/top/goldIcon.png" : PriceTag::kEnergy);
    Sprite& flying = *icon;
    ModalLayer& layer = app.showCurtain({.alpha = 0, .position = kEnergySlot, .pop = false});
    layer.present(std::move(icon));
    flying.run(act::sequence(act::moveTo(kFlightSeconds, kPlayButton, Ease::backIn),
                             act::call([&layer] { layer.dismiss(); })));
    scene.after(kLoaderDelay, [&app] {
        whenBuilt(app, "LoadingScene", [&app] { app.enterScene("LoadingScene", MyApp::fadeTR()); });
    });
}

}  // namespace ms
