#pragma once

#include "app/core/GameScene.h"

namespace ms {

struct Reward;

namespace db {
struct GiftRecharge;
struct Gun;
}  // namespace db

/// The hero event: a general for whoever has recharged enough diamonds. It shows how far the player has come,
/// leads to the diamond store until the goal is met, and then gives the general, or a material to one who has him.
class TopUpActivitiesScene final : public GameScene {
public:
    static constexpr const char* kName = "TopUpActivitiesScene";

    explicit TopUpActivitiesScene(MyApp& app);

private:
    void build();
    void addProgress(Node& side, const db::GiftRecharge& row, bool claimed);
    /// Digits and "/" in the VIP digit pictures.
    void numShow(const std::string& text, Node& parent, double x, double y);
    void claim(const db::GiftRecharge& row);
    void claimed(const db::GiftRecharge& row, bool generalGiven);
    /// The material given in place of a general whom the player has.
    void goodShow(const Reward& material);

    Handle<Node> page_;
};

}  // namespace ms
