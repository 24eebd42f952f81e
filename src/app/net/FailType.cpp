/*
 * Turns a failure code into a fixed Chinese text by searching a constant table from the top. A row
 * pairs one code with one message, and a code without a row yields an empty view. Nothing is
 * allocated or changed by a lookup, so it needs no setup and can run on several threads at once.
 * To give a new code its text, a new row is enough.
 */
#include "app/net/FailType.h"

namespace ms {
namespace {

// One row of the table. The view points at a string literal, which lives as long as the program,
// so a row can be copied and its text returned without dangling. A row built from a temporary
// string would break that.
struct FailText {
    FailType code;
    std::string_view text;
};

using enum FailType;

// Row order matters only if two rows carry an equal code, since the search stops at the first
// match. Texts may repeat: LOGIC_MGR_FAILED and GET_LOGIC_FAILED share one, so a text cannot be
// mapped back to a single code. The bare enumerator names depend on the using enum declaration
// above.
constexpr FailText kTexts[] = {
    {UNKNOW_PLATFORM, "未知平台"},
    {SYSTEM_ERROR, "系统错误"},
    {UNKNOW_LOGIC_LIST, "未注册的逻辑服更新信息"},
    {LOGIC_MGR_FAILED, "分配游戏服失败"},
    {GET_LOGIC_FAILED, "分配游戏服失败"},
    {GET_ACCOUNT_DB_FAILED, "获取账号数据失败"},
    {SET_ACCOUNT_DB_FAILED, "获取账号数据失败"},
    {GET_GAME_DB_FAILED, "获取玩家数据失败"},
    {SET_GAME_DB_FAILED, "获取玩家数据失败"},
    {ATOMIC_OPERATE_FAILED, "原子操作失败"},
    {INVALID_TOKEN, "Token已过期"},
    {AUTH_lOGIN_FAILD, "授权登录失败"},
    {PLATFORM_FAILED, "连接平台失败"},
    {REPEAT_LOGIC, "重复的逻辑服务器"},
    {UNKNOW_LOGIC_INFO, "未注册的逻辑服务器更新信息"},
    {ATOMIC_OPERATE_FAIL_MANAGER_SERVER, "原子操作失败"},
    {CHAPTERID_NOT_EXIST, "关卡ID在后端配置中不匹配"},
    {ACTIVITY_INCORRECT_TIME, "进入活动关卡时，当前关卡开启时间不正确"},
    {NOT_PASS_CHAPTER, "玩家未通过指定普通关卡"},
    {GAS_IS_ZERO, "玩家气罐不足"},
    {EQUIP_BAG_SIZE, "装备背包空间不足"},
    {ITEM_BAG_SIZE, "材料背包空间不足"},
    {GROUPID_NOT_EXIST, "组ID/CODE不在配置表中"},
    {GOLD_OR_DIAMOND_LESS, "金币或钻石不足"},
    {FORGE_EQUIP_TYPE_NOT_EXIST, "玩家锻造装备时前端发送的类型不在EquipShop配置表中"},
    {GOLD_LESS, "玩家锻造装备时，金币不足"},
    {EQUIP_CODE_NOT_EXIST, "装备CODE在equip或者Item配置表中找 不到"},
    {CHAPTER_CHECK_NOT_PASS, "关卡检测不通过"},
    {DIAMOND_TOTAL, "战斗结算时，前端发送的时间宝箱获得的砖石数超过了后端配置中的砖石之和"},
    {OPEN_BOX_COUNTS, "开启宝箱时，开启次数大于3次"},
    {NO_FRIEND, "玩家请求好友信息时，没有该好友"},
    {GIVE_GAS_TO_FRIEND, "玩家赠送好友气罐时，没有该好友"},
    {GIVE_GAS_COUNTS, "玩家赠送好友气罐时，赠送次数已用完"},
    {DIAMOND_UNLOCK_FUNCTION, "使用砖石解锁功能时，前端发来的系统类型在后端配置中找不到"},
    {FUNCTION_TYPE_NOT_FOUND, "使用砖石解锁功能时，前端发来的系统类型在DB中找不到"},
    {HERO_ID_NOT_FOUND, "武将ID不在shop配置表中"},
    {HERO_ID_NOT_FOUND_IN_DB, "武将ID在服务器配置中不匹配"},
    {HERO_IS_EXIST, "武将已存在"},
    {HERO_TOKEN_LESS, "武将将令不足"},
    {HERO_INDEX_NOT_EXIST, "前端发送的武将index在数据库中不存在"},
    {GET_HERO_BY_INDEX_FAILD, "通过序号查找武将信息失败"},
    {HERO_LV_IS_MAX, "武将升级时，等级已达到最大等级"},
    {HERO_UPGRADE_IS_MAX, "武将升介时，等级不是最大等级"},
    {ITEM_NOT_EXIST, "材料不存在"},
    {ITEM_LESS, "材料不足"},
    {SELL_ITEM_BAG_IS_NULL, "玩家出售物品列表为空"},
    {SELL_ITEM_NUMS_LESS, "玩家出售的物品数量不足"},
    {PVP_COUNTS, "玩家请求开始PVP时，今日次数已用完"},
    {OPEN_SHIP_MOTHER_CODE_NOT_EXIST, "开启将台时，前端发送的母舰Code在后端数据库中不匹配"},
    {OPEN_SHIP_ID_NOT_FOUND_IN_DB, "开启将台时，前端发送的将台ID在后端数据库中不匹配"},
    {OPEN_SHIP_ID_NOT_FOUND, "开启将台时，前端发送的将台ID在后端配置中不匹配"},
    {SHIP_IS_MAX, "将台已升级到最高等级"},
    {CHECK_ITEM_NOT_PASS, "材料检测不通过"},
    {REMAKE_PARTS_NOT_EXIST, "改造部件在DB中的改造集中不存在"},
    {PART_NOT_REMAKE, "激活部件时，部件未改造"},
    {PART_NOT_FOUND_IN_DB, "激活部件时，部件索引在DB中未找到"},
    {PART_NOT_REMAKE_FUNCTION, "该部件没有改造功能"},
    {SHIP_IS_LOCK, "母舰改造/激活时，将台未解锁"},
    {EXCHANGE_EQUIP_NOT_FOUND_TYPE, "玩家兑换装备时前端发送的类型不在SwapShop配置表中"},
    {SKILL_ID_NOT_FOUND_IN_CONFIG, "在后端配置中找不到前端传来的武将技能ID"},
    {SKILL_ID_NOT_FOUND_IN_DB, "在后端DB中找不到前端传来的武将技能ID"},
    {SKILL_NOT_UNLOCK, "被动技能升级/激活时，该技能未解锁"},
    {SKILL_LV_IS_MAX, "被动技能升级时，该技能已升至最大级"},
    {SKILL_UPGRADE_STAR_LESS, "被动技能升级时，武将未达到指定星级"},
    {HERO_FIGHT_DATA_IS_NULL, "玩家保存阵型时，数据为空"},
    {CHECK_HERO_NOT_PASS, "玩家保存阵型时，武将检测不通过"},
    {TALENT_ID_NOT_FOUND_IN_CONFIG, "添加天赋时，前端传来的天赋ID在后端配置中找不到"},
    {ADD_TALENT_PLAYER_LV_NOT_PASS, "添加天赋时，玩家当前等级达不到添加该天赋点数的要求"},
    {ADD_TALENT_POINTS_IS_MAX, "添加天赋时，该天赋已达到最大点数"},
    {ADD_TALENT_PREV_TSLENT_NOT_FOUND, "添加天赋时，该天赋前置天赋在后端配置表中找不到"},
    {ADD_TALENT_PREV_TSLENT_LV_NOT_PASS, "添加天赋时，该天赋前置天赋等级未达到要求"},
    {TASK_ID_NOT_FOUND_IN_CONFIG, "前端发送的任务ID在服务器配置中不存在"},
    {TASK_IS_GET, "任务领奖时，前端发送的任务ID已经领过奖"},
    {GET_TASK_AWARD_CONDITION_NOT_PASS, "任务领奖时，不满足领奖条件"},
    {NEXT_TASK_ID_NOT_FOUND_IN_CONFIG, "任务领奖后，后置任务ID在服务器配置中不存在"},
    {VALIDATE_MSG_FAIL, "玩家未注册"},
    {ATOMIC_OPERATE_FAIL, "原子操作失败"},
    {NO_LOGIC_SERVER, "没有该逻辑服"},
    {VALIDAT_LOGIC_SERVER_INFO_FAIL, "验证逻辑服信息失败"},
    {ACTIVITY_FINISH, "活动关卡结算时，剩余次数为0"},
    {ACTIVITY_ID_NOT_FOUND, "活动关卡结算时，前端发送的活动ID在数据库中不匹配"},
    {EQUIP_IS_NOT_UNLOAD, "玩家出售装备时，装备未卸下"},
    {EQUIP_LV_LESS, "玩家升介装备时等级不足"},
    {DIAMOND_LESS, "钻石不足"},
    {HERO_GO_OUT, "武将已出阵"},
    {GOLD_MINE_PRODUCE_ERROR, "黄金矿洞产出金币与超出后端的计算值"},
    {FREE_DRAW_EQUIP_GROUPID_NOT_FOUND, "抽装备时DB中的组ID不在配置表中，配置表有变动"},
    {DRAW_EQUIP_GROUPID_NOT_FREE, "该类型不是免费抽装备的类型"},
    {FREE_DRAW_EQUIP_TIME_NOT_ACHIVE, "还未达到免费抽取的时间"},
    {HERO_INDEX_LIST_IS_NULL, "派遣武将到黄金矿洞时武将索引列表为空"},
};

}  // namespace

// The result borrows the literal, so callers may keep it without a copy. SYSTEM_ERROR, for
// example, passes over the first row and returns the text of the second.
std::string_view FailTypeStr(FailType code) {
    for (const FailText& entry : kTexts) {
        if (entry.code == code) return entry.text;
    }
    // Reached for a code that has no row, such as an unlisted number cast to FailType. No row has
    // an empty text, so empty() identifies this case. The data pointer is null here and must not
    // be passed on as a C string.
    return {};
}

}  // namespace ms
