#pragma once

#include "app/core/GameScene.h"

namespace ms {

enum class CardState;
class CardPanel;
class PurchaseRoad;

namespace msg {
struct SendMonthWeekCardInfo;
}

/// The diamond store, where every recharge button of the game leads: six diamond packs and the month and week
/// cards, whose daily diamonds are claimed here too. The cards can be touched once the server has said how they
/// stand; a claim changes nothing here until it says so again.
class ChargeMoneyScene final : public GameScene {
public:
    static constexpr const char* kName = "ChargeMoneyScene";

    explicit ChargeMoneyScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

    void onRecv(const Message& message) override;

private:
    void addPacks();
    void addCards();
    void buy(int pack);
    void tapCard(int cardType);
    void updateMonthWeek(const msg::SendMonthWeekCardInfo& info);

    Handle<PurchaseRoad> road_;
    /// By card type.
    std::map<int, Handle<CardPanel>> buyBtn_;
    std::map<int, CardState> cardState_;
};

}  // namespace ms
