#pragma once

#include "server/core/Call.h"

/// The computer players of content/server/Bots.json, who fill the rankings, the clans and the friend suggestions. They
/// are accounts like any other, made when the server first starts, to which nobody can log in.
namespace Server::Bots {

bool IsBot(Database& db, int64_t account);
/// A few of them ask a new account for friendship, so that a newcomer has requests to answer.
void AskNewcomer(Call& call, const Player& newcomer);
/// Computer players who belong to no clan ask to join a clan that a player has just founded.
void AskToJoin(Call& call, int64_t clan);

}  // namespace Server::Bots
