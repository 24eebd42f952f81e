/*
 * Copies the actions queued on this side into the message that the opponent's BatchApplier
 * replays. Each kind of action has its own list, and the order number is carried along because
 * splitting them loses their sequence. Values stay as this side sees them; mirroring and swapping
 * are left to the receiver. The queue is only read, so emptying it is up to the caller.
 */
#include "app/pvp/BatchCodec.h"

#include "app/battle/ship/ActionQueue.h"

namespace ms {

msg::PvpSynchronizationData batchOf(const battle::ActionQueue& actions) {
    msg::PvpSynchronizationData batch;
    for (const battle::WeakPointAction& group : actions.foible) {
        // The reference stays valid while the spots are added, because only the inner list grows
        // until the next group.
        msg::WeakPointsRecord& record = batch.sData.emplace_back(msg::WeakPointsRecord{group.order});
        for (const battle::WeakPointSpawn& spot : group.sFoible) {
            record.sFoible.push_back({spot.userID, spot.code, spot.at.x, spot.at.y, spot.hp});
        }
    }
    for (const battle::AimAction& aim : actions.attack) {
        batch.attack.push_back({aim.order, aim.isAttack ? 1 : 0, aim.pos.x, aim.pos.y});
    }
    for (const battle::GunSkillAction& skill : actions.otherGunSkill) {
        batch.gunSkill.push_back({skill.order, skill.skillType, skill.bulletCode});
    }
    for (const battle::ChargeAction& charge : actions.otherStorageSkill) {
        batch.storageSkill.push_back({charge.order, charge.gunId, charge.value, charge.layer, charge.curXskillBullet});
    }
    for (const battle::HullAction& hull : actions.moherHpArr) {
        batch.motherHp.push_back({hull.order, hull.hp, hull.maxHp, hull.otherHp, hull.otherMaxHp});
    }
    for (const battle::MonsterDeathAction& death : actions.neuMonster) {
        // Camp 0 stands for no killer; the receiver then removes the unit without crediting
        // anyone.
        batch.neuMonster.push_back(
            {death.order, death.no, death.monsterType, death.camp ? static_cast<int>(*death.camp) : 0});
    }
    for (const battle::SwapAction& swap : actions.changeHorses) {
        // Enumerations travel as plain numbers, so both sides must number their seats alike.
        batch.changeHorses.push_back({swap.order, static_cast<int>(swap.location)});
    }
    for (const battle::PickupAction& pickup : actions.suspeSkill) {
        batch.suspeSkill.push_back({pickup.order, static_cast<int>(pickup.type), pickup.skillNo});
    }
    for (const battle::StationShotAction& shot : actions.gunAtk) {
        batch.gunAtk.push_back({shot.order, shot.target.x, shot.target.y});
    }
    for (const battle::MissileAction& missile : actions.batteryAtk) {
        batch.batteryAtk.push_back({missile.order, missile.no});
    }
    return batch;
}

}  // namespace ms
