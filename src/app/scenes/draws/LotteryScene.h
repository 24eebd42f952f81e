#pragma once

#include <optional>

#include "app/core/GameScene.h"
#include "app/scenes/draws/FreeDraws.h"

namespace ms {

enum class Currency;
namespace db {
struct Gun;
}
namespace msg {
struct DrawEquipResult;
}

/// The soul summoning screen: the diamond and the gold chest side by side, what a draw brought, and the draw again.
/// The first single draw of each chest brings the general that the tutorial promises. It is entered on the server's
/// EQUIP_EXTRACT, which has brought the free draws up to date.
class LotteryScene final : public GameScene {
public:
    static constexpr const char* kName = "LotteryScene";

    explicit LotteryScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

    void onRecv(const Message& message) override;
    void onExit() override;
    void newbieShow() override;

    const FreeDraws& freeDraws() const { return freeDraws_; }
    /// Sends the draw; its result comes back to `drawEquip`.
    void requestDraw(int chestId, Currency currency, bool free);

private:
    void addIcon();
    void drawEquip(const msg::DrawEquipResult& result);
    void grantStarter();
    void showLotteryResult(const msg::DrawEquipResult& result);
    void addResultItems(Node& view, const msg::DrawEquipResult& result, bool single);
    void drawAgain();
    void recruitSucceed();

    static constexpr int kFirstChest = 1001;

    FreeDraws freeDraws_;
    /// The chest of the last draw; before any, the first chest.
    int bugIndex_ = kFirstChest;
    std::optional<Currency> isgold_;
    int lastCount_ = 1;
    const db::Gun* recruitHero_ = nullptr;
    Handle<Node> view_;
};

}  // namespace ms
