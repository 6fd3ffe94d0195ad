#pragma once

#include "net/calls/ClanCalls.h"
#include "server/core/Call.h"

/// Who belongs to which clan, and in what position. A player's `clanID` follows it.
namespace Server::Clans {

inline constexpr int kMostMembers = 30;

/// Letter case is ignored.
std::optional<int64_t> FindByName(Database& db, const std::string& name);
int MemberCount(Database& db, int64_t clan);
/// `none` for anyone who is not in that clan.
ClanMemberTypeEnum::e PositionIn(Database& db, int64_t clan, int64_t account);
void SetPosition(Database& db, int64_t account, ClanMemberTypeEnum::e position);

int64_t Found(Call& call, Player& master, const std::string& name, const std::string& notice, bool takesEveryone);
/// Also withdraws the player's requests to join any clan.
void Join(Call& call, Player& player, int64_t clan);
/// The longest-serving deputy, or else member, succeeds a master. The last one out ends the clan.
void Leave(Call& call, Player& player);

}  // namespace Server::Clans
