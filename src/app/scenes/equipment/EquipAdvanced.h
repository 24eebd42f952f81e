#pragma once

#include <functional>

#include "app/common/Panel.h"

namespace ms {

class EquipHost;
class MyApp;
struct EquipItem;

namespace db {
struct Equip;
}

/// Advances a worn item by a star: the item and what it becomes side by side, the recipe with what the player holds,
/// and the button, which the host's answer closes. A tap on an ingredient asks where to get it.
class EquipAdvanced final : public NodeOf<EquipAdvanced, Panel> {
public:
    /// The host's dim layer under it: the popup stands whole at once and goes with the layer.
    static constexpr ModalOptions kLayer{.pop = false};

    EquipAdvanced(MyApp& app, EquipHost& host, const EquipItem& item, int heroIndex);

    /// Told the code of a tapped ingredient; the popup closes first.
    std::function<void(const std::string& code)> onIngredient;
    /// Told whether the server advanced the item.
    std::function<void(bool advanced)> onAnswer;

private:
    void addCards(const db::Equip& row);
    void addCard(const db::Equip& row, double x, Color lines);
    void addGold();
    void advance();

    MyApp& app_;
    EquipHost& host_;
    int itemIndex_;
    int gold_ = 0;
};

}  // namespace ms
