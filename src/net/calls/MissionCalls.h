/*
 * Declares the requests that claim mission rewards and those that work on a battle pass, together
 * with the two functions that price its paid steps. Claims name their mission by id and also carry
 * its progress record, parts of which the operations use to find the right row. Pass requests name
 * the pass by table id, from which the operations look up its row and price.
 */
#pragma once

#include "net/IServerOperation.h"
#include "net/Price.h"
#include "net/calls/RewardReplies.h"

// A forward declaration is enough for the references in `PassPrices`. Code that reads a pass row
// needs the full definition.
class BattlePassData;

// Claiming what missions pay, and the battle pass.

struct ServerRequest_Reward_Quest : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Reward_Quest, ServerRequest_UpdateProfile, ServerResponse_RandomBox)
  Records<ServerData_MissionData_RewardTypeINT> total;
  // Its `questNum` decides which reward is looked up, so it must be set before the call.
  Ptr<ServerData_MissionAndQuest_MainQuest> mainQuest;
  PACKET_FIELDS(total, mainQuest)
};

struct ServerRequest_Reward_DailyAndWeekActivity : ServerRequest_UpdateProfile {
  // Holds either a daily or a weekly id. No field tells them apart, and the operation finds out by
  // trying both tables.
  SERVER_REQUEST(ServerRequest_Reward_DailyAndWeekActivity, ServerRequest_UpdateProfile, ServerResponse_RandomBox)
  OptionalText achievementid;
  Ptr<ServerData_MissionData_RewardTypeBOOL> mission;
  PACKET_FIELDS(achievementid, mission)
};

struct ServerRequest_Reward_DailyAndWeek : ServerRequest_UpdateProfile {
  // Chooses the table in which `achievementid` is looked up. An unset request means daily.
  SERVER_REQUEST(ServerRequest_Reward_DailyAndWeek, ServerRequest_UpdateProfile, ServerResponse_RandomBox)
  eMissionRewardType::e missiontype = eMissionRewardType::Daily;
  OptionalText achievementid;
  Ptr<ServerData_MissionData_RewardTypeBOOL> mission;
  PACKET_FIELDS(missiontype, achievementid, mission)
};

struct ServerRequest_Reward_Achievement : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_Reward_Achievement, ServerRequest_UpdateProfile, ServerResponse_RandomBox)
  OptionalText achievementid;
  // Its `rewarded` value selects the stage of the achievement, so the id alone is not enough.
  Ptr<ServerData_MissionData_RewardTypeINT> mission;
  PACKET_FIELDS(achievementid, mission)
};

/// Claims the next reward of one track.
struct ServerRequest_PassClear : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_PassClear, ServerRequest_UpdateProfile, ServerResponse_RandomBox)
  OptionalText battlePassTId;
  bool isCash = false;
  PACKET_FIELDS(battlePassTId, isCash)
};

struct ServerRequest_PassMission : ServerRequest_UpdateProfile {
  // Needs three parts to name a mission: the pass, the mission and its type. The type starts at
  // the end marker `Max`, so it has to be set.
  SERVER_REQUEST(ServerRequest_PassMission, ServerRequest_UpdateProfile, ServerResponse_Game)
  OptionalText battlePassTid;
  OptionalText passMissionId;
  eBattlePassMissiontype::e missionType = eBattlePassMissiontype::Max;
  PACKET_FIELDS(battlePassTid, passMissionId, missionType)
};

struct ServerRequest_PassLevelUp : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_PassLevelUp, ServerRequest_UpdateProfile, ServerResponse_Game)
  OptionalText battlePassTId;
  PACKET_FIELDS(battlePassTId)
};

/// Buys the paid track.
struct ServerRequest_PassPurchase : ServerRequest_UpdateProfile {
  SERVER_REQUEST(ServerRequest_PassPurchase, ServerRequest_UpdateProfile, ServerResponse_Game)
  OptionalText battlePassTId;
  PACKET_FIELDS(battlePassTId)
};

namespace PassPrices {

// Both functions take the pass row and no player, so a screen can show a price before any request
// exists. The checks of the paid calls use them too, which keeps the shown and the tested price
// the same.
Price OfLevel(const BattlePassData& pass);
Price OfPaidTrack(const BattlePassData& pass);

}  // namespace PassPrices
