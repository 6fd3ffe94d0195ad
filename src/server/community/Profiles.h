#pragma once

#include "server/core/Call.h"

/// What other players get to see of a player.
namespace Server::Profiles {

/// The account that a unique id spells. Refuses when there is none.
int64_t RequireAccount(Call& call, const std::string& uniqueID,
                       eServerResult::e otherwise = eServerResult::NetErr_NoMatchUser);

/// The filled slots of a squad that a request names. Refuses unless they are one to three of the player's characters.
std::vector<int64_t> RequireSquad(const Player& player, const std::vector<int64_t>& slots);
/// Chooses who stands for the player in that ranking.
void SetLineup(Player& player, const std::string& rankID, std::vector<int64_t> characters);
/// The player has chosen one for that ranking, and still holds someone in it.
bool HasLineup(Player& player, const std::string& rankID);
/// That lineup as it is equipped now. Without one it is the first squad that has anyone in it.
Ptr<ServerData_PvPSquad> Squad(Player& player, const std::string& rankID);

/// The squad's attack power, as the rankings show it.
int Power(const Ptr<ServerData_PvPSquad>& squad);
void FillOpponent(Player& player, const std::string& rankID, ServerData_PvPTeamState& opponent);
void FillBoardRow(Player& player, const std::string& rankID, int position, ServerData_PvPUserRank& row);
/// A computer player, who never logs in, is always about.
UtcMillis LastSeen(const Player& player);
Ptr<ServerData_UserFriend> Brief(const Player& player);
Ptr<ServerData_UserFriendDetail> Detail(Call& call, const Player& player);

}  // namespace Server::Profiles
