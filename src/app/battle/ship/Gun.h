#pragma once

#include <optional>
#include <string>

#include "app/battle/Actor.h"
#include "app/battle/ship/ShipSide.h"
#include "app/db/Kinds.h"
#include "app/user/Loadout.h"

namespace ms {
class ArmatureNode;
class Sprite;
class ProgressTimer;
class Label;
}  // namespace ms

namespace ms::db {
struct Gun;
struct GunRes;
struct GunStorage;
}  // namespace ms::db

namespace ms::battle {

class Mother;
class ActionQueue;

/// One general mounted on a mothership. All guns of a ship stand at the main seat; only the gun in seat 1 shows and
/// fires, while the others only fill their charge. The ship aims the main gun; the gun runs its own fire cycle,
/// works out each shot's damage from the general and the lineup, and hands the projectile to `BulletFactory`.
///
/// A general whose row names a charged skill fills a charge over time; each full charge is a layer, which the main
/// gun spends on a salvo of charged shots with the skill's own bullets.
class Gun : public Actor {
public:
    /// The side's loadout must outlive the gun: the ship that owns both keeps it.
    Gun(const Fighter& hero, const Loadout& side, Map& map, Seat seat, Side camp, bool fullCharge);
    ~Gun() override;

    Layer layer() const override { return Layer::gun; }
    void update(double dt) override;

    /// Makes this the visible gun that fires.
    void mainModel();
    /// Makes this a hidden side gun; a salvo in progress is dropped, held layers stay.
    void normalModel();
    /// The developer overlay: a dot where the shots leave.
    void markShootPoint();
    /// Stops firing for good at the end of a battle.
    void win();
    /// The ship died (false) or revived (true): filling stops or resumes and the charge bars fade.
    void setStorage(bool charging);

    /// The charge-boost pickup: every gun of the battlefield, both sides, takes `amount` at its next frame; a grant
    /// not yet taken is replaced. True when `grant` is true.
    static bool powerUp(Map& map, bool grant, double amount);
    /// Tells a live opponent this gun's charge, its layers and its charged bullets left.
    void reportCharge();

    // What the ship writes.
    bool shooting = false;
    /// Of the next shot in degrees; cleared whenever the aim is set, worked out again by the next shot.
    std::optional<double> dir;
    /// The control station's bonus share on the damage.
    double shipAddAtkRate = 0;

    // What the ship, the scenes and the live match read.
    const Fighter& hero() const { return hero_; }
    const db::Gun& row() const { return *data_; }
    /// The general's names and pictures; null when the content has none.
    const db::GunRes* art() const { return res_; }
    Seat seat() const { return gunidx_; }
    Side side() const { return camp_; }
    bool isMain() const { return type_ == Kind::main; }
    bool firing() const { return state_ == State::firing; }
    /// The muzzle in the gun's own coordinates.
    Vec2 shootPoint() const;
    double storageValue() const { return storageValue_; }
    /// Charge layers held.
    int storageLayer() const { return layer_; }
    int curXskillBullet() const { return curXskillBullet_; }
    /// Charge added a frame in the present seat.
    double rateRecovery() const { return rate_recovery_; }
    const db::GunStorage* storage() const { return storage_; }
    /// Seconds left of the present fire cycle.
    double atkSpeed() const { return atkSpeed_; }
    /// The countdown at which a normal shot leaves.
    double atkTime() const { return atk_time_; }
    /// The live match writes the opponent's charge into its copy of a gun.
    void setCharge(double value, int layers, int salvoLeft);

private:
    enum class Kind { main = 1, side = 2 };
    enum class State { idle = 0, firing = 1 };
    /// A shot's bullet and damage before the pipeline.
    struct Choice {
        std::string bullet;
        double damage = 0;
        bool glows = false;
    };

    // Fire cycle
    void fireCycle(double dt);
    void doAttak(double dt);
    /// Releases one shot; `subShot` is one of a charged salvo.
    void shoot(bool subShot);
    Choice chooseShot(double base, bool subShot);
    Choice chooseNormal(double base);
    double pipeline(double damage) const;
    double duelRatio() const;
    double spartaSpeed() const;
    double spartaAttack() const;
    ActionQueue* actions() const;
    void Build_Build(const std::string& bulletCode, double damage, Vec2 at, double direction);
    void playNextAnim();
    void restartAttack(bool charged);
    bool chargedMode() const { return layer_ > 0 || curXskillBullet_ > 0; }
    bool skillBulletWaiting() const;
    double talent(int number) const;
    Mother* ship() const;

    // Charge
    void chooseStorage();
    void setRate();
    /// The speed values of the general's worn items.
    double wornSpeed() const;
    void charge(double dt);
    void subShots(double dt);
    void takeBoost();
    void showChargeBar();
    void showLayer();
    void showSkillBackground();
    void setGlow(bool on);
    void sparta();

    const Fighter hero_;
    const Loadout& side_;
    const db::Gun* data_;
    const db::GunRes* res_;
    Seat gunidx_;
    Side camp_;
    Kind type_ = Kind::main;
    State state_ = State::idle;
    bool shooted_ = false;
    /// The cycle's shot has come due; a charged cycle's sub-shots follow from then on.
    bool dueSeen_ = false;
    bool chargedCycle_ = false;
    double atkSpeed_ = 0;
    double atk_time_ = 0;
    std::string curAnim_ = "stand";
    std::string nextAnim_ = "stand";
    ArmatureNode* body_ = nullptr;
    Handle<ArmatureNode> reload_;

    // Charge state.
    const db::GunStorage* storage_ = nullptr;
    double storageValue_ = 0;
    int layer_ = 0;
    int curXskillBullet_ = 0;
    double rate_recovery_ = 0;
    int frequency_ = 1;
    std::optional<double> intervalTime_;
    bool isStorage_ = true;
    std::optional<double> grant_;
    double reportClock_ = 0;
    /// The boost row of a general without a charged skill, and its pending shot.
    const db::GunStorage* heromixGun_ = nullptr;
    bool isxulizidan_ = false;

    // Widgets of the main gun.
    Handle<Node> chargeBg_;
    Handle<ProgressTimer> chargeBar_;
    Handle<ProgressTimer> fullBar_;
    Handle<ArmatureNode> layerUp_;
    Handle<Label> layerLabel_;
    Handle<Node> glow_;
    Handle<Node> spartaGlow_;
};

}  // namespace ms::battle
