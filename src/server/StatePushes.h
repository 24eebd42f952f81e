#pragma once

#include <vector>

#include "app/db/Database.h"
#include "app/net/Message.h"
#include "app/net/messages/HubState.h"
#include "app/net/messages/PlayerState.h"
#include "app/net/messages/PossessionState.h"
#include "app/user/User.h"

// Turns a player's record into the pushes from which the client builds its own.

namespace ms::server {

/// All that a client needs at the gate, but for the mail count.
void pushWholeState(std::vector<Message>& out, const User& user, const Database& database);

/// What takes a client from one record to the other. It leaves out the pushes that screens take for the answer to a
/// request of their own, and that a feature therefore sends itself: `gasInfo` (energy also travels in `playerInfo`),
/// `taskInfo`, `freeDraws`, `freeForges`, `forgeCounts`, the mail list, the gold mine, and the event lists.
void pushChanges(std::vector<Message>& out, const User& before, const User& after, const Database& database);

msg::PlayerInfo playerInfo(const User& user);
msg::GasInfo gasInfo(const User& user);
msg::ChapterInfo chapterInfo(const User& user);
msg::ResTaskInfo taskInfo(const User& user);
msg::ResActivInfo activInfo(const User& user);
msg::TalentInfo talentInfo(const User& user);
msg::FightPropsInfo propsInfo(const User& user);
msg::SendSkillPoint skillPoints(const User& user);
msg::SquadInfo squadInfo(const User& user);
msg::EquipWear equipWear(const User& user);
msg::MotherInfo motherInfo(const User& user);
msg::EquipFreeExtractCount freeDraws(const User& user);
msg::SendFreeEquipForgeCounts freeForges(const User& user);
msg::EquipForge forgeCounts(const User& user);

}  // namespace ms::server
