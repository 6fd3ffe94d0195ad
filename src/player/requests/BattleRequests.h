#pragma once

#include "net/calls/StageResultCalls.h"

class FullUserData;
class GameRule;

/// Steps that the request methods of several kinds of battle share.
namespace BattleRequests {

/// The squad that the saved settings choose.
uint8_t ChosenSquad();
/// False when the inventories are full. The player has then been told, and `onFull` has the code.
bool HasRoom(FullUserData& player, const Callback<eServerResult::e>& onFull);

/// The battle's mission counts; absent when there are none.
Records<ServerData_QuestProgress> MissionCounts(Ref<GameRule> rule);
/// The score on the battle screen.
int64_t ClanBattleScore();
/// The rewards of a ranked battle in the form that the result screens take.
Ptr<ServerResponse_PlayResult> AsPlayResult(const Ptr<ServerData_CoreData>& rewards);

}  // namespace BattleRequests
