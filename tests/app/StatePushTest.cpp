/*
 * Checks that a player's record on the client follows the server through messages alone, with no
 * screen created. In the login and change tests the server's record is edited, the server code
 * turns it or the difference into messages, and these are applied to the client's record, which is
 * then compared with the server's. The other tests build pushes, or requests paired with answers,
 * by hand and look at single fields. Both sides read one content database, so rows that a test
 * needs must be in it before the messages are applied. Differences presuppose a client that has
 * already logged in.
 */
#include <gmock/gmock.h>

#include "app/core/handlers/Handlers.h"
#include "app/net/RecordJson.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/Campaign.h"
#include "app/net/messages/Carnival.h"
#include "app/net/messages/Draws.h"
#include "app/net/messages/Equipment.h"
#include "app/net/messages/Events.h"
#include "app/net/messages/Expedition.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/Generals.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/Mail.h"
#include "app/net/messages/Missions.h"
#include "app/net/messages/Mothership.h"
#include "app/net/messages/PossessionState.h"
#include "app/net/messages/Profile.h"
#include "app/net/messages/Results.h"
#include "app/net/messages/RivalState.h"
#include "app/net/messages/Shops.h"
#include "app/net/messages/System.h"
#include "app/net/messages/Talents.h"
#include "app/rules/Inventory.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/StageNavigation.h"
#include "server/StatePushes.h"
#include "support/SmallContent.h"

namespace ms {
namespace {

using namespace PublicMethod;
using testing::ElementsAre;

// `stored` plays the server's record and `client` the one under test. GoogleTest builds a new
// fixture for each test, so rows put into `database` and edits to either record do not reach the
// next one.
class StatePush : public testing::Test {
protected:
    // Gives the server's player three missions in the order of the loop. The order counts:
    // itemOfStar comes third, and the test of an advanced item reads it with `task_info.at(2)`.
    StatePush() {
        for (const TaskCode code : {TaskCode::generalGained, TaskCode::itemsGained, TaskCode::itemOfStar}) {
            const int id = static_cast<int>(code);
            // Id and type get the same number, so one TaskCode finds both the row and the mission
            // that points to it. In general they differ: the test of the board's order gives four
            // ids a single type.
            database.tasks2.put(id, {.id = id, .type = id, .typeNum = 1});
            stored.task_info.push_back({id});
        }
        stored.userID = "100001";
    }

    // The target is put together anew for every call from the fixture's members. `stored` is not
    // among them, so the client can learn of the server's state only from the message.
    void receive(const Message& message) { applyPush({client, database, files, random, 0}, message); }
    /// A request that the server has said yes to.
    void acknowledged(const Message& request) {
        // The result holds just the request's id and the code 1. What was asked for, such as which
        // mail or which item, has to be read from the request, hence both are handed over.
        applyAnswer({client, database, files, random, 0}, request, msg::OperateResult{request.id(), 1});
    }

    // Applies the messages in the order in which the server produced them. Call it before
    // `change`, whose messages carry a difference and not the whole record.
    void logIn() {
        std::vector<Message> pushes;
        server::pushWholeState(pushes, stored, database);
        for (const Message& push : pushes) receive(push);
    }

    /// Edits the server's record and delivers what changed.
    std::vector<MsgID> change(const std::function<void()>& edit) {
        // The copy has to be taken before the edit runs, because pushChanges finds what to send by
        // comparing the two states.
        const User before = stored;
        edit();
        std::vector<Message> pushes;
        server::pushChanges(pushes, before, stored, database);
        std::vector<MsgID> ids;
        for (const Message& push : pushes) {
            receive(push);
            ids.push_back(push.id());
        }
        return ids;
    }

    // Mission progress in `stored` is not what the client is held to: checkTask first works on a
    // copy, so the server's record stays as the test left it. The comparison goes through JSON, so
    // what toJson writes is what gets compared, and a failure prints both records as text.
    void expectInStep() {
        User expected = stored;
        checkTask(expected, database);
        EXPECT_EQ(toJson(client), toJson(expected));
    }

    /// Touches every part of the record that is pushed.
    void play() {
        User& user = stored;
        // The new general's index is kept because the seat here and the worn items further down
        // must point to a general who exists.
        const int second = addHero(user, database, database.guns.at("guanyu_101_1")).index;
        user.teams[Seat::machineGun] = second;
        user.heros[1].lv = 2;
        // Must run before the worn items are set, since those take the index of `gunEquip[0]`, one
        // of the swords granted here.
        for (const Reward& reward : {Reward::gold(5), Reward::diamond(7), Reward::material("ore", 250),
                                     Reward::equipment("sword1", 2), Reward{RewardKind::playerExp, {}, 11}})
            grant(user, database, reward);
        user.equip[second] = {0, user.gunEquip[0].index};
        // The list holds a variant owned but not active, an active one and an empty entry. Three
        // is also the number of hull variants for ships of type 1, the length to which the client
        // pads a shorter list, so padding would not make the two sides differ.
        user.bases[user.currBase][PartKind::hull] = {2, 120, {{11, false}, {13, true}, {}}};
        user.position[user.currBase][Station::machineGun] = true;
        user.task[small::stage(1)] = {small::stage(1), {true, false, true}, 2, 0, {0, 1}};
        user.eliteTask[small::elite(1)] = {small::elite(1), {}, 3, 1};
        user.talent = {{1001, 2}};
        user.openActivity[7] = user.trigger[2] = user.dayDekaronReset = user.isUpperLimit = user.itemType = 1;
        user.doubleNum = user.dayBuyResurgence = user.collide = user.skillPointNum = user.Newbie_Count = 3;
        user.functionOpen[15] = {.state = true};
        user.isDrama = user.initialTask = true;
        user.isOpenServer = 0;
        user.rechargeState = 2;
        user.pastActivity = {5};
        user.noticeInfo = {1, 4, {{1, "title", 2, "text"}}};
    }

    // Members are built in the order of their declaration: newPlayer reads `database`, and `files`
    // takes the path of `folder`. Moving either pair apart the wrong way round would use an object
    // that does not exist yet.
    Database database = small::content();
    User stored = newPlayer(database, 0);
    User client;
    TemporaryDir folder;
    Files files{{}, folder.path()};
    Random random;
};

TEST_F(StatePush, TheGateRebuildsTheWholeRecord) {
    play();
    // These fields are set here and not in play(), because play() also feeds the test of
    // pushChanges. They are thus checked for the push of the whole record only.
    stored.remainingTime[2001] = stored.FreeForgeEquip[2] = stored.forgeEquip[2] = stored.counts = 4;
    logIn();
    expectInStep();
}

// The first change sends everything in play() as one difference; the second adds removals, which a
// client that merely merged new rows would miss.
TEST_F(StatePush, ChangesKeepBothSidesAndTheirMissionsInStep) {
    logIn();
    change([&] { play(); });
    expectInStep();
    change([&] {
        stored.gunEquip[0].intensifyLv = 2;
        removeEquip(stored, stored.gunEquip[1].index);
        addEquip(stored, database, database.equip.at("sword2"));
        // A stack of this material holds 99, as the split of 120 into 99 and 21 in the battle test
        // shows, so taking 100 has to draw on more than one stack.
        EXPECT_TRUE(takeMaterial(stored, small::kOre, 100));
        stored.heros.erase(1);
    });
    expectInStep();
    // One general was added. Three items came in, two swords from play() and one here, and two of
    // them count for the star mission. Removing an item and a general takes no progress back.
    EXPECT_EQ(client.task_info, (std::vector<Mission>{{101, 1}, {104, 3}, {105, 2}}));
}

TEST_F(StatePush, OnlyWhatChangedTravelsAndNothingThatScreensTakeForAnAnswer) {
    logIn();
    // The matcher wants the exact list, so a surplus message would fail the test as much as a
    // missing one.
    EXPECT_THAT(change([&] { ++stored.heros[1].skills[0].skillLv; }), ElementsAre(MsgID::RES_GUN_SKILL));
    EXPECT_THAT(change([&] { stored.energy.count -= 6; }), ElementsAre(MsgID::PLAYER_INFO));
    // Progress changed in the server's record alone raises no message. The client counts its own
    // missions while it applies other pushes.
    EXPECT_THAT(change([&] { ++stored.task_info[0].speed; }), ElementsAre());
}

TEST_F(StatePush, NonsenseLeavesTheRecordAlone) {
    logIn();
    const User before = client;
    // The first five bytes of a well-formed body, so that decoding starts normally and then runs
    // out of data.
    const std::string cutShort = Message(server::playerInfo(User{})).body().substr(0, 5);
    // Besides bodies that are cut short or empty, the list has messages that decode well but make
    // no sense: ids without a content row, a negative amount of energy, a stack of -4, an upgrade
    // with nothing in it.
    const Message pushes[] = {
        Message(MsgID::PLAYER_INFO, cutShort),
        Message(MsgID::SEND_MAIL_COUNTS),
        msg::GasInfo{-1, 5},
        msg::HeroInfo{.sData = {{.dwIndex = 5, .dwHeroID = 9999}}},
        msg::ResHeroUpgrade{},
        msg::EquipInfo{.sData = {{.id = 9999, .index = 1}}},
        msg::ItemInfo{.sData = {{9999, 1}, {small::kOre, -4}}},
        msg::EquipForge{{{0, 1}, {4, 1}}},
        msg::EquipFreeExtractCount{.freeCount = 2},
        msg::ResTaskInfo{msg::ResTaskInfo::Change::add, {{9999}}},
    };
    for (const Message& push : pushes) {
        receive(push);
        // The record is compared after each push, and always with the state before the first, so
        // the message id printed on failure names the first push that did damage.
        EXPECT_TRUE(client == before) << numberOf(push.id());
    }
}

// The mails arrive out of order, and one has no attachment. As text, "2015/9/30" sorts above
// "2015/10/1", so comparing the dates as plain strings would put "old" first.
TEST_F(StatePush, MailIsSplitIntoAttachmentsNewestFirst) {
    receive(msg::SendMailInfo{{
        {.code = "old", .date = "2015/9/30", .gasNum = 5},
        {.code = "empty", .date = "2015/10/2"},
        {"new", "", "", "2015/10/1", 7, 2, 3, 4, {{1, 2}}, {{small::kOre, 9}}},
    }});
    std::vector<std::tuple<std::string, MailKind, int>> entries;
    for (const MailEntry& entry : client.emailInfo) entries.emplace_back(entry.mailCode, entry.type, entry.num);
    using enum MailKind;
    // Two pieces of equipment become two entries of one each, while nine of a material stay a
    // single entry of 9. The mail without attachments leaves no entry at all.
    EXPECT_EQ(entries, (decltype(entries){{"new", diamond, 3},
                                          {"new", gold, 2},
                                          {"new", equipment, 1},
                                          {"new", equipment, 1},
                                          {"new", material, 9},
                                          {"new", energy, 4},
                                          {"old", energy, 5}}));
}

TEST_F(StatePush, TheMineCountsItsGeneralsUntilOneHasNoRow) {
    logIn();
    // This general is owned, but no content row carries his id. That differs from general 3, who
    // is not in the record at all, and the two cases below depend on the difference.
    client.heros[2] = {.index = 2, .id = "unknown"};
    struct Case {
        std::vector<int> generals;
        std::pair<int, double> produceAndYield;
    };
    const Case cases[] = {
        {{3, 1}, {750, 50.0}},     // a general not owned adds nothing; the mine is capped
        {{1, 2, 1}, {900, 50.0}},  // the sum stops at the missing row, and nothing is capped
    };
    for (const Case& c : cases) {
        // Limit and output are the same in both cases. With {3, 1}, general 3 is skipped, general
        // 1 yields 50, and 900 is cut to 750. With {1, 2, 1}, counting breaks off at 2, so the
        // second 1 is not added (50, not 100) and 900 stays.
        receive(msg::ReqGoldHoleResult{.heroIndex = c.generals, .produceLimit = 750, .produce = 900});
        EXPECT_EQ(std::pair(client.produce, client.produce_h), c.produceAndYield);
    }
}

TEST_F(StatePush, AHarvestEmptiesTheMineOnlyWhenAccepted) {
    client.produce = 400;
    client.isUpperLimit = 1;
    receive(msg::OperateResult{.wMsgID = MsgID::GET_GOLD_MINE, .byType = 0});
    receive(msg::OperateResult{.wMsgID = MsgID::DISPATCH_HERO_TO_MINEHOLE, .byType = msg::OperateResult::kSuccess});
    // Checked before the accepted harvest, which sets both fields to 0 and would hide an earlier
    // reset. Up to here came a refused harvest and a success that belongs to another request.
    EXPECT_EQ(std::pair(client.produce, client.isUpperLimit), std::pair(400, 1));
    receive(msg::OperateResult{.wMsgID = MsgID::GET_GOLD_MINE, .byType = msg::OperateResult::kSuccess});
    EXPECT_EQ(std::pair(client.produce, client.isUpperLimit), std::pair(0, 0));
}

TEST_F(StatePush, TheArenaLobbyFollowsItsRefreshPurchaseAndLineupReplies) {
    receive(msg::BuyChallengeTimesRespMessage{7, 2, 40});
    EXPECT_FALSE(client.arenaData) << "nothing to change before the lobby's data came";
    // The same purchase reply is sent again below. Without lobby data it was dropped and did not
    // create any; now its three numbers land in the lobby.
    client.arenaData.emplace();
    receive(msg::FlushPlayerInfoRespMessage{{{.roleId = "9"}}});
    receive(msg::BuyChallengeTimesRespMessage{7, 2, 40});
    receive(msg::ReqPlayerFormationRespMessage{"9", {{.heroId = 5, .lv = 3}, {}}});
    // The second place in the lineup is empty but still counts, so positions are preserved.
    EXPECT_EQ(client.pvpTroops.size(), 2u) << "the lineup is kept whatever popup shows it";
    EXPECT_EQ(client.arenaData->playerInfo.at(0).roleId, "9");
    EXPECT_EQ(std::tuple(client.arenaData->surplusChallengeTimes, client.arenaData->challengeTimes,
                         client.arenaData->buyTimesFee),
              std::tuple(7, 2, 40));
}

TEST_F(StatePush, EveryPortraitRowIsOnOfferRepeatsIncluded) {
    // Two rows share one picture, and both must show up in the list. They have to be in the table
    // before the login, whose messages fill `headIcon`.
    database.gunsRes.put("a", {.res = "caocao"});
    database.gunsRes.put("b", {.res = "caocao"});
    logIn();
    EXPECT_EQ(std::ranges::count(client.headIcon, "caocao"), 2);
    EXPECT_EQ(client.headIcon.size(), database.gunsRes.size());
}

TEST_F(StatePush, TheFriendListsFollowTheirRepliesWithNoScreenOpen) {
    const msg::SendFriendInfo list{.friendInfoList = {{.friendID = "7"}, {.friendID = "8"}},
                                   .allPageNum = 1,
                                   .surPlusNum = 5,
                                   .isHaveEnergy = 1,
                                   .quantity = 2,
                                   .maxSize = 20};
    // One target serves several answers and is const, yet the client's record changes through it,
    // so it refers to the record and does not hold a copy.
    const PushTarget target{client, database, files, random, 0};
    applyAnswer(target, msg::ReqFriendInfo{0, 1}, list);
    EXPECT_EQ(client.Energyfriend.size(), 2u) << "a social login's own list";
    receive(list);
    applyAnswer(target, msg::ReqFriendInfo{0, 2}, list);
    receive(msg::GiveGasToFriendResult{"8", 4});
    receive(msg::ExpandFriendLimitResult{25});
    receive(msg::RecommendFriendResult{{{.friendID = "9"}}});
    // The quantity 2 and the waiting energy come from the list. The gift's reply lowers
    // `surPlusNum` from 5 to 4, and the other reply raises `maxSize` from 20 to 25.
    EXPECT_EQ(std::tuple(client.quantity, client.maxSize, client.surPlusNum, client.isHaveEnergy),
              std::tuple(2, 25, 4, 1));
    EXPECT_EQ(client.GEnergyfriend.at(1).isGetEnergy, 0) << "the screen shown marks the friend";
    EXPECT_EQ(client.recommendFriend.at(0).friendID, "9");
}

TEST_F(StatePush, DeletedAndAddedFriendsNeedNoScreen) {
    for (int id = 1; id <= 7; ++id) client.GEnergyfriend.push_back({.friendID = std::to_string(id)});
    client.quantity = 7;
    client.isHaveEnergy = 3;
    // The acknowledgement brings no figures, so the quantity (7 to 5) and the number of pages must
    // be worked out from the ids in the request and the friends left.
    acknowledged(msg::DelGameFriend{{"2", "7"}});
    EXPECT_EQ(std::tuple(client.GEnergyfriend.size(), client.quantity, client.allPageNum), std::tuple(5u, 5, 1));

    // Has to come before the friend is added: the request to add him names his id, name and
    // picture but not his level, so the 30 can only come from this search result.
    receive(msg::FindFriendResult{{.friendID = "42", .friendName = "found", .lv = 30}});
    applyAnswer({client, database, files, random, 0}, msg::AddGameFriend{"42", "found", "zy1.png"},
                msg::AddGameFriendResult{2, 1});
    // This refers to the entry in the list itself, so it may be used only until the next message
    // that adds or removes friends.
    const FriendRecord& added = client.GEnergyfriend.at(1);
    EXPECT_EQ(std::tuple(added.friendID, added.lv, added.isGetEnergy), std::tuple("42", 30, 1)) << "as he was found";
    EXPECT_EQ(std::pair(client.quantity, client.allPageNum), std::pair(6, 1));

    acknowledged(msg::GetFriendGiveGas{{"3", "4"}});
    EXPECT_EQ(client.isHaveEnergy, 3) << "the gifts panel, not the acknowledgement, says when no energy waits";
}

TEST_F(StatePush, TheCitysCarnivalSetsTheDayAndADayTappedKeepsIt) {
    // A day left from before. The first answer must drop it: afterwards the table holds one day,
    // and `at(3)` below shows that it is day 3.
    client.carnivalTable[1] = {{.time = 5}};
    const auto asked = [&](int day, const msg::SendCarnivalInfo& info) {
        applyAnswer({client, database, files, random, 0}, msg::ReqCarnivalInfo{day, 1}, info);
    };
    // Asked for day 0, the client takes the day that the answer names as the current one.
    asked(0, {.day = 3, .surplusDay = 2, .infosList = {{100, {{"wu1", 4}}}}, .codes = {"chong1"}});
    EXPECT_EQ(std::tuple(client.carnivalDay, client.carnivalSurplusDay, client.carnivalTable.size()),
              std::tuple(3, 2, 1u));
    // Asked for day 2, the client stores that day's rows next to those of day 3, and `carnivalDay`
    // stays 3. "chong1" is sent a second time but stands in the list once.
    asked(2, {.day = 2, .surplusDay = 2, .infosList = {{0, {}}, {0, {}}}, .codes = {"chong1", "chong2"}});
    EXPECT_EQ(std::tuple(client.carnivalDay, client.carnivalTable.at(2).size(), client.carnivalTable.at(3).size()),
              std::tuple(3, 2u, 1u));
    acknowledged(msg::GetCarnivalReward{"wu1"});
    EXPECT_THAT(client.carnivalCodes, ElementsAre("chong1", "chong2", "wu1"));
}

TEST_F(StatePush, ClaimsOfTheSignInTheEventsAndTheSkillAnswersNeedNoScreen) {
    database.dayCheck.push_back({.dayCheckID = 90105, .dayCheckDate = {1, 5}});
    const int skillMission = static_cast<int>(TaskCode::skillUpgrade);
    database.tasks2.put(skillMission, {.id = skillMission, .type = skillMission, .typeNum = 3});
    client.task_info = {{skillMission}};
    client.itemType = 2;

    // The row's date ends in 5, so `signDays` grows to five entries and the last, index 4, is
    // marked. The claim of cumulative reward 3 likewise marks index 2.
    acknowledged(msg::ReceiveSignReward{90105});
    acknowledged(msg::ReceiveCumulativeSignReward{3, "8013"});
    EXPECT_EQ(std::tuple(client.itemType, client.allSignNum, client.signDays.size(), client.signDays.at(4)),
              std::tuple(0, 1, 5u, 1));
    EXPECT_THAT(client.cumulativeSign, ElementsAre(0, 0, 1, 0, 0));

    using enum db::EventType;
    // heroEvent is claimed twice, but its id is listed once. Its claims are kept in `topUpHero`,
    // whereas the others are looked up by type in `rechargeActivity`.
    for (const auto type : {heroEvent, heroEvent, vipGift, limitedBuy})
        acknowledged(msg::RecvGetRechargeActivityReward{static_cast<int>(type), 6});
    EXPECT_THAT(client.topUpHero.value().ids, ElementsAre(6));
    EXPECT_THAT(client.rechargeActivity[static_cast<int>(vipGift)].ids, ElementsAre(6));
    EXPECT_TRUE(client.rechargeActivity[static_cast<int>(limitedBuy)].ids.empty()) << "bought again and again";

    acknowledged(msg::GunSkillUp{1, 2});
    EXPECT_EQ(client.task_info.at(0).speed, 1);
    acknowledged(msg::ActiveSkill{});
    EXPECT_EQ(client.task_info.at(0).speed, 2) << "a refill of the points counts too";
}

TEST_F(StatePush, DuelReportsAdvancesAndSynthesesNeedNoScreenWhereDueForgesDo) {
    using enum TaskCode;
    for (const TaskCode code : {duelFought, arenaSettled, equipAdvance, synthesis}) {
        const int id = static_cast<int>(code);
        database.tasks2.put(id, {.id = id, .type = id, .typeNum = 5});
        client.task_info.push_back({id});
    }
    // Searches by id because a mission's place in the list is not fixed. The mission must be
    // present: for a missing one this would dereference the end iterator.
    const auto counted = [this](TaskCode code) {
        return std::ranges::find(client.task_info, static_cast<int>(code), &Mission::id)->speed;
    };

    // Two fights are acknowledged, yet duelFought ends at 1, because the arena's fight adds
    // nothing to it.
    acknowledged(msg::PvpFightFinish{msg::DuelOutcome::win, "rival"});
    acknowledged(msg::WarBattleResultMessage{1, 3});
    receive(msg::PvpFightFinishReqResult{.num = 4});
    receive(msg::FightSettleRespMessage{});
    EXPECT_EQ(counted(duelFought), 1) << "the expedition's fight; the arena's counts only at its settlement";
    EXPECT_EQ(counted(arenaSettled), 1);
    EXPECT_EQ(client.pvpNum, 4);

    acknowledged(msg::EquipUpgrade{99});
    acknowledged(msg::ReqEquipSynthesis{1, "dao_w_1"});
    EXPECT_EQ(counted(equipAdvance), 1) << "even for an item no longer in the bag";
    EXPECT_EQ(counted(synthesis), 1);

    receive(msg::SendFreeEquipForge{.FreeForge = {{.type = 2, .time = 0}}});
    EXPECT_TRUE(client.FreeForgeEquip.empty()) << "only the screens that open the exchange shop on it keep it";
}

TEST_F(StatePush, AMothershipMessageSetsTheUnitsSentAndPadsEveryShipForTheActiveOnesType) {
    // Only ships of type 1 have remould variants for the hull, three of them.
    database.motherShip.put("mother_02", {"mother_02", 2, "all", "all", "all", "all"});
    // `parts` must not be empty, since its first element also serves as `partId`.
    const auto hull = [](int lv, std::vector<int> parts) {
        return msg::MotherUnit{
            .Id = static_cast<int>(Station::hull), .lv = lv, .partId = parts.front(), .parts = parts};
    };
    const msg::MotherUnit gun{.Id = static_cast<int>(Station::machineGun), .lv = 4, .partId = 31, .parts = {31}};
    const auto hullList = [&](const std::string& ship) { return client.bases[ship][PartKind::hull].remould.size(); };

    // The active ship is of type 1, so the length to reach is 3 for both ships: four hull parts
    // stay four, and the single part of "mother_02" is padded to three.
    receive(msg::MotherInfo{"mother_01",
                            {{"mother_01", {gun, hull(3, {11, 12, 13, 14})}}, {"mother_02", {hull(2, {21})}}}});
    EXPECT_EQ(hullList("mother_01"), 4u) << "owned beyond the variants: nothing is padded";
    EXPECT_EQ(hullList("mother_02"), 3u) << "padded for the active ship's type, not its own";
    EXPECT_EQ(client.bases["mother_01"][PartKind::machineGun].lv, 4);

    // Now a ship of type 2 is active, which has no hull variants. The lists are built anew from
    // the parts sent and shrink from 4 and 3 entries to 1 each. The machine gun of "mother_01" is
    // left out on purpose.
    receive(msg::MotherInfo{"mother_02", {{"mother_01", {hull(5, {11})}}, {"mother_02", {hull(2, {21})}}}});
    EXPECT_EQ(client.currBase, "mother_02");
    EXPECT_EQ(hullList("mother_01"), 1u) << "as long as the second message makes it, and no padding for type 2";
    EXPECT_EQ(hullList("mother_02"), 1u);
    const MotherBase& first = client.bases["mother_01"];
    EXPECT_EQ(first[PartKind::hull].lv, 5);
    EXPECT_EQ(first[PartKind::machineGun].lv, 4) << "a unit not sent keeps its level";
    EXPECT_TRUE(first[PartKind::machineGun].remould.empty()) << "but not its remould list";
}

TEST_F(StatePush, RemouldAnswersChangeTheUnitsListWithoutWaitingForTheMothershipMessage) {
    const int hull = static_cast<int>(Station::hull);
    // A reference to the list in the record, so each check below sees what the last answer did to
    // it.
    std::vector<Remould>& list = client.bases["mother_01"][PartKind::hull].remould;
    list = {{11, true}, {0, false}, {0, false}};

    receive(msg::MotherRemakeResult{"mother_01", hull, 13});
    EXPECT_THAT(list, ElementsAre(Remould{11, true}, Remould{13, false}, Remould{0, false}))
        << "the first empty entry takes it, not the entry of the variant's place";
    // At most one variant of a unit is active: switching 13 on switches 11 off.
    receive(msg::ActivateMotherPartResult{"mother_01", hull, 13});
    EXPECT_THAT(list, ElementsAre(Remould{11, false}, Remould{13, true}, Remould{0, false}));

    // A base that is not in the record, then a unit number 0. Had the second been obeyed, 11 would
    // be active again in the last check.
    receive(msg::MotherRemakeResult{"mother_09", hull, 12});
    receive(msg::ActivateMotherPartResult{"mother_01", 0, 11});
    EXPECT_FALSE(client.bases.contains("mother_09")) << "a base the record lacks is not made up";
    EXPECT_THAT(list, ElementsAre(Remould{11, false}, Remould{13, true}, Remould{0, false}));
}

TEST_F(StatePush, ARemovedItemTakesTheFirstOfItsIndexAndLeavesTheWearTableToItsOwnPush) {
    client.gunEquip = {{.index = 4, .equipCode = "sword1"}, {.index = 4, .equipCode = "sword2"}, {.index = 5}};
    client.equip[1] = {4, 5};
    // Two items share index 4 and only the first goes; index 8 matches nothing and is ignored.
    // `equip[1]` goes on naming 4 and 5, since this message does not touch what is worn.
    receive(msg::EquipInfo{msg::EquipInfo::Change::remove, {{.index = 4}, {.index = 8}}});
    EXPECT_THAT(client.gunEquip, ElementsAre(EquipItem{.index = 4, .equipCode = "sword2"}, EquipItem{.index = 5}));
    EXPECT_EQ(client.equip[1], (WornItems{4, 5}));

    // The server's pushes for a worn item that goes leave both sides alike.
    stored.gunEquip.clear();
    grant(stored, database, Reward::equipment("sword1", 2));
    const int worn = stored.gunEquip[0].index;
    stored.equip[1] = {worn};
    // Drops the items made up by hand above, which the server never had, so that the login starts
    // from an empty record.
    client = {};
    logIn();
    // Taking the worn item away also changes the server's wear table, so the difference includes
    // that change and the client's slot is emptied by it.
    change([&] { removeEquip(stored, worn); });
    EXPECT_EQ(client.equip[1], WornItems{});
    EXPECT_EQ(client.gunEquip, stored.gunEquip);
}

TEST_F(StatePush, AnAdvancedItemTakesItsNewRowAndCountsItsStarOnce) {
    const int id = static_cast<int>(TaskCode::itemOfStar);
    // Replaces the fixture's row, which counted items of star 1. The item starts at level 1 and is
    // to count on reaching 2.
    database.tasks2.put(id, {.id = id, .type = id, .typeNum = 2});
    client.task_info = stored.task_info;
    client.gunEquip = {{.index = 4, .equipId = 1, .equipCode = "sword1", .equipLv = 1, .intensifyLv = 3}};

    // The new code comes from the row with id 2, level and experience come from the message, and
    // `intensifyLv` stays 3 because the message does not carry it.
    receive(msg::EquipUpgradeResult{{.id = 2, .index = 4, .lv = 2, .exp = 7}});
    acknowledged(msg::EquipUpgrade{4});
    EXPECT_EQ(
        client.gunEquip.at(0),
        (EquipItem{.index = 4, .equipId = 2, .equipCode = "sword2", .equipLv = 2, .currExp = 7, .intensifyLv = 3}));
    EXPECT_EQ(client.task_info.at(2).speed, 1) << "the star counts with the result, not with its acknowledgement";

    // An index the record lacks comes in as a new item; an id no row carries changes nothing.
    receive(msg::EquipUpgradeResult{{.id = 2, .index = 9, .lv = 1}});
    receive(msg::EquipUpgradeResult{{.id = 9999, .index = 4}});
    // An ASSERT, because the next line reads the second element and must not run when the list is
    // shorter.
    ASSERT_EQ(client.gunEquip.size(), 2u);
    EXPECT_EQ(client.gunEquip[1].equipCode, "sword2");
    EXPECT_EQ(client.gunEquip[0].equipId, 2);
}

TEST_F(StatePush, TheRoadsIntoAndOutOfBattlesReachTheRecordWithNoScreenOpen) {
    database.activity.put("act1", {{.code = "act1", .id = 7001}});
    // Stage 7001 belongs to series 70 through the code "act1". Attempts are kept under the series'
    // id, so a win on 7001 has to be taken off `openActivity[70]`.
    database.sumActivity.put("series", {.code = "series", .id = 70, .activeGroup = {{"易", "act1"}}});
    client.openActivity[70] = 3;
    client.eliteTask[small::elite(1)] = {.id = small::elite(1), .sweepCounts = 3, .buyCounts = 1};
    client.otherUser = OtherUser{.userType = 0};
    client.pvpEvent = 1007;
    client.isEndPvp = true;
    client.pvpname = "arena09";
    client.arenaData = ArenaLobby{.battleCD = 300};
    client.ranking = 5;
    const int activityWon = static_cast<int>(TaskCode::activityWon);
    database.tasks2.put(activityWon, {.id = activityWon, .type = activityWon, .taskNum = 9});
    client.task_info = {{activityWon}};

    acknowledged(msg::EnterStage{StageEntry::campaign, small::stage(3)});
    acknowledged(msg::EnterStage{StageEntry::activity, 7001});
    EXPECT_EQ(client.taskID, small::stage(3)) << "an activity is no campaign stage";

    // Of these three reports only the second costs an attempt, which takes the count from 3 to 2.
    acknowledged(msg::ActivFinish{.isWin = 0, .activId = 7001});
    acknowledged(msg::ActivFinish{.isWin = 1, .activId = 7001, .dwScore = 2});
    acknowledged(msg::ActivFinish{.isWin = 1, .activId = 9999, .dwScore = 2});
    EXPECT_EQ(client.openActivity[70], 2) << "a loss and an unknown stage cost no attempt";
    EXPECT_EQ(client.task_info.at(0).speed, 0) << "the win box counted the win as it reported it, not again here";

    // The answer brings nothing but the ranking; the items are read from the request. The 120
    // pieces fill one stack of 99 and start another with 21, and id 9999 has no row and adds none.
    applyAnswer({client, database, files, random, 0}, msg::EndlessFinish{.item = {{small::kOre, 120}, {9999, 4}}},
                msg::EndlessFinishBack{.ranking = 2});
    EXPECT_EQ(client.ranking, 2);
    EXPECT_THAT(small::stackSizes(client), ElementsAre(99, 21)) << "the fragments that the run reported";

    // Buying a reset puts the sweeps used back from 3 to 0 and raises the purchases from 1 to 2.
    // The other stage has no record, and none is created.
    acknowledged(msg::BuyEliteChapterCount{small::elite(1)});
    acknowledged(msg::BuyEliteChapterCount{small::elite(2)});
    const StageRecord& bought = client.eliteTask.at(small::elite(1));
    EXPECT_EQ(std::pair(bought.sweepCounts, bought.buyCounts), std::pair(0, 2));
    EXPECT_FALSE(client.eliteTask.contains(small::elite(2))) << "a reset opens no stage";

    acknowledged(msg::EntryFightMessage{"rival"});
    acknowledged(msg::CleanBattleCdMessage{});
    EXPECT_FALSE(client.otherUser);
    // The name goes back to what a new record holds, so the test compares with `User{}` and not
    // with a fixed text.
    EXPECT_EQ(std::tuple(client.pvpEvent, client.isEndPvp, client.pvpname, client.arenaData->battleCD),
              std::tuple(0, false, User{}.pvpname, 0));
}

TEST_F(StatePush, ClaimsTalentsUpgradesDrawsAndLiveDuelsNeedNoScreen) {
    using enum TaskCode;
    for (const TaskCode code : {partUpgrade, draw, recharged, duelFought}) {
        const int id = static_cast<int>(code);
        database.tasks2.put(id, {.id = id, .type = id, .taskNum = 1000});
        client.task_info.push_back({id});
    }
    const auto counted = [this](TaskCode code) {
        return std::ranges::find(client.task_info, static_cast<int>(code), &Mission::id)->speed;
    };
    // One row, with cost 6, so the payment of 6 below matches a row and the payment of 7 does not.
    // Neither moves the mission.
    database.shop = std::make_shared<db::Shop>(db::Shop{.diamond = {{.cost = 6, .value = 60}}});

    acknowledged(msg::UpgradeMachine{});
    receive(msg::DrawEquipResult{.itemNum = 10});
    receive(msg::ChargeMoney{6});
    receive(msg::ChargeMoney{7});
    receive(msg::OperateResult{.wMsgID = MsgID::FIGHTEND_NOTICE, .byType = 0});
    receive(msg::OperateResult{.wMsgID = MsgID::FIGHTEND_NOTICE, .byType = msg::OperateResult::kSuccess});
    // A draw counts the items drawn, so one message adds 10.
    EXPECT_EQ(std::tuple(counted(partUpgrade), counted(draw), counted(recharged), counted(duelFought)),
              std::tuple(1, 10, 0, 1))
        << "a payment counts only on a store screen, a refused settlement not at all";

    // The mission goes although it stands at 10 of 1000: the server's yes decides, and the client
    // does not check the target again. From here on `counted(draw)` must not be called.
    acknowledged(msg::ReqTaskAward{static_cast<int>(draw)});
    EXPECT_EQ(std::ranges::count(client.task_info, static_cast<int>(draw), &Mission::id), 0);

    client.currTalent = 2;
    client.talent = {{1001, 1}};
    // The first result raises a talent already held, the second adds a new one. Two results
    // arrive, but a single point is spent, so points are not taken for each result.
    receive(msg::AddTalentResult{1001, 2});
    receive(msg::AddTalentResult{1002, 1});
    acknowledged(msg::AddTalent{1002});
    EXPECT_EQ(client.talent, (Talents{{1001, 2}, {1002, 1}}));
    EXPECT_EQ(client.currTalent, 1);
}

TEST_F(StatePush, EveryMissionListIsKeptInTheBoardsOrder) {
    // The pairs are id and target. With the progress sent below, the missions stand at 3/10,
    // 10/10, 1/2 and 6/20, that is 0.3, done, 0.5 and 0.3, which gives the order 12, 13, 11, 14.
    for (const auto& [id, target] : {std::pair(11, 10), std::pair(12, 10), std::pair(13, 2), std::pair(14, 20)})
        database.tasks2.put(id, {.id = id, .type = 900, .taskNum = target});
    receive(msg::ResTaskInfo{msg::ResTaskInfo::Change::replace, {{11, 3}, {12, 10}, {13, 1}, {14, 6}}});
    EXPECT_THAT(client.task_info, ElementsAre(Mission{12, 10}, Mission{13, 1}, Mission{11, 3}, Mission{14, 6}))
        << "claimable first, then the furthest along, 3/10 and 6/20 by id";
    receive(msg::ResTaskInfo{msg::ResTaskInfo::Change::remove, {{12}}});
    EXPECT_EQ(client.task_info.front().id, 13);
}

TEST_F(StatePush, UnopenedMailAndANewHeadNeedNoScreen) {
    receive(msg::SendNotReceiveMail{{{.code = "a", .goldNum = 5, .gasNum = 1}}});
    EXPECT_EQ(client.emailCount, 2) << "one entry for each attachment";
    client.rechargeState = firstRecharge::claimable;
    receive(msg::GetFirstGift{});
    EXPECT_EQ(client.rechargeState, firstRecharge::claimable) << "the first-recharge screen marks its gift claimed";
    acknowledged(msg::SavePlayerHeadPic{"zy2.png"});
    EXPECT_EQ(client.pic, "zy2.png");
    // The squad is read by position: the first place gives general 3 to the main seat, and the
    // empty second place becomes 0.
    acknowledged(msg::SaveSquad{.dpow = 900, .defense = 40, .sData = {{{3}, {}, {7}, {}, {}}}});
    EXPECT_EQ(std::tuple(client.teams[Seat::mainGeneral], client.teams[Seat::machineGun], client.power),
              std::tuple(3, 0, 900));
}

TEST_F(StatePush, NoticeParametersAreDecodedOrLeftOut) {
    // The number 5 ends up as the text "5". The line that cannot be parsed is still kept, but
    // without parameters.
    for (const char* json : {R"({"param1":"张飞","param2":5})", "{broken"})
        receive(msg::RollingNoticeInfo{msg::RollingNoticeInfo::Line{json}});
    EXPECT_EQ(client.aunnounce.at(0).param, (NoticeParams{{"param1", "张飞"}, {"param2", "5"}}));
    EXPECT_TRUE(client.aunnounce.at(1).param.empty());
}

/// The acknowledgement alone takes the attachment away: the server need not push the mail that is left first.
TEST_F(StatePush, ATakenAttachmentLeavesTheListWithOrWithoutThePushOfWhatIsLeft) {
    const msg::MailData mail{.code = "m1", .goldNum = 5, .equipData = {{.id = 7, .goodNum = 2}}};
    const auto kinds = [&] {
        std::vector<std::pair<MailKind, int>> rows;
        for (const MailEntry& entry : client.emailInfo) rows.emplace_back(entry.type, entry.id);
        return rows;
    };
    // The mail unfolds into three entries: the gold and two single pieces of item 7. The count of
    // 3 pushed next agrees with that.
    receive(msg::SendMailInfo{{mail}});
    receive(msg::SendMailCounts{3});
    acknowledged(msg::ReceiveMail{"m1", static_cast<int>(MailKind::equipment), 7});
    EXPECT_THAT(kinds(), ElementsAre(std::pair(MailKind::gold, 0), std::pair(MailKind::equipment, 7)))
        << "one piece of the two";
    EXPECT_EQ(client.emailCount, 2);
    acknowledged(msg::ReceiveMail{"m2", static_cast<int>(MailKind::gold), std::nullopt});
    EXPECT_EQ(client.emailCount, 2) << "another mail's receipt takes nothing";

    // The push of what is left, ahead of the acknowledgement, has already counted.
    receive(msg::SendNotReceiveMail{{{.code = "m1", .equipData = {{.id = 7, .goodNum = 1}}}}});
    // The push has already replaced the three-part mail with one piece and set the count to 1. No
    // gold entry of "m1" is left to match, so this receipt must not lower the count a second time.
    acknowledged(msg::ReceiveMail{"m1", static_cast<int>(MailKind::gold), std::nullopt});
    EXPECT_EQ(std::tuple(client.emailInfo.size(), client.emailCount), std::tuple(1U, 1));

    acknowledged(msg::ReceiveAllMail{});
    EXPECT_EQ(std::tuple(client.emailInfo.size(), client.emailCount), std::tuple(0U, 0));
}

}  // namespace
}  // namespace ms
