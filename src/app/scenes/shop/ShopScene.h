#pragma once

#include "app/core/GameScene.h"

namespace ms {

class PurchaseRoad;

namespace db {
struct ShopPack;
}

/// What the store sells: gold for diamonds, or diamonds for money.
enum class ShopMode { money, diamond };

/// The store, where the game sends a player who is short of gold (and, from the shared cost check, of diamonds).
/// Gold packs are bought at once for diamonds after a confirmation; diamond packs go the purchase road.
class ShopScene final : public GameScene {
public:
    static constexpr const char* kName = "ShopScene";

    ShopScene(MyApp& app, ShopMode mode);
    bool exitsOnBackKey() const override { return true; }
    explicit ShopScene(MyApp& app) : ShopScene(app, ShopMode::money) {}

    void newbieShow() override;

private:
    const std::vector<db::ShopPack>& priceList() const;
    void addGoods();
    void buy(int row);
    void buyGold(const db::ShopPack& pack);
    void confirmGold(const db::ShopPack& pack);

    ShopMode goods_;
    Handle<PurchaseRoad> road_;
};

}  // namespace ms
