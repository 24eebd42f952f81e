#pragma once

#include "app/net/messages/PossessionState.h"

// A live match: what the two clients say to the relay, and what they say to each other over the peer link or
// forwarded by the relay.

namespace ms::msg {

/// How the two clients reach each other.
enum class LinkMode : int { none = 0, peer = 1, relay = 2 };

// The relay's answers all carry `ret`, and 0 is success.

struct ConnectReply {
    MS_MESSAGE(CONNECT_REPLY)
};

struct VerificationClient {
    HashId userHashId;
    std::uint32_t roomHashId = 0;
    std::string roomToken;
    MS_MESSAGE(VERIFICATION_CLIENT, userHashId, roomHashId, roomToken)
};

struct VerificationClientRes {
    int ret = 0;
    MS_MESSAGE(VERIFICATION_CLIENT_RES, ret)
};

struct SwitchCommmodeApply {
    LinkMode model = LinkMode::none;
    std::uint32_t roomHashId = 0;
    MS_MESSAGE(SWITCH_COMMMODE_APPLY, model, roomHashId)
};

struct SwitchCommmodeApplyRes {
    int ret = 0;
    MS_MESSAGE(SWITCH_COMMMODE_APPLY_RES, ret)
};

/// A player of the room has chosen a link mode.
struct SwitchCommmodeNotice {
    MS_MESSAGE(SWITCH_COMMMODE_NOTICE)
};

struct SwitchCommmodeStatusQuery {
    std::uint32_t roomHashId = 0;
    MS_MESSAGE(SWITCH_COMMMODE_STATUS_QUERY, roomHashId)
};

struct SwitchCommmodeStatusQueryRes {
    LinkMode user1Model = LinkMode::none;
    LinkMode user2Model = LinkMode::none;
    MS_MESSAGE(SWITCH_COMMMODE_STATUS_QUERY_RES, user1Model, user2Model)
};

struct ReadystateReply {
    std::uint32_t roomHashId = 0;
    int mask = READY_NONE;
    MS_MESSAGE(READYSTATE_REPLY, roomHashId, mask)
};

struct ReadystateReplyRes {
    int ret = 0;
    MS_MESSAGE(READYSTATE_REPLY_RES, ret)
};

/// Sent to both players whenever a mask changes.
struct ReadystateNotice {
    HashId user1HashId;
    int user1ReadyState = READY_NONE;
    HashId user2HashId;
    int user2ReadyState = READY_NONE;
    MS_MESSAGE(READYSTATE_NOTICE, user1HashId, user1ReadyState, user2HashId, user2ReadyState)
};

struct ReadystateQuery {
    std::uint32_t roomHashId = 0;
    MS_MESSAGE(READYSTATE_QUERY, roomHashId)
};

struct ReadystateQueryRes {
    int ret = 0;
    int user1ReadyState = READY_NONE;
    int user2ReadyState = READY_NONE;
    MS_MESSAGE(READYSTATE_QUERY_RES, ret, user1ReadyState, user2ReadyState)
};

struct GenerateeventApply {
    std::uint32_t roomHashId = 0;
    MS_MESSAGE(GENERATEEVENT_APPLY, roomHashId)
};

struct GenerateeventApplyRes {
    int ret = 0;
    MS_MESSAGE(GENERATEEVENT_APPLY_RES, ret)
};

struct GeneratedEvent {
    std::string arenaID;  ///< May be padded with zero bytes.
    int eventID = 0;
    MS_FIELDS(arenaID, eventID)
};

struct GenerateeventNotice {
    std::optional<GeneratedEvent> info;
    MS_MESSAGE(GENERATEEVENT_NOTICE, info)
};

struct GenerateeventQueryRes {
    MS_MESSAGE(GENERATEEVENT_QUERY_RES)
};

/// Followed by a whole frame for the opponent.
struct RepeatData {
    std::uint32_t roomHashId = 0;
    MS_MESSAGE(REPEAT_DATA, roomHashId)
};

struct RepeatDataRes {
    int ret = 0;
    MS_MESSAGE(REPEAT_DATA_RES, ret)
};

/// Followed by a whole `FightendNotice` frame.
struct FightendApply {
    std::uint32_t roomHashId = 0;
    MS_MESSAGE(FIGHTEND_APPLY, roomHashId)
};

/// The host's report of a live fight, which the relay settles for both players.
struct FightendNotice {
    HashId userID;
    int integral = 0;
    int gold = 0;
    HashId user2ID;
    int integral2 = 0;
    int gold2 = 0;
    MS_MESSAGE(FIGHTEND_NOTICE, userID, integral, gold, user2ID, integral2, gold2)
};

struct FightendApplyRes {
    int ret = 0;
    MS_MESSAGE(FIGHTEND_APPLY_RES, ret)
};

struct SwitchHostApply {
    std::uint32_t roomHashId = 0;
    MS_MESSAGE(SWITCH_HOST_APPLY, roomHashId)
};

struct SwitchHostApplyRes {
    int ret = 0;
    MS_MESSAGE(SWITCH_HOST_APPLY_RES, ret)
};

struct SwitchHostVerifyNotice {
    std::uint32_t token = 0;
    MS_MESSAGE(SWITCH_HOST_VERIFY_NOTICE, token)
};

struct SwitchHostVerifyReply {
    std::uint32_t token = 0;
    MS_MESSAGE(SWITCH_HOST_VERIFY_REPLY, token)
};

struct SwitchHostVerifyReplyRes {
    int ret = 0;
    MS_MESSAGE(SWITCH_HOST_VERIFY_REPLY_RES, ret)
};

struct SwitchHostNotice {
    HashId user1HashId;
    bool user1Host = false;
    HashId user2HashId;
    bool user2Host = false;
    MS_MESSAGE(SWITCH_HOST_NOTICE, user1HashId, user1Host, user2HashId, user2Host)
};

/// A player's relay connection has dropped.
struct ClientDisconnectNotice {
    HashId userHashId;
    MS_MESSAGE(CLIENT_DISCONNECT_NOTICE, userHashId)
};

// Between the two clients.

/// One weak point on a mothership, placed from the edge of its owner's screen.
struct WeakPointSpot {
    HashId userID;
    std::string code;
    double x = 0;
    double y = 0;
    double hp = 0;
    MS_FIELDS(userID, code, x, y, hp)
};

struct WeaknessClient {
    std::vector<WeakPointSpot> sFoible;
    MS_MESSAGE(WEAKNESS_CLIENT, sFoible)
};

struct AttackpointClient {
    int isAttack = 0;
    double posx = 0;
    double posy = 0;
    MS_MESSAGE(ATTACKPOINT_CLIENT, isAttack, posx, posy)
};

struct TimeapplyClient {
    MS_MESSAGE(TIMEAPPLY_CLIENT)
};

/// The host's start second, on its own clock.
struct TimerevertClient {
    std::int64_t startTime = 0;
    MS_MESSAGE(TIMEREVERT_CLIENT, startTime)
};

struct LiveGeneral {
    int heroId = 0;  ///< 0 for an empty seat.
    int lv = 0;
    int star = 0;
    int gradeIndex = 0;
    int activeSkillID = 0;
    std::vector<SkillLevel> heroSkills;
    MS_FIELDS(heroId, lv, star, gradeIndex, activeSkillID, heroSkills)
};

struct LiveWear {
    int heroId = 0;
    std::vector<WornItem> sData;
    MS_FIELDS(heroId, sData)
};

/// A player's side, sent to the opponent at the top of the ladder.
struct PvpFightInfo {
    std::string playerId;
    std::string playerName;
    std::string pic;
    int power = 0;
    int defense = 0;
    int score = 0;
    std::vector<TalentLevel> talent;
    MotherData motherData;
    std::vector<LiveGeneral> sData;  ///< The five seats.
    std::vector<LiveWear> sEquip;
    MS_MESSAGE(PVP_FIGHT_INFO, playerId, playerName, pic, power, defense, score, talent, motherData, sData, sEquip)
};

struct PvpPlayerstartReq {
    MS_MESSAGE(PVP_PLAYERSTART_REQ)
};

/// 0 waiting, 1 the opponent's side is in, 2 the battle is built.
struct PvpPlayerstartRes {
    int start = 0;
    MS_MESSAGE(PVP_PLAYERSTART_RES, start)
};

struct PvpPlaytimeReq {
    MS_MESSAGE(PVP_PlAYERTIME_REQ)
};

struct PvpPlaytimeRes {
    std::int64_t localityTime = 0;
    MS_MESSAGE(PVP_PlAYERTIME_RES, localityTime)
};

struct WeakPointsRecord {
    int order = 0;
    std::vector<WeakPointSpot> sFoible;
    MS_FIELDS(order, sFoible)
};

struct AttackRecord {
    int order = 0;
    int isAttack = 0;
    double posx = 0;
    double posy = 0;
    MS_FIELDS(order, isAttack, posx, posy)
};

struct GunSkillRecord {
    int order = 0;
    int skillType = 0;
    std::string bulletCode;
    MS_FIELDS(order, skillType, bulletCode)
};

struct StorageRecord {
    int order = 0;
    std::string gunId;
    double value = 0;
    int layer = 0;
    int curXskillBullet = 0;
    MS_FIELDS(order, gunId, value, layer, curXskillBullet)
};

struct MotherHpRecord {
    int order = 0;
    double hp = 0;
    double maxHp = 0;
    double otherHp = 0;
    double otherMaxHp = 0;
    MS_FIELDS(order, hp, maxHp, otherHp, otherMaxHp)
};

struct DeathRecord {
    int order = 0;
    int no = 0;
    int monsterType = 0;  ///< 1 a summoned unit, 2 a monster.
    int camp = 0;         ///< 0 when nobody killed it.
    MS_FIELDS(order, no, monsterType, camp)
};

struct SwapRecord {
    int order = 0;
    int location = 0;
    MS_FIELDS(order, location)
};

struct PickupRecord {
    int order = 0;
    int type = 0;  ///< 1 used, 2 gone, 3 asked for, 4 granted.
    int skillNo = 0;
    MS_FIELDS(order, type, skillNo)
};

struct StationShotRecord {
    int order = 0;
    double tagerX = 0;
    double tagerY = 0;
    MS_FIELDS(order, tagerX, tagerY)
};

struct MissileRecord {
    int order = 0;
    int no = 0;
    MS_FIELDS(order, no)
};

/// What one side did in one frame, numbered from 1 across all the lists.
struct PvpSynchronizationData {
    std::vector<WeakPointsRecord> sData;
    std::vector<AttackRecord> attack;
    std::vector<GunSkillRecord> gunSkill;
    std::vector<StorageRecord> storageSkill;
    std::vector<MotherHpRecord> motherHp;
    std::vector<DeathRecord> neuMonster;
    std::vector<SwapRecord> changeHorses;
    std::vector<PickupRecord> suspeSkill;
    std::vector<StationShotRecord> gunAtk;
    std::vector<MissileRecord> batteryAtk;
    MS_MESSAGE(PVP_SYNCHRONIZATION_DATA, sData, attack, gunSkill, storageSkill, motherHp, neuMonster, changeHorses,
               suspeSkill, gunAtk, batteryAtk)
};

/// The sender's app went to the background.
struct PvpLockscreenSyn {
    MS_MESSAGE(PVP_LOCKSCREEN_SYN)
};

/// The receiver of the lock notice has taken the win.
struct PvpLockscreenSynres {
    MS_MESSAGE(PVP_LOCKSCREEN_SYNRES)
};

}  // namespace ms::msg
