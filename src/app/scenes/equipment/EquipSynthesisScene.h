#pragma once

#include "app/core/GameScene.h"

namespace ms {

class Button;
class DragList;
class GoodsIco;
class Tab;

namespace db {
struct Equip;
}

/// The workshop: the equipment that recipes make, one star to a tab, and the recipe of the chosen one with what the
/// player holds of each ingredient. The server makes the piece; the screen checks, asks and redraws.
class EquipSynthesisScene final : public GameScene {
public:
    static constexpr const char* kName = "EquipSynthesisScene";

    /// Opens at that equipment's recipe, when it has one.
    explicit EquipSynthesisScene(MyApp& app, std::string jumpEquip = {});

private:
    void showTab(int star);
    void select(std::size_t entry);
    void updateRight();
    void synthesise();
    void synthesised();

    int taskType_ = 1;
    std::vector<const db::Equip*> entries_;
    std::vector<Handle<GoodsIco>> icons_;
    std::optional<std::size_t> selected_;
    Handle<Tab> tabs_;
    Handle<DragList> list_;
    Handle<Node> right_;
};

}  // namespace ms
