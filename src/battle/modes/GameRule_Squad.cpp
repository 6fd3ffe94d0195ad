/*
 * Builds the player's squad at the start of a battle and settles the friendship with the borrowed
 * helper after it. Squad creation runs as a routine: each filled slot becomes an actor and is
 * precached, then the leader skill is applied to the finished list, and the callback receives it.
 * The friend part hands out a shared result object at once and sets its processDone flag later,
 * from whichever of the popup, the server's reply or the closing notice comes last.
 */
#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRule.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Layers.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "net/calls/SocialCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/screens/social/UIPopup_FriendRequest.h"

using namespace Qv;

namespace {

/// In a live room. Nobody owns a stand-in.
std::optional<bool> IsOwnCharacter(const ServerData_Actor& character) {
  // Ownership has three answers: an id below 1, such as 0, gives no value, which is neither mine
  // nor another player's. Callers must compare with true, because testing the optional itself
  // would also accept a contained false.
  if (character.uniqueID < 1) return std::nullopt;
  return static_cast<bool>(UserDataManager::MyUserData()->GetActorData(character.uniqueID));
}

/// Players pass through each other, since each client moves only its own.
void PrepareForLiveRoom(GameActor_PC& character) {
  character.Object()->SetLayer(Layers::Of("NetworkPlayer"));
  if (character.NavAgent()) character.NavAgent()->avoidance = false;
}

bool HasRoomForFriend(const FullUserData& me) {
  // A list that has exactly reached the maximum has no room: with a limit of 50, 49 friends pass
  // and 50 do not.
  return std::ssize(me.UserDataFriendAndRequest()->FriendDic()) <
         GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_FRIEND_SLOT_MAX_COUNT_VALUE);
}

std::string_view FriendRequestTextKey(eServerResult::e result) {
  switch (result) {
    case eServerResult::OK_Success: return "Friend_Text_Friends_Request";
    case eServerResult::GameErr_FriendNotFound: return "Friend_Text_Error_Search";
    case eServerResult::GameErr_FriendSlotIsFull: return "GameErr_FriendSlotIsFull";
    case eServerResult::GameErr_FriendRecieveSlotFull: return "GameErr_FriendRecieveSlotFull";
    // An empty key tells OnResponseFriendRequest to finish without a notice.
    default: return {};
  }
}

}  // namespace

// Empty slots and actors that could not be created are left out, so the squad can be shorter than
// the slot list and an index in one need not match the other. The callback also runs when the
// squad ends up empty.
Routine GameRule::CreateSquadList(Ptr<UserSquadState> pSquardState, Vector3 vPos, Vector3 vEuler,
                                  Callback<Squad> onComplete) {
  const bool inLiveRoom = IsNetworkPlay();
  Squad squad;
  bool hasControlTarget = false;
  for (size_t slot = 0; slot < pSquardState->actors.size(); ++slot) {
    const Ptr<ServerData_Actor_Client> record = pSquardState->actors[slot];
    if (!record) continue;
    record->RefreshAllData();

    Vector3 position = vPos;
    // The offset uses the slot number, not the count of actors made, so an empty slot leaves its
    // gap. Slot 0 stands at the correction alone, and slot 2 stands two intervals lower on z.
    if (inLiveRoom) position.z += NETWORKPLAY_STARTPOS_CORRECTION - NETWORKPLAY_USERPOS_INTERVAL * slot;
    // Outside a live room every character counts as the player's own.
    const std::optional<bool> isMine = inLiveRoom ? IsOwnCharacter(*record) : true;
    const Ref<GameActor_PC> character = CreatePCActorOnInit(record, position, vEuler, isMine);
    if (!character) continue;
    if (inLiveRoom) PrepareForLiveRoom(*character);

    // The first own character takes control and focus. The others are hidden in a normal battle,
    // but stay visible in a live room, where other players' characters must be seen.
    if (isMine == true && !hasControlTarget) {
      hasControlTarget = true;
      GameController::Sets().SetControlTarget(character);
      GameController::Sets().SetFocusTarget(character->Object());
    } else {
      character->Object()->SetActive(inLiveRoom);
    }
    squad.push_back(character);
    // Waiting inside the loop loads the characters one after another, so the callback runs only
    // after the last precache has ended.
    co_await character->GetTableData()->Precache(nullptr);
  }
  ApplyLeaderSkill(pSquardState, squad);
  onComplete(squad);
}

void GameRule::ApplyLeaderSkill(const Ptr<UserSquadState>& squadState, const Squad& squad) {
  // The leader is whoever fills slot 0; with that slot empty, no leader skill applies, even if
  // other members exist.
  if (squad.empty() || !squadState->actors[0]) return;
  const auto leaderData = squad[0]->ActorDatas().As<PCActorData>();
  const Ptr<ServerData_Actor> leader = leaderData ? leaderData->ServerData() : nullptr;
  // If the actor for slot 0 was not created, squad[0] is a later member. Comparing the ids keeps
  // that member from passing for the leader.
  if (!leader || leader->uniqueID != squadState->actors[0]->uniqueID) return;
  const Ptr<LeaderSkillData> skill = GameTable_DeckBuffList::Instance()->CheckCondition(GetGameRuleType(), squadState);
  if (!skill) return;

  constexpr float kForever = std::numeric_limits<float>::max();
  constexpr float kNoTick = -1;
  for (const Ptr<AbilParamData>& ability : skill->GetAbilParam()) {
    // Max marks an entry without a parameter to apply.
    if (ability->abilParam == eAbilParameter::Max) continue;
    for (const Ref<GameActor_PC> member : squad) {
      // CreateAbilParam is called anew for each member, and squad[0] is passed along as the source
      // for all of them, the leader included.
      member->ActorDatas()->ApplyAbilParam(squad[0], Enums::ToString(ability->abilParam), eBuffType::Max, true, nullptr,
                                           ability->CreateAbilParam(true), kForever, kNoTick, false);
    }
  }
  statistics_LeaderSkillEnabled = true;
}

Ref<GameActor_PC> GameRule::CreatePCActorOnInit(const Ptr<ServerData_Actor_Client>& pActorState, Vector3 vPos,
                                                Vector3 vEuler, std::optional<bool> isMine) {
  const Ref<GameActor_PC> character =
      ObjectManager::Instance()->CreatePCActor(pActorState->pcActorData, nullptr, vPos, vEuler, false, isMine);
  // Buffs already active on the rule are applied here, so a character created after their
  // activation gets them too.
  for (const std::string& buffTid : ActivatedRuleBuffs()) ApplyBuffAround(character, buffTid);
  return character;
}

Ref<GameActor_ENPC> GameRule::CreateEnemyActor(const Ptr<ServerData_Actor_Client>& pActorState, Vector3 vPos,
                                               Vector3 vEuler) {
  return ObjectManager::Instance()->CreateENPCActor(pActorState->pcActorData, vPos, vEuler, eActorElementType::Max);
}

// The striker's owner

Ptr<UserData> GameRule::GetCurrentFriendUser() const {
  // Null when the rule's parameter is not one that carries a choice of friend, so modes without a
  // helper need no check of their own.
  const auto choice = _ruleParam.As<FriendChoice>();
  return choice ? choice->friendUser : nullptr;
}

Ptr<UserData> GameRule::GetFriendData() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // Reading the helper also clears the flag for newly earned friendship, so whoever needs that
  // flag must read it before this call.
  me->SetUpdateFriendship(false);
  return HasRoomForFriend(*me) ? GetCurrentFriendUser() : nullptr;
}

Ptr<FriendRequestProcessResult> GameRule::OpenFriendPopup() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // This has to come before GetFriendData, which resets the flag; in the other order the popup
  // would never open.
  const bool earnedFriendship = me->UpdateFriendship();
  const Ptr<UserData> helper = GetFriendData();
  const auto result = New<FriendRequestProcessResult>();
  const Ref<UIPopup_FriendRequest> popup =
      helper && earnedFriendship ? QvUIManager::OpenPopup<UIPopup_FriendRequest>() : nullptr;
  // With no helper, no earned friendship, a full friend list or no popup, the result is returned
  // already done, so that nobody waits for it.
  if (!popup) {
    result->processDone = true;
    return result;
  }

  const bool isFriend = me->UserDataFriendAndRequest()->FriendDic().contains(helper->UniqueID());
  const auto onMainButton = [=] {
    if (isFriend) {
      result->processDone = true;
      return;
    }
    // Set before the request goes out, so that closing the popup from now on leaves the finish to
    // the reply.
    result->friendRequested = true;
    me->RequestFriendRequest(helper->UniqueID(), &OnResponseFriendRequest, result);
  };
  const char* description = isFriend ? "Friend_Text_Get_Friendly_Point" : "Friend_Text_Get_Friendly_Point_Add_Friend";
  const char* button = isFriend ? "UI_OK" : "Friend_Text_Add_Friend";
  popup->Init(helper, true, true, true, "UI_Friends", QvLocaleTable::GetLocalstring(description),
              QvLocaleTable::GetLocalstring(button), onMainButton);
  // Closing without a request finishes the process. After a request the right side is false, so
  // the flag keeps its value until OnResponseFriendRequest sets it.
  popup->onCloseCallback = [result] { result->processDone |= !result->friendRequested; };
  return result;
}

void GameRule::OnResponseFriendRequest(const Ptr<IServerResponse>& pResponse,
                                       const Ptr<FriendRequestProcessResult>& processResult) {
  // A missing response is treated like an unknown code: no notice, and the process is done at
  // once.
  const std::string_view key = pResponse ? FriendRequestTextKey(pResponse->Code()) : "";
  const Ref<UIPopup_BarNotice> toast = key.empty() ? nullptr : QvUIManager::OpenPopup<UIPopup_BarNotice>();
  if (!toast) {
    processResult->processDone = true;
    return;
  }
  // The process counts as done when the notice closes, not when it appears.
  toast->AutoCloseSet(QvLocaleTable::GetLocalstring(key), [processResult](bool) { processResult->processDone = true; });
}
