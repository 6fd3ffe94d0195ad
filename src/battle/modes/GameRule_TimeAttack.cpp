/*
 * Runs the start data, result and way out of a time-attack stage from the parameter that the
 * challenge screen handed over. The squad, stage and difficulty are read from that parameter each
 * time, with fallbacks in the getters for when it is absent. A victory goes through the shared
 * result steps, which call back to send the request to the server; both endings lead to a lobby
 * that reopens the challenge screen.
 */
#include "battle/modes/GameRule_TimeAttack.h"

#include "battle/modes/StageResultSteps.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule_TimeAttack)

namespace {

/// The time attack's screen, which every way out reopens.
constexpr const char* kTimeAttackScreen = "UIPopup_Challenge_TimeAttack";
constexpr int kSquadSlots = 3;
constexpr int64_t kEmptySlot = 0;

}  // namespace

eDifficulty::e GameRule_TimeAttack::CurrentDifficulty() const {
  return Param() ? Param()->difficulty : eDifficulty::Normal;
}

Ptr<UserSquadState> GameRule_TimeAttack::GetUserSquad() const {
  const auto squad = New<UserSquadState>();
  const Ptr<GameRuleParameter_TimeAttack> param = Param();
  if (!param) return squad;
  // The shorter of the two lists sets the bound, so surplus entries are ignored and unfilled slots
  // keep their initial state.
  for (size_t slot = 0; slot < std::min(param->squadData.size(), squad->actors.size()); ++slot) {
    squad->actors.at(slot) = param->squadData.at(slot);
  }
  return squad;
}

Ptr<SubStageTableData> GameRule_TimeAttack::GetSubStageData() const {
  return Param() ? GameTable_Stage::Instance()->FindTimeAttack(Param()->stageTid) : nullptr;
}

std::vector<int64_t> GameRule_TimeAttack::SquadUids(const std::vector<Ptr<ServerData_Actor_Client>>& squad) {
  // The list has three entries whatever the squad's length, and positions are kept: ids 12, none
  // and 7 give 12, 0, 7. A fourth member would be dropped.
  std::vector<int64_t> uids(kSquadSlots, kEmptySlot);
  for (size_t slot = 0; slot < std::min<size_t>(squad.size(), kSquadSlots); ++slot) {
    if (squad.at(slot)) uids.at(slot) = squad.at(slot)->uniqueID;
  }
  return uids;
}

bool GameRule_TimeAttack::CheckValid() const {
  // A missing parameter is passed on as an empty id, so the check can be made without touching a
  // null pointer.
  return CheckStageTid("[TimeAttackRule]", Param() ? Param()->stageTid : std::string());
}

void GameRule_TimeAttack::ChangeToLobby(bool bShowLinkedUI) {
  CallToLobby(LobbyOpening(kTimeAttackScreen, bShowLinkedUI));
}

Routine GameRule_TimeAttack::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) {
  const Ptr<GameRuleParameter_TimeAttack> param = Param();
  statistics_AliveCharCount += static_cast<int>(std::ranges::count(vAliveState, true));

  co_await StageResultSteps::Victory("UIPopup_GameResult_Victory_TimeAttack", param->squadData, eStageType::TimeAttack,
                                     GetSubStageData(),
                                     {this,
                                      [this, param](StageResultSteps::ReplyHandler onReply) {
                                        UserDataManager::MyUserData()->RequestGameResult_TimeAttack(
                                            this, param->timeAttackTid, statistics_RuleRunningTime,
                                            SquadUids(param->squadData), param->difficulty, onReply);
                                      }},
                                     nullptr, pCallback);
}

Routine GameRule_TimeAttack::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  SetGameContinued(false);
  co_await StageResultSteps::Defeat(this, false, eStageType::Max, nullptr, pCallback);
}

void GameRule_TimeAttack::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  const Ptr<GameRuleParameter_Lobby> lobby = StageLobbyOpening(kTimeAttackScreen);
  // The store is written into the opening before CallToLobby uses it, and just for the default way
  // to the lobby; other states reopen the challenge screen alone.
  if (eState == eGameContinueState::ToLobbyDefault) OpenStoreIfChosen(*lobby, eParam);
  CallToLobby(lobby);
}
