/*
 * Keeps the basic profile of a player, filled from a server record by ParseServerUserData.
 * Experience is the stored value and the level is derived from it on each call, so the two cannot
 * disagree.
 */
#include "player/UserData.h"

#include "base/Math.h"
#include "game/definitions/GameTable_EnvVars.h"

void UserData::SetUserExp(uint32_t nExp) {
  const int before = UserLevel();
  _userExp = nExp;
  // Several levels gained at once raise one event with the first and last level. A drop raises
  // none.
  if (UserLevel() > before) onUserLevelUp(before, UserLevel());
}

int UserData::UserLevel() const { return GameTable_EnvVars::GetUserLvByUserExp(_userExp); }

float UserData::UserExpRatio() const {
  const int64_t start = GameTable_EnvVars::GetUserExpByUserLv(UserLevel() - 1);
  const int64_t end = GameTable_EnvVars::GetUserExpByUserLv(UserLevel());
  // No span to the next level reads as full. Otherwise, with bounds of 100 and 300, 150 experience
  // gives 0.25.
  if (end <= start) return 1.0f;
  return Math::Clamp01(static_cast<float>(_userExp - start) / static_cast<float>(end - start));
}

void UserData::ParseServerUserData(const Ptr<ServerData_User>& pUserData, bool bSetUniqueID) {
  if (!pUserData) return;
  if (bSetUniqueID) _uniqueID = pUserData->uniqueID;
  _userNickName = pUserData->nickName;
  SetUserExp(pUserData->userExp);
  // A record that nobody has filled holds a blank character, which is no one's head.
  const Ptr<ServerData_Actor>& head = pUserData->headCharData;
  if (head && !head->charTid.empty()) _headCharacter = head->CreateClientData(this);
}

Ptr<ServerData_Actor> UserData::FindActorState(int64_t nUniqueID) const {
  return _headCharacter && _headCharacter->uniqueID == nUniqueID ? _headCharacter : nullptr;
}
