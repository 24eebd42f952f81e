#pragma once

#include <functional>
#include <span>

#include "app/db/Reward.h"
#include "engine/scene/Node.h"

namespace ms {

class MyApp;

/// How a screen sets the ingredients of a recipe out.
struct RecipeLayout {
    double spacing = 106;
    /// The popups put the first ingredient at the right end of the row.
    bool firstRightmost = false;
    /// Each ingredient on a slot of its own.
    bool backdrop = false;
    /// The gold row under the ingredients, red while the player cannot pay it.
    bool gold = true;
    /// Of the note on an item ingredient that the player lacks.
    int shortSize = 20;
};

/// The ingredients of a recipe in one centred row, each with what the player holds over what is needed, and under
/// them the gold that it costs. The advance, the synthesis screen and the obtain popup draw their recipes with it.
class RecipeRow : public NodeOf<RecipeRow> {
public:
    using Layout = RecipeLayout;
    static constexpr Layout kPopupLayout{.spacing = 95, .firstRightmost = true, .backdrop = true, .shortSize = 22};

    /// How many pieces of an item the recipe may take; a material counts every stack.
    using ItemsHeld = std::function<int(std::string_view equipCode)>;

    RecipeRow(MyApp& app, std::span<const db::Ingredient> recipe, const ItemsHeld& itemsHeld, Layout layout = {});

    /// Told a tapped ingredient, with the count that the recipe needs.
    RecipeRow& onIngredient(std::function<void(const Reward& need)> handler);

    /// Every material is held in its full count, and at least one spare piece of every item.
    bool covered() const { return covered_; }
    int gold() const { return gold_; }
    /// The player can pay the gold as well.
    bool affordable() const;

private:
    void addIngredient(const db::Ingredient& need, double x, const ItemsHeld& itemsHeld, const Layout& layout);

    MyApp& app_;
    std::function<void(const Reward&)> onIngredient_;
    bool covered_ = true;
    int gold_ = 0;
};

}  // namespace ms
