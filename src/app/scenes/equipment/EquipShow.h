#pragma once

#include <functional>

#include "app/common/Panel.h"

namespace ms {

class Button;
class MyApp;
class SynthesisInterface;

namespace db {
struct Equip;
}

/// What an empty slot requires at the general's class: its picture, name and base properties, and a button that
/// opens beside it where the item is made or dropped. A tap outside closes it.
class EquipShow final : public NodeOf<EquipShow, Panel> {
public:
    static constexpr Size kSize{400, 500};
    /// Its own dimming layer: the popup stands whole at once and goes with the layer.
    static constexpr ModalOptions kLayer{.pop = false};

    EquipShow(MyApp& app, const db::Equip& row);

    /// Passed on from the synthesis panel.
    std::function<void(const std::string& code)> onSynthesised;

    /// A tap closes it only outside the box and off the synthesis panel beside it.
    bool closesOnEnd(Vec2 scenePoint) const override;

private:
    void addItem();
    void openSynthesis();

    MyApp& app_;
    const db::Equip& row_;
    Handle<Node> box_;
    Handle<NineSlice> board_;
    Handle<Button> button_;
    Handle<SynthesisInterface> synthesis_;
};

}  // namespace ms
