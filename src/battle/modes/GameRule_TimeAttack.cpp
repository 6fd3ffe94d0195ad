#include "battle/modes/GameRule_TimeAttack.h"

#include "battle/modes/RuleManager.h"
#include "battle/modes/StageResultSteps.h"
#include "framework/core/debug/QvDebug.h"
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

constexpr int kSquadSlots = 3;
constexpr int64_t kEmptySlot = 0;

}  // namespace

bool GameRule_TimeAttack::GameRuleSet_TimeAttack::ShowSkillDirection() const {
  const Ref<GameRule> running = RuleManager::RunningRule();
  return !(running && running->IsNetworkPlay());
}

eDifficulty::e GameRule_TimeAttack::CurrentDifficulty() const {
  return Param() ? Param()->difficulty : eDifficulty::Normal;
}

std::vector<std::string> GameRule_TimeAttack::ActivatedRuleBuffs() const {
  return Param() ? Param()->activatedConcentrates : std::vector<std::string>();
}

Ptr<UserSquadState> GameRule_TimeAttack::GetUserSquad() const {
  const auto squad = New<UserSquadState>();
  const Ptr<GameRuleParameter_TimeAttack> param = Param();
  if (!param) return squad;
  for (size_t slot = 0; slot < std::min(param->squadData.size(), squad->actors.size()); ++slot) {
    squad->actors.at(slot) = param->squadData.at(slot);
  }
  return squad;
}

Ptr<SubStageTableData> GameRule_TimeAttack::GetSubStageData() const {
  return Param() ? GameTable_Stage::Instance()->FindTimeAttack(Param()->stageTid) : nullptr;
}

std::vector<int64_t> GameRule_TimeAttack::SquadUids(const std::vector<Ptr<ServerData_Actor_Client>>& squad) {
  std::vector<int64_t> uids(kSquadSlots, kEmptySlot);
  for (size_t slot = 0; slot < std::min<size_t>(squad.size(), kSquadSlots); ++slot) {
    if (squad.at(slot)) uids.at(slot) = squad.at(slot)->uniqueID;
  }
  return uids;
}

bool GameRule_TimeAttack::CheckValid() const {
  if (!Param() || Param()->stageTid.empty()) {
    QvDebug::PrintLog(eMessageType::Warning, "[TimeAttackRule] stageTid can't be null or empty.");
    return false;
  }
  if (!GetSubStageData()) {
    QvDebug::PrintLog(eMessageType::Warning, "[TimeAttackRule] Current stage group is invalid!");
    return false;
  }
  return true;
}

void GameRule_TimeAttack::ChangeToLobby(bool bShowLinkedUI) {
  const auto lobby = New<GameRuleParameter_Lobby>();
  if (bShowLinkedUI) lobby->showUIPopup = "UIPopup_Challenge_TimeAttack";
  CallToLobby(lobby);
}

Routine GameRule_TimeAttack::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) {
  const Ptr<GameRuleParameter_TimeAttack> param = Param();
  statistics_AliveCharCount += static_cast<int>(std::ranges::count(vAliveState, true));

  const auto progress = New<StageResultSteps::Progress>();
  const auto screen = StageResultSteps::OpenVictory("UIPopup_GameResult_Victory_TimeAttack", param->squadData,
                                                    eStageType::TimeAttack, GetSubStageData(), progress);
  co_await NextFrame();

  UserDataManager::MyUserData()->RequestGameResult_TimeAttack(this, param->timeAttackTid, statistics_RuleRunningTime,
                                                              SquadUids(param->squadData), param->difficulty,
                                                              progress->ReplyHandler(progress));
  co_await StageResultSteps::AwaitReply(screen, progress);
  co_await StageResultSteps::PresentReply(screen, progress);
  pCallback(*progress->choice);
}

Routine GameRule_TimeAttack::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  SetGameContinued(false);
  co_await StageResultSteps::Defeat(this, false, eStageType::Max, nullptr, pCallback);
}

void GameRule_TimeAttack::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  const Ptr<SubStageTableData> stage = GetSubStageData();
  const auto lobby = New<GameRuleParameter_Lobby>();
  lobby->showStagesFirst = false;
  lobby->mainStage = stage ? stage->parentMainStage : -1;
  lobby->showUIPopup = "UIPopup_Challenge_TimeAttack";
  if (eState == eGameContinueState::ToLobbyDefault) {
    if (eParam == eGameContinueParam::ShowPopup_Char) lobby->showUIPopup = "UIPopup_Store_Actor";
    if (eParam == eGameContinueParam::ShowPopup_Store) lobby->showUIPopup = "UIPopup_Store_Item";
  }
  CallToLobby(lobby);
}
