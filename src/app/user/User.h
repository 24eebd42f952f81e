#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/net/LoginPlatform.h"
#include "app/user/Loadout.h"
#include "app/user/Possessions.h"
#include "app/user/Progress.h"
#include "app/user/Social.h"

namespace ms {

/// Music and effect volume, in percent.
struct Volume {
    double bgm = 70;
    double se = 50;

    bool operator==(const Volume&) const = default;
    MS_FIELDS(bgm, se)
};

/// The record of one player, a plain value. The server's copy is the authority; the client keeps its own in step
/// by applying the server's pushes, and also notes here what must outlive a screen.
struct User {
    /// The record before any login.
    User();

    // Identity.
    std::string userID;
    std::string name = "你好烁岩歌";
    std::string pic;  ///< A portrait name, or a picture address for social logins.
    LoginPlatform applogin = LoginPlatform::Test;
    int lv = 10;
    int exp = 0;
    int vipLv = 0;
    int accumulDay = 0;  ///< Days logged in.

    // Currencies and strength.
    int money = 0;
    int diamond = 0;
    int rechargeDiamond = 0;  ///< Diamonds recharged in total.
    Energy energy;
    int dayEnergy = 0;  ///< Energy purchases made today.
    int power = 0;
    int defense = 0;

    // Combat props held, and bought today.
    int doubleNum = 0;
    int resurgence = 0;
    int collide = 0;
    int dayBuyDoubleNum = 0;
    int dayBuyResurgence = 0;
    int dayBuyCollide = 0;

    // Generals and talents.
    std::map<int, Hero> heros;  ///< By index.
    Lineup teams;
    int skillPointNum = 0;
    int nextTime = 0;  ///< Seconds to the next skill point.
    Talents talent;
    int sumTalent = 0;   ///< Talent points earned.
    int currTalent = 0;  ///< Talent points not yet spent.

    // The bags.
    int bagSize = 300;  ///< Of each bag, before the VIP bonus.
    std::vector<EquipItem> gunEquip;
    std::map<int, WornItems> equip;  ///< The wear table, by general index.
    std::vector<int> shortWear;      ///< Generals whose entry came with fewer slots: the next save sends them whole.
    std::vector<MaterialStack> material;
    int lastItemIndex = 0;  ///< The highest index ever handed out, so that none is used twice.

    // Motherships, by code.
    std::string currBase = "mother_01";
    std::map<std::string, MotherBase> bases;
    std::map<std::string, UnitLocks> position;

    // Stages and missions.
    bool initialTask = false;  ///< The scripted first battle is done.
    int taskID = kFirstCampaignStage;
    std::map<int, StageRecord> task;  ///< By stage id.
    std::map<int, StageRecord> eliteTask;
    std::map<int, int> openActivity;             ///< Attempts left today, by activity id.
    int dayDekaronReset = 0;                     ///< Activity resets used today.
    std::vector<Mission> task_info;              ///< Every open mission; its row gives its class and task code.
    std::map<int, FunctionRecord> functionOpen;  ///< By function number.

    // The tutorial.
    int Newbie_Count = 0;        ///< The last step completed.
    std::optional<int> newbie;   ///< The step that is due.
    std::map<int, int> trigger;  ///< The marks of the side tutorials, by their number; 1 is done.
    bool isDrama = false;        ///< Story dialogues are switched off.

    // Draws and forges.
    std::map<int, int> remainingTime;   ///< Seconds until a summoning offer is free, by its key.
    int freeCount = 0;                  ///< Free draws ready.
    std::map<int, int> FreeForgeEquip;  ///< Seconds until a forge is free, by forge type.
    int counts = 0;                     ///< Free forges ready.
    std::array<int, 3> forgeEquip{};    ///< Forges made, for the forge types 1 to 3.

    // Mail and notices.
    int emailCount = 0;
    std::vector<MailEntry> emailInfo;
    NoticeBoard noticeInfo;
    bool isOpenNotice = false;  ///< The board was opened in this run.
    std::vector<RollingNotice> aunnounce;

    // Friends.
    std::vector<FriendRecord> Energyfriend;   ///< Friends on the player's social network.
    std::vector<FriendRecord> GEnergyfriend;  ///< Friends made in the game.
    /// The game friends ticked for deletion; a list from the server arrives with none ticked.
    std::vector<std::string> clickedFriends;
    std::vector<FriendRecord> recommendFriend;
    FriendRecord searchFriend;  ///< The player that the last search found.
    int allPageNum = 0;
    int surPlusNum = 0;    ///< Energy gifts that the player may still give today.
    int isHaveEnergy = 0;  ///< Above 0 while gifts wait to be collected.
    int quantity = 0;      ///< Game friends, and their limit.
    int maxSize = 0;

    // Sign-in.
    int itemType = 0;                 ///< Rewards waiting.
    std::vector<int> signDays;        ///< 1 for each day of the month that is signed.
    std::vector<int> cumulativeSign;  ///< 1 for each box that is claimed.
    int allSignNum = 0;
    std::string severTime;  ///< The server's date, month/day/year; empty until it has told.

    // The opening-days carnival.
    std::optional<int> isOpenServer;  ///< 0 while it runs.
    int carnivalDay = 0;
    int carnivalSurplusDay = 0;
    std::map<int, std::vector<CarnivalGroup>> carnivalTable;    ///< By day.
    std::vector<std::string> carnivalCodes;                     ///< The claimed tasks.
    std::optional<std::vector<CarnivalProgress>> carnivalTask;  ///< Today's; absent until the first list.

    // Recharge.
    std::optional<int> rechargeState;  ///< First recharge: 0 not yet, 1 gift claimable, 2 claimed; absent until told.
    std::map<int, RechargeRecord> rechargeActivity;  ///< By event type.
    std::optional<RechargeRecord> topUpHero;         ///< The event of type 8.
    std::vector<int> pastActivity;                   ///< The event types that are over.
    std::vector<int> freeGamble;                     ///< The draws the server marks free; nothing reads them.

    // The gold mine.
    std::vector<int> heroIndexList;  ///< The generals at work.
    int produce = 0;                 ///< Gold waiting.
    int produceLimit = 0;
    double produce_h = 0;  ///< Gold per hour, before the VIP bonus.
    int isUpperLimit = 0;

    // The endless mode.
    std::vector<EndlessEntry> friendInfo;  ///< The leaderboard.
    int ranking = 0;                       ///< The player's place in it.
    int EndlessFag = 0;                    ///< Runs left that earn rewards.

    // Arena and expedition.
    int score = 0;
    int pvpNum = 0;  ///< Arena challenges left.
    std::optional<ArenaLobby> arenaData;
    std::optional<ExpeditionState> expedition;
    Opponent pvpPlayerData;
    std::string pvpname = "arena01";  ///< The arena row, and the event, that a fight is played on.
    int pvpEvent = 0;
    std::vector<TeamMember> pvpTroops;  ///< The lineup that the arena last looked up, in seat order.
    /// Friend ranking rows by player id, each `rank` the place he holds; no reply fills it.
    std::map<std::string, ArenaPlayer> pvpFriend;

    // The room of a live match. Its token stays with the match, because crash reports carry this record.
    std::uint32_t roomID = 0;
    HashId userHashID;
    std::optional<OtherUser> otherUser;
    std::string pvpServeIp;
    int pvpPort = 0;
    bool isEndPvp = false;  ///< End the fight as soon as it opens.

    // Which kind of battle is being played, and how the last one went.
    bool isActivity = false;
    std::string ActivityCode;
    bool isEndless = false;
    bool isPvp = false;
    bool isExpedition = false;
    bool isDefeat = false;   ///< A loss waits for the hub's hint.
    bool useGold = false;    ///< The result box pays double gold.
    double attackValue = 1;  ///< A swipe strike's damage; it outlives the battle that set it.

    // What the hub remembers between visits.
    std::array<double, 3> offsetPoint{};     ///< How far its three layers are scrolled.
    std::optional<std::int64_t> mainTimeIn;  ///< The wall clock of the last entry, in seconds.
    std::optional<std::int64_t> mainTimeOut;
    std::vector<std::string> headIcon;  ///< The portraits on offer.
    std::optional<int> headNum;         ///< The one picked for a new player, from 1.
    Volume volume;

    /// Null when there is none.
    const Hero* findHero(int index) const;
    Hero* findHero(int index);
    const Hero* heroAt(Seat seat) const { return findHero(teams[seat]); }
    const EquipItem* findItem(int index) const;
    EquipItem* findItem(int index);
    /// All slots are empty for a general that the wear table lacks.
    WornItems wornBy(int heroIndex) const;

    /// The active mothership; all levels are 0 and all units locked when it has no record.
    const MotherBase& base() const;
    const UnitLocks& locks() const;

    bool operator==(const User&) const;

    MS_FIELDS(userID, name, pic, applogin, lv, exp, vipLv, accumulDay, money, diamond, rechargeDiamond, energy,
              dayEnergy, power, defense, doubleNum, resurgence, collide, dayBuyDoubleNum, dayBuyResurgence,
              dayBuyCollide, heros, teams, skillPointNum, nextTime, talent, sumTalent, currTalent, bagSize, gunEquip,
              equip, shortWear, material, lastItemIndex, currBase, bases, position, initialTask, taskID, task,
              eliteTask, openActivity, dayDekaronReset, task_info, functionOpen, Newbie_Count, newbie, trigger, isDrama,
              remainingTime, freeCount, FreeForgeEquip, counts, forgeEquip, emailCount, emailInfo, noticeInfo,
              isOpenNotice, aunnounce, Energyfriend, GEnergyfriend, clickedFriends, recommendFriend, searchFriend,
              allPageNum, surPlusNum, isHaveEnergy, quantity, maxSize, itemType, signDays, cumulativeSign, allSignNum,
              severTime, isOpenServer, carnivalDay, carnivalSurplusDay, carnivalTable, carnivalCodes, carnivalTask,
              rechargeState, rechargeActivity, topUpHero, pastActivity, freeGamble, heroIndexList, produce,
              produceLimit, produce_h, isUpperLimit, friendInfo, ranking, EndlessFag, score, pvpNum, arenaData,
              expedition, pvpPlayerData, pvpname, pvpEvent, pvpTroops, pvpFriend, roomID, userHashID, otherUser,
              pvpServeIp, pvpPort, isEndPvp, isActivity, ActivityCode, isEndless, isPvp, isExpedition, isDefeat,
              useGold, attackValue, offsetPoint, mainTimeIn, mainTimeOut, headIcon, headNum, volume)
};

}  // namespace ms
