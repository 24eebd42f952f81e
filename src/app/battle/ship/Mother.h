#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/battle/Actor.h"
#include "app/battle/ship/MotherEquip.h"
#include "app/battle/ship/ShipSide.h"
#include "app/battle/ship/ShipSkills.h"
#include "app/db/ShipRows.h"
#include "app/user/Loadout.h"

namespace ms {
class ArmatureNode;
class Sprite;
}  // namespace ms

namespace ms::db {
struct ArenaEvent;
struct MotherShipSkill;
}  // namespace ms::db

namespace ms::battle {

class ActionQueue;
class BattleHost;
class Gun;
class Monster;

/// Where every battle stands the player's ship, so that a battle run without a screen meets the same geometry.
inline constexpr Vec2 kShipInBattle{-170, -160};

/// The player's mothership: the object the monsters attack and the player defends. It carries the lineup as guns,
/// the stations it has unlocked, the three ship skills (shield, laser cannon, ram) and the hit points whose loss ends
/// the battle. The host aims it with `attack` and `stopAttack`; monsters, projectiles and its own contact test damage
/// it through `onDamage`.
///
/// The opponent's ship of a PvP fight is the same class on the other side (`OtherMother`): its guns, stations and
/// units take the opponent's camp and every formula reads the opponent's loadout.
class Mother : public Actor {
public:
    /// Builds the ship of `side` on the battlefield; the loadout is copied. `inBattle` mounts the guns and sets the
    /// skills; `fullCharge` starts every gun with full charge layers.
    Mother(Map& map, const Loadout& side, bool inBattle, bool fullCharge);
    ~Mother() override;

    Layer layer() const override { return Layer::mother; }
    void update(double dt) override;
    void pause(bool paused) override;
    void die() override;
    /// Damage to the hull at a point; returns the death code that the attacker takes, none when it is not used up.
    std::optional<Death> onDamage(double damage, Vec2 at, HullDamage kind) override;
    using Actor::onDamage;
    /// The hull's box against the other's shape.
    bool isCollided(const Actor& other) const override;
    bool isCollided(const ShapeBox& rect) const override;
    std::optional<Vec2> aimPoint() const override { return shoot; }
    bool standing() const override { return !death.has_value() && hp > 0; }

    void addHp(double amount);
    /// Hit points afresh, from the lineup and the hull's level.
    void setHP();

    // Aiming. `attack` and `stopAttack` are the player's and are reported to a live opponent; the two `set` forms
    // replay the opponent's relayed actions.
    void attack(Vec2 at);
    void setAttack(Vec2 at);
    void stopAttack();
    void setStopAttack();
    /// Swaps the general of `seat` with the main general.
    void changeGun(Seat seat);

    /// Back from death (PvE): full hit points, the ram ready, charging again. The host adds the ship back first.
    void motherRetry();
    void win();

    // Skills. Each answers true only for a free use that took place; a paid one takes place and answers false,
    // and none takes place while its cooldown runs or without hit points.
    bool openShield(SkillUse use);
    bool bigGun(SkillUse use);
    bool crash(SkillUse use);

    // Stations.
    void setGunActive(bool on);
    void setBatteryActive(bool on);
    bool isGunActive() const;
    bool isBatteryActive() const;
    /// Hiding begins (false): both firing stations go off, remembered; it ends (true): they come back.
    void setHidGunAndBattery(bool restore);
    /// The repair of one period of the repair station at `level`.
    double upBaseAttribute(int kind, int level) const;

    Side side() const { return side_; }
    const Loadout& loadout() const { return loadout_; }
    const db::MotherShip& row() const { return *data_; }
    /// The art after remoulding; the row itself is never changed.
    const db::ShipArt& art() const { return res_; }
    Gun* gun(Seat seat) const;
    Gun* mainGun() const { return gun(Seat::mainGeneral); }
    MotherEquip* part(StationKind kind) const;
    const db::MotherShipSkill* skillRow() const { return skill_; }
    const SkillValues& laserValues() const { return laserValues_; }
    const SkillValues& shieldValues() const { return shieldValues_; }
    const SkillValues& ramValues() const { return ram_; }
    const SkillClock& laserClock() const { return bigGunTime_; }
    const SkillClock& shieldClock() const { return shieldTime_; }
    const SkillClock& ramClock() const { return crashTime_; }
    /// The shield's picture on the host, while one is up.
    Node* shieldEffect() const { return shield_.get(); }
    /// Free rams left in this battle.
    int freeRams() const { return freeRams_; }
    /// The camp of the ship's own projectiles and units.
    Camp camp() const { return campOf(side_); }

    double hp = 0;
    double maxhp = 0;
    /// All damage taken, shown after a PvP fight.
    double sumDamage = 0;
    /// Set by every hit; the host flashes its hit overlay and clears it.
    bool ishitmother = false;
    /// The death fade has ended; the PvP scene ends the fight on it.
    bool lose = false;
    /// Where the main gun aims, in scene coordinates.
    std::optional<Vec2> shoot;
    /// The laser's stun, in seconds.
    double stun = 0.2;
    bool isopenShield = false;
    double shield_hp = 0;
    std::optional<double> shield_tm;
    bool iscrash = false;
    /// The weak-point clock of a PvP fight.
    double pvpExitTime = 0;

    /// Tells the host that the hit points changed.
    virtual void updateTitle();

protected:
    /// For `OtherMother`, which mirrors every side-dependent choice.
    Mother(Map& map, const Loadout& side, bool inBattle, bool fullCharge, Side which);

private:
    void build(bool inBattle, bool fullCharge);
    void mountSeat(Seat seat, bool fullCharge);
    /// The hull slot that a seat's row names, or the hull's mount when the hull has no such slot.
    Node& seatPoint(Seat seat) const;
    Node& addPiece(const std::string& path, Vec2 at, int z);
    void addStation(StationKind kind, const std::string& rowCode, std::vector<Handle<ArmatureNode>> animations,
                    Handle<Node> body);
    ActionQueue* actions() const;

    void checkHit();
    void contact(Monster& monster, bool ram);
    void readiness();
    void showFoible(double dt);
    void spawnWeakPoints(const db::ArenaEvent& event);
    void sendPvpMotherHp();
    void hurtTint();
    void shakeField();

    // Skills.
    void chooseSkillRow();
    /// The values of a paid use, outside duels.
    void shillValue();
    /// The values of one skill, scaled by a free use's factor.
    void setLaserValues(double factor);
    void setShieldValues(double factor);
    void setRamValues(double factor);
    /// The VIP privilege shortens the player's ram delay.
    void shortenRam();
    bool pastTutorialStep(int step) const;
    void skillClocks(double dt);
    void endShield();
    Node& placeShield(ArmatureNode& effect) const;
    void shieldSpark(double y);
    void laserStrike();
    void spendRam();
    Vec2 ramCorner(double time) const;
    void ramFrame(double dt);
    void endRam();
    void ramReady();

    Side side_;
    Loadout loadout_;
    const db::MotherShip* data_;
    db::ShipArt res_;
    ArmatureNode* body_ = nullptr;
    Handle<Node> mount_;
    std::array<Handle<Gun>, 5> guns_;
    std::array<Handle<Node>, 5> gunHead_;
    std::array<std::unique_ptr<MotherEquip>, 4> parts_;
    Handle<ArmatureNode> dragonGun_;
    bool is_gunactive_ = false;
    bool is_batteryactive_ = false;
    /// The on-states that hiding or a ram switched off, to be restored.
    std::optional<std::pair<bool, bool>> hidden_;
    std::optional<std::pair<bool, bool>> ramSwitched_;
    TaskId shake_{};
    /// How far the running shake has moved the battlefield; it outlives a restart, which carries on from it.
    std::shared_ptr<Vec2> shakeApplied_ = std::make_shared<Vec2>();

    const db::MotherShipSkill* skill_ = nullptr;
    SkillValues laserValues_;
    SkillValues shieldValues_;
    SkillValues ram_;
    SkillClock bigGunTime_;
    SkillClock shieldTime_;
    SkillClock crashTime_;
    bool laserArmed_ = false;
    Handle<Node> shield_;
    double ramClock_ = 0;
    Vec2 ramStart_;
    Handle<Node> rush_;
    /// Creation numbers of the units that a ram has hit, by layer; the monsters' marks clear with the cooldown.
    std::vector<int> ramMarkedMonsters_;
    std::vector<int> ramMarkedUnits_;
    int freeRams_ = 0;
};

}  // namespace ms::battle
