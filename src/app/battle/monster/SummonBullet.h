#pragma once

#include <optional>
#include <vector>

#include "app/battle/BattleHost.h"
#include "app/battle/monster/Monster.h"

namespace ms::db {
struct BulletRow;
}

namespace ms::battle {

/// A monster that fights for a camp: the player's side (own) or, in an arena fight, the opponent's. Units walk their
/// path or straight to the mothership's aim point, shoot with their camp's projectiles, heal their side and duel the
/// hostile units that they touch. Everything else is monster behaviour.
class SummonBullet : public Monster {
public:
    /// One unit for each entry of a summoning bullet row, added to the battlefield. A gun's shot passes its hit
    /// points and repair, which give the units their shares; a plain attack gives none.
    static std::vector<Actor*> sumonMonster(const db::BulletRow& row, const BulletAttack& attack, Vec2 at, Map& map,
                                            Camp camp);
    /// The hostile monsters of a "zhaohuan_m" row around a shot's point, added to the battlefield.
    static std::vector<Actor*> spawnMonsters(const db::BulletRow& row, Map& map, Vec2 at);

    /// Null for a code without a row; the caller adds it. A unit without a main path heads for the aim point, or
    /// for `stopX` on the way there, unless `noTarget`.
    static std::unique_ptr<SummonBullet> newMonster(const std::string& code, Vec2 at, Map& map,
                                                    const db::MonsterGroup* group, const std::string& path,
                                                    bool noTarget, std::optional<Camp> camp,
                                                    std::optional<double> stopX = std::nullopt,
                                                    const SpawnPickup& pickup = {});

    SummonBullet(const db::Monster& row, const db::MonsterRes* res, Map& field);

    Layer layer() const override { return Layer::summonbullet; }
    void update(double dt) override;

    double shootAddAtk = 0;
    double healthAdd = 0;
    bool isGunSkill = false;

protected:
    Monster* createMonster(std::size_t module) override;
    void onShoot(std::size_t entry) override;
    void healthHp(std::size_t entry) override;
    void onFight(std::size_t entry) override;

private:
    void aimAt(std::optional<double> stopX);
    void checkHit();
    bool hostileTo(const Actor& other) const;
    DuelFactors factors() const;

    bool hasTarget_ = false;
};

}  // namespace ms::battle
