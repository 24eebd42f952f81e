#pragma once

#include <functional>

#include "app/common/Panel.h"
#include "engine/nodes/Sprite.h"

namespace ms {

class MyApp;

namespace db {
struct Item;
}

/// Where an item comes from: its recipe, which makes one piece, or else the stages that drop it. Tapping an
/// ingredient walks down to that ingredient; the chain of icons along the top leads back.
class SynthesisInterface final : public NodeOf<SynthesisInterface, Panel> {
public:
    static constexpr Size kSize{480, 500};
    /// Without an owner, a layer of its own: the popup stands whole at once and goes with the layer.
    static constexpr ModalOptions kLayer{.pop = false};

    SynthesisInterface(MyApp& app, const db::Item& item);

    /// The server made a piece of the first item of the chain, or of an ingredient further down.
    std::function<void(const std::string& code)> onSynthesised;

    /// Shows chain entry `entry` from 1, dropping those after it.
    void selectIcon(std::size_t entry);
    /// On a chain icon or the content area, where a tap does not close it.
    bool hit(Vec2 scenePoint) const;
    bool closesOnEnd(Vec2 scenePoint) const override { return !hit(scenePoint); }

private:
    /// The shown entry's picture, frame and stars under its name.
    void addItem(const db::Item& item);
    void showChain();
    void showRecipe(const db::Item& item);
    void showStages(const db::Item& item);
    void synthesise(const std::string& code, int gold);
    const db::Item* definition(const std::string& code) const;
    std::string pictureOf(const db::Item& item) const;

    MyApp& app_;
    std::vector<const db::Item*> goods_;
    std::size_t selectIndex_ = 0;
    Handle<Sprite> background_;
    Handle<Node> chain_;
    Handle<Node> content_;
};

}  // namespace ms
