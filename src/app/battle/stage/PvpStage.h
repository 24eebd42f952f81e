#pragma once

#include <string>
#include <vector>

#include "app/battle/Map.h"
#include "app/battle/stage/WavePlayer.h"

namespace ms::db {
struct DuelRules;
struct Wave;
struct MonsterGroup;
}  // namespace ms::db

namespace ms::battle {

/// The battlefield of a fight between two motherships. It lays the fight's background, picks the arena event from
/// the two sides' mean power and plays its waves of neutral monsters in mid-field, and it is where weak points and
/// captured monsters enter the field. An expedition fight has no event: ship against ship.
///
/// Unit numbers, which match units across a live match: wave monsters carry their group's `no`, a captured monster
/// keeps the number of the one it replaces, weak points count from 1001.
class PvpStage final : public Map {
public:
    static constexpr int kFirstWeakPoint = 1001;

    /// `meanPower` is ignored in the expedition.
    PvpStage(BattleContext context, const db::DuelRules& basedata, double meanPower);

    /// Opens the first wave; once, when the fight begins.
    void start();
    void update(double dt) override;
    /// Opens the next wave; false when there is none, which leaves the last one current.
    bool nextTimeLine();

    /// A neutral monster that a side killed comes back fighting for that side.
    void refreshMonster(Actor& monster) override;
    const SpawnPickup& currentPickup() const override { return player_.pickup(); }
    /// A weak point of a ship: `hp` is its whole strength.
    void refreshMonster(const std::string& code, Vec2 at, Camp camp, double hp) override;

    const db::DuelRules& basedata() const { return basedata_; }
    const std::string& bgName() const { return bgName_; }
    /// The current wave, from 1; 0 before the first.
    int waveIndex() const { return waves_.timeIndex; }
    int foibleNo() const { return foibleNo_; }

private:
    void spawnGroup(const db::MonsterGroup& group);
    void spawnOne(const db::MonsterGroup& group, Vec2 at);
    void advance();
    /// On the side that does not host a live match, the field is seen from the other end.
    bool mirrored() const;

    const db::DuelRules& basedata_;
    const std::vector<db::Wave>* timeLines_ = nullptr;
    std::string bgName_;
    WavePlayer player_;
    int foibleNo_ = kFirstWeakPoint - 1;
};

}  // namespace ms::battle
