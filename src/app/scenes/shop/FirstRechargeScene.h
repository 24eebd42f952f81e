#pragma once

#include "app/core/GameScene.h"

namespace ms {

class Button;

namespace msg {
struct GetFirstGift;
}

/// The gift of the first recharge: what it holds, and the way to earn it (the diamond store) or to claim it, once.
/// The state is read when the screen is built; a purchase made meanwhile shows on the next visit.
class FirstRechargeScene final : public GameScene {
public:
    static constexpr const char* kName = "FirstRechargeScene";

    explicit FirstRechargeScene(MyApp& app);

    void onRecv(const Message& message) override;

private:
    void addRewards(Node& panel);
    void addButton(Node& panel);
    void receive();
    void received(const msg::GetFirstGift& gift);

    Handle<Button> button_;
};

}  // namespace ms
