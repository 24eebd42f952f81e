#pragma once

#include "app/net/Message.h"
#include "app/net/messages/LiveMatch.h"

namespace ms {

class Database;
class LiveFight;
struct User;

namespace battle {
class Map;
}

/// Replays what the opponent did on this side's battlefield: his ship's aim, guns, charge and stations, the hit
/// points of both ships, the deaths of units they share, his weak points and the laser pickups. His x coordinates
/// are mirrored and his camps swapped. A record that names no such thing, or holds a value that his side could not
/// have sent, is skipped.
class BatchApplier {
public:
    static constexpr double kScreenWidth = 1280;

    BatchApplier(User& user, const Database& database, LiveFight& fight, battle::Map& map)
        : user_(user), database_(database), fight_(fight), map_(map) {}

    /// A batch, or one weak-point group or aim alone; other messages change nothing.
    void apply(const Message& message);
    /// Record by record in the order of their numbers, whichever list holds each.
    void apply(const msg::PvpSynchronizationData& batch);

private:
    void apply(const msg::WeakPointsRecord& record);
    void apply(const msg::AttackRecord& record);
    void apply(const msg::GunSkillRecord& record);
    void apply(const msg::StorageRecord& record);
    void apply(const msg::MotherHpRecord& record);
    void apply(const msg::DeathRecord& record);
    void apply(const msg::SwapRecord& record);
    void apply(const msg::PickupRecord& record);
    void apply(const msg::StationShotRecord& record);
    void apply(const msg::MissileRecord& record);

    User& user_;
    const Database& database_;
    LiveFight& fight_;
    battle::Map& map_;
};

}  // namespace ms
