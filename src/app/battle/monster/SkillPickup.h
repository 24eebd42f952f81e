#pragma once

#include <optional>
#include <string>

#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace ms::ui {
class MyButton;
}

namespace ms::db {
struct GoodSkill;
struct PickupEffect;
}  // namespace ms::db

namespace ms::battle {

class Map;
enum class PickupActionType;
struct BattleContext;

enum class PickupKind { laser = 1, shield = 2, chargeBoost = 3 };

/// A free skill that a killed monster may leave: a button that wanders over the middle of the screen for a while
/// and, when tapped, fires the laser cannon, raises the shield or charges every gun.
///
/// Made hidden with its monster, on the host; it shows only if its monster is killed and its own chance roll won.
class SkillPickup final : public Node {
public:
    /// The box that the button wanders in.
    static constexpr double kLeft = 425;
    static constexpr double kRightMargin = 40;
    static constexpr double kBottom = 190;
    static constexpr double kTopMargin = 170;
    static constexpr double kSpeed = 55;

    /// Null when the code has no row or the row names no skill.
    static Handle<SkillPickup> create(Map& map, int stageId, const std::string& code, bool endless);

    /// The chance in percent: lower on a stage already starred, raised by the laser and shield talents.
    static double chanceOf(const BattleContext& context, const db::GoodSkill& row, PickupKind kind, int stageId,
                           bool endless);

    SkillPickup(Map& map, const db::GoodSkill& row, PickupKind kind, bool showSkill);

    /// The monster died at this point of the battlefield.
    void showSkillBtn(Map& map, Vec2 at);

    PickupKind kind() const { return kind_; }
    bool showSkill() const { return showSkill_; }
    bool shown() const { return static_cast<bool>(button_); }
    /// Seconds left on the screen.
    double count() const { return count_; }
    /// The PvP number, from the battlefield's count.
    std::optional<int> no() const { return no_; }
    bool used() const { return isSkillUse_; }
    /// Vanishing: it takes no further tap.
    bool removing() const { return removing_; }
    ui::MyButton* button() const { return button_.get(); }

    /// Uses a laser pickup for the player.
    void useSkillZhuPao();
    /// The host of a live match has granted it to the opponent.
    void markUsed() { isSkillUse_ = true; }
    /// The opponent takes a laser pickup first.
    void zhupaoUse();
    /// Plays the vanishing and removes the pickup.
    void removeBtnShow();

    void update(double dt);

private:
    const db::PickupEffect& effect() const;
    void tapped();
    void tapShield();
    void tapLaser();
    void tapChargeBoost();
    void btnMove();
    void timeLimit();
    void motherIszhupao(double dt);
    void removeBtn();
    /// Tells the other side of a live match.
    void queue(PickupActionType type);
    void floatMessage(const std::string& text);
    bool shipLost() const;
    bool blocked() const;

    /// The battlefield may go before the host that holds the pickup.
    Handle<Map> map_;
    const db::GoodSkill& row_;
    PickupKind kind_;
    bool showSkill_;
    Handle<ui::MyButton> button_;
    double count_ = 0;
    std::optional<int> no_;
    bool isSkillUse_ = false;
    bool removing_ = false;
    std::optional<Vec2> vectorPoint_;
    double zhupaoTime_ = 0;
};

}  // namespace ms::battle
