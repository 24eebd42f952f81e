#include "app/scenes/devtools/TestFlow.h"

#include "app/core/PlayerRecord.h"

namespace ms::TestFlow {

void enter(MyApp& app, SceneFactory make, std::optional<Transition> transition) {
    app.record().keepStandIn();
    app.enterScene(std::move(make), std::move(transition));
}

}  // namespace ms::TestFlow
