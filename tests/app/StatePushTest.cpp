#include <gmock/gmock.h>

#include "app/core/handlers/Handlers.h"
#include "app/net/RecordJson.h"
#include "app/net/messages/Arena.h"
#include "app/net/messages/Friends.h"
#include "app/net/messages/RivalState.h"
#include "app/net/messages/System.h"
#include "app/rules/Inventory.h"
#include "app/rules/MissionProgress.h"
#include "app/rules/StageNavigation.h"
#include "server/StatePushes.h"
#include "support/SmallContent.h"

namespace ms {
namespace {

using namespace PublicMethod;
using testing::ElementsAre;

class StatePush : public testing::Test {
protected:
    StatePush() {
        for (const TaskCode code : {TaskCode::generalGained, TaskCode::itemsGained, TaskCode::itemOfStar}) {
            const int id = static_cast<int>(code);
            database.tasks2.put(id, {.id = id, .type = id, .typeNum = 1});
            stored.task_info.push_back({id});
        }
        stored.userID = "100001";
    }

    void receive(const Message& message) { applyPush({client, database, files, random, 0}, message); }

    void logIn() {
        std::vector<Message> pushes;
        server::pushWholeState(pushes, stored, database);
        for (const Message& push : pushes) receive(push);
    }

    /// Edits the server's record and delivers what changed.
    std::vector<MsgID> change(const std::function<void()>& edit) {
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

    void expectInStep() {
        User expected = stored;
        checkTask(expected, database);
        EXPECT_EQ(toJson(client), toJson(expected));
    }

    /// Touches every part of the record that is pushed.
    void play() {
        User& user = stored;
        const int second = addHero(user, database, database.guns.at("guanyu_101_1")).index;
        user.teams[Seat::machineGun] = second;
        user.heros[1].lv = 2;
        for (const Reward& reward : {Reward::gold(5), Reward::diamond(7), Reward::material("ore", 250),
                                     Reward::equipment("sword1", 2), Reward{RewardKind::playerExp, {}, 11}})
            grant(user, database, reward);
        user.equip[second] = {0, user.gunEquip[0].index};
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

    Database database = small::content();
    User stored = newPlayer(database, 0);
    User client;
    TemporaryDir folder;
    Files files{{}, folder.path()};
    Random random;
};

TEST_F(StatePush, TheGateRebuildsTheWholeRecord) {
    play();
    stored.remainingTime[2001] = stored.FreeForgeEquip[2] = stored.forgeEquip[2] = stored.counts = 4;
    logIn();
    expectInStep();
}

TEST_F(StatePush, ChangesKeepBothSidesAndTheirMissionsInStep) {
    logIn();
    change([&] { play(); });
    expectInStep();
    change([&] {
        stored.gunEquip[0].intensifyLv = 2;
        removeEquip(stored, stored.gunEquip[1].index);
        addEquip(stored, database, database.equip.at("sword2"));
        EXPECT_TRUE(takeMaterial(stored, small::kOre, 100));
        stored.heros.erase(1);
    });
    expectInStep();
    EXPECT_EQ(client.task_info, (std::vector<Mission>{{101, 1}, {104, 3}, {105, 2}}));
}

TEST_F(StatePush, OnlyWhatChangedTravelsAndNothingThatScreensTakeForAnAnswer) {
    logIn();
    EXPECT_THAT(change([&] { ++stored.heros[1].skills[0].skillLv; }), ElementsAre(MsgID::RES_GUN_SKILL));
    EXPECT_THAT(change([&] { stored.energy.count -= 6; }), ElementsAre(MsgID::PLAYER_INFO));
    EXPECT_THAT(change([&] { ++stored.task_info[0].speed; }), ElementsAre());
}

TEST_F(StatePush, NonsenseLeavesTheRecordAlone) {
    logIn();
    const User before = client;
    const std::string cutShort = Message(server::playerInfo(User{})).body().substr(0, 5);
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
        EXPECT_TRUE(client == before) << numberOf(push.id());
    }
}

TEST_F(StatePush, MailIsSplitIntoAttachmentsNewestFirst) {
    receive(msg::SendMailInfo{{
        {.code = "old", .date = "2015/9/30", .gasNum = 5},
        {.code = "empty", .date = "2015/10/2"},
        {"new", "", "", "2015/10/1", 7, 2, 3, 4, {{1, 2}}, {{small::kOre, 9}}},
    }});
    std::vector<std::tuple<std::string, MailKind, int>> entries;
    for (const MailEntry& entry : client.emailInfo) entries.emplace_back(entry.mailCode, entry.type, entry.num);
    using enum MailKind;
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
        receive(msg::ReqGoldHoleResult{.heroIndex = c.generals, .produceLimit = 750, .produce = 900});
        EXPECT_EQ(std::pair(client.produce, client.produce_h), c.produceAndYield);
    }
}

TEST_F(StatePush, AHarvestEmptiesTheMineOnlyWhenAccepted) {
    client.produce = 400;
    client.isUpperLimit = 1;
    receive(msg::OperateResult{.wMsgID = MsgID::GET_GOLD_MINE, .byType = 0});
    receive(msg::OperateResult{.wMsgID = MsgID::DISPATCH_HERO_TO_MINEHOLE, .byType = msg::OperateResult::kSuccess});
    EXPECT_EQ(std::pair(client.produce, client.isUpperLimit), std::pair(400, 1));
    receive(msg::OperateResult{.wMsgID = MsgID::GET_GOLD_MINE, .byType = msg::OperateResult::kSuccess});
    EXPECT_EQ(std::pair(client.produce, client.isUpperLimit), std::pair(0, 0));
}

TEST_F(StatePush, TheArenaLobbyFollowsItsRefreshPurchaseAndLineupReplies) {
    receive(msg::BuyChallengeTimesRespMessage{7, 2, 40});
    EXPECT_FALSE(client.arenaData) << "nothing to change before the lobby's data came";
    client.arenaData.emplace();
    receive(msg::FlushPlayerInfoRespMessage{{{.roleId = "9"}}});
    receive(msg::BuyChallengeTimesRespMessage{7, 2, 40});
    receive(msg::ReqPlayerFormationRespMessage{"9", {{.heroId = 5, .lv = 3}, {}}});
    EXPECT_EQ(client.pvpTroops.size(), 2u) << "the lineup is kept whatever popup shows it";
    EXPECT_EQ(client.arenaData->playerInfo.at(0).roleId, "9");
    EXPECT_EQ(std::tuple(client.arenaData->surplusChallengeTimes, client.arenaData->challengeTimes,
                         client.arenaData->buyTimesFee),
              std::tuple(7, 2, 40));
}

TEST_F(StatePush, EveryPortraitRowIsOnOfferRepeatsIncluded) {
    database.gunsRes.put("a", {.res = "caocao"});
    database.gunsRes.put("b", {.res = "caocao"});
    logIn();
    EXPECT_EQ(std::ranges::count(client.headIcon, "caocao"), 2);
    EXPECT_EQ(client.headIcon.size(), database.gunsRes.size());
}

TEST_F(StatePush, TheFriendListsFollowTheirRepliesWithNoScreenOpen) {
    receive(msg::SendFriendInfo{.friendInfoList = {{.friendID = "7"}, {.friendID = "8"}},
                                .allPageNum = 1,
                                .surPlusNum = 5,
                                .isHaveEnergy = 1,
                                .quantity = 2,
                                .maxSize = 20});
    receive(msg::GiveGasToFriendResult{"8", 4});
    receive(msg::ExpandFriendLimitResult{25});
    receive(msg::RecommendFriendResult{{{.friendID = "9"}}});
    EXPECT_EQ(std::tuple(client.quantity, client.maxSize, client.surPlusNum, client.isHaveEnergy),
              std::tuple(2, 25, 4, 1));
    EXPECT_EQ(std::pair(client.GEnergyfriend.at(0).isGetEnergy, client.GEnergyfriend.at(1).isGetEnergy),
              std::pair(0, 1));
    EXPECT_EQ(client.recommendFriend.at(0).friendID, "9");
}

TEST_F(StatePush, NoticeParametersAreDecodedOrLeftOut) {
    for (const char* json : {R"({"param1":"张飞","param2":5})", "{broken"})
        receive(msg::RollingNoticeInfo{msg::RollingNoticeInfo::Line{json}});
    EXPECT_EQ(client.aunnounce.at(0).param, (NoticeParams{{"param1", "张飞"}, {"param2", "5"}}));
    EXPECT_TRUE(client.aunnounce.at(1).param.empty());
}

}  // namespace
}  // namespace ms
