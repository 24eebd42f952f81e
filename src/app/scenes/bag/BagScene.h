#pragma once

#include "app/core/GameScene.h"
#include "app/scenes/bag/Goods.h"

namespace ms {

class BagDetail;
class Button;
class Control;
class Label;
class Sprite;
class Tab;

/// The bag: the player's items or material stacks, the details of the one tapped, and a sell mode in which unworn
/// items and whole stacks are picked and sold for gold.
class BagScene final : public GameScene {
public:
    static constexpr const char* kName = "BagScene";

    explicit BagScene(MyApp& app);
    bool exitsOnBackKey() const override { return true; }

private:
    void onRecv(const Message& message) override;
    void showNewbie();
    void addDormantButtons();
    void addSellControls();
    void showTab(GoodsKind kind);
    void setSellMode(bool on);
    void rebuildGrid();
    void goodsDetail(const Goods::Pick& cell);
    void updataSellMonye();
    void showCapacity();
    void toggleAll();
    void confirmSale();
    void sold();

    GoodsKind taskType_ = GoodsKind::equipment;
    bool isSellUI_ = false;
    bool isAllChoose_ = false;
    Handle<Goods> content_;
    Handle<Node> gridPlace_;
    Handle<Node> frame_;
    Handle<Node> dragArea_;
    Handle<BagDetail> infoBox_;
    Handle<Tab> tabs_;
    Handle<Sprite> bagSize_;
    Handle<Label> sumSellMonye_;
    Handle<Button> sellButton_;
    Handle<Node> sellControls_;
    Handle<Control> selectAll_;
    Handle<Node> selectAllTick_;
};

}  // namespace ms
