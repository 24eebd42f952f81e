// A switch of the soak's own that makes the server refuse a share of the requests, whatever they ask, so that every
// screen meets the refusals that it must survive. The server runs in a fork of the soak, so it has this too.

#include <random>

#include "server/Hooks.h"

namespace ms::server {
namespace {

constexpr int kWholePercent = 100;

struct RefusalSwitch {
    int percent = 0;
    std::minstd_rand random{1};
};

RefusalSwitch& refusals() {
    static RefusalSwitch instance;
    return instance;
}

/// After the handler, so that the refusal undoes whatever it did.
void maybeRefuse(Request& request) {
    const std::optional<MsgID> asked = request.asked();
    if (!asked || *asked == MsgID::ADMINISTOR || refusals().percent == 0) return;
    std::uniform_int_distribution<int> roll(1, kWholePercent);
    if (roll(refusals().random) <= refusals().percent) refuse("refused by the soak");
}

/// refuse PERCENT: refuses that share of the requests from now on.
void setRefusals(Request&, Arguments& arguments) {
    refusals().percent = arguments.number(0, kWholePercent);
}

const Registration registration("soak", [](Hooks& hooks) {
    hooks.afterRequest(maybeRefuse);
    hooks.command("refuse PERCENT", setRefusals);
});

}  // namespace
}  // namespace ms::server
