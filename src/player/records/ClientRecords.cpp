/*
 * Derives what the screens ask of client-side state: the wait for free opponents, rank texts,
 * squad power and likes. Both kinds of arena share one countdown and differ in the variable that
 * sets its length.
 */
#include "player/records/ClientRecords.h"

#include <algorithm>

#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/ServerClock.h"
#include "startup/OptionManager.h"

namespace {

int SecondsUntilFree(UtcMillis updatedTime, eGameEnvVar::e waitVariable) {
  // A second is held back, so that the server never finds the request early.
  const int64_t elapsed = (ServerClock::Current().NowUtcMillis() - updatedTime - 1000) / 1000;
  // With a wait of 300 and an update 100.5 seconds ago, elapsed is 99 and 201 remain. Right after
  // an update elapsed is -1, which gives 301.
  return static_cast<int>(std::max<int64_t>(0, GameTable_EnvVars::GetVarInt(waitVariable) - elapsed));
}

}  // namespace

int RankLadderState::CanFreeSuggestOpponentTime() const {
  return SecondsUntilFree(opponentUpdatedTime, eGameEnvVar::GAME_PVP_ARENA_SEARCH_TIME_VALUE);
}

void ServerData_ContentArena_Client::Reset() {
  // Null stays null, and ranks, opponents and leader board keep their values.
  if (arenaInfo) arenaInfo = New<ServerData_ContentArena>();
}

std::string ServerData_ContentArena_Client::GetMyRankText() const { return Qv::Utils::GetRankText(currentRank); }

std::string ServerData_ContentArena_Client::GetMyRankTextOnlyNumber() const {
  return Qv::Utils::GetRankTextOnlyNumber(currentRank);
}

int ServerData_ContentAIArena_Client::CanFreeSuggestOpponentTime() const {
  return SecondsUntilFree(opponentUpdatedTime, eGameEnvVar::AIPVP_FINDOPPNENT_COOLTIME);
}

void ServerData_ContentAIArena_Client::Reset() {
  if (arenaInfo) arenaInfo = New<ServerData_ContentAIArena>();
}

int UserSquadState::GetAttackPower(Ref<IUserDataConstruct> pUser) const {
  int power = 0;
  // An empty slot adds nothing.
  for (const auto& actor : actors) power += actor ? actor->GetAttackPower(pUser) : 0;
  return power;
}

bool ServerData_Actor::GetLike() const {
  // Likes live in the local options by unique id, not in the character's record.
  return std::ranges::count(OptionManager::State()->likedActorList, uniqueID) > 0;
}
