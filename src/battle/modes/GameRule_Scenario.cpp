/*
 * Ties a battle to its stage in GameTable_Stage, reports a win to the server and chooses what the
 * lobby opens next. The parameter's main stage, sub stage, difficulty and nuclear flag find the
 * present and the next stage. The victory routine opens the result screen, waits for the reply and
 * answers with a continue state; DoContinueProcess turns such a state into lobby parameters and
 * hands them to CallToLobby.
 */
#include "battle/modes/GameRule_Scenario.h"

#include "base/Format.h"
#include "battle/modes/ItemDropManager.h"
#include "battle/modes/StageResultSteps.h"
#include "battle/world/GameManager.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/calls/StageResultCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule_Scenario)

namespace {

// Sub stages count from 0, as the bound in CheckValid shows, so 7 is the eighth.
bool IsFinalStage(const GameRuleParameter_Stage& stage) {
  constexpr int kLastMainStage = 7, kLastSubStage = 7;
  return stage.mainStage == kLastMainStage && stage.subStage == kLastSubStage &&
         stage.difficulty == eDifficulty::Hell && !stage.isNuclear;
}

}  // namespace

eDifficulty::e GameRule_Scenario::CurrentDifficulty() const {
  return Param() ? Param()->difficulty : eDifficulty::Normal;
}

bool GameRule_Scenario::IsNuclearMode() const { return Param() && Param()->isNuclear; }

Ptr<SubStageTableData> GameRule_Scenario::GetSubStageData() const {
  const Ptr<GameRuleParameter_Scenario> param = Param();
  const auto episode = param ? GameTable_Stage::Instance()->FindMainStageTableData(param->mainStage) : nullptr;
  return episode ? episode->FindSubStageTableData(param->subStage, param->difficulty, param->isNuclear) : nullptr;
}

// Needs a parameter, unlike GetSubStageData, which gives null without one.
Ptr<SubStageTableData> GameRule_Scenario::NextStage() const {
  const GameRuleParameter_Scenario& param = *Param();
  return GameTable_Stage::Instance()->FindNextSubStage(param.mainStage, param.subStage, param.difficulty,
                                                       param.isNuclear);
}

bool GameRule_Scenario::CheckValid() const {
  const auto episode = Param() ? GameTable_Stage::Instance()->FindMainStageTableData(Param()->mainStage) : nullptr;
  if (!episode) {
    QvDebug::PrintLog(eMessageType::Warning, "[ScenarioRule] Current stage group is invalid!");
    return false;
  }
  const int rounds = static_cast<int>(episode->subStages.size());
  // With eight rounds, 7 is the last that passes and 8 is refused.
  if (Param()->subStage < rounds) return true;
  QvDebug::PrintLog(eMessageType::Warning, Format("[ScenarioRule] SubStage {0} is larger than registedCount({1})!",
                                                  Param()->subStage, rounds));
  return false;
}

Routine GameRule_Scenario::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) {
  const Ptr<GameRuleParameter_Scenario> param = Param();
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<SubStageTableData> stage = GetSubStageData();
  const Ptr<SubStageTableData> next = param->isNuclear ? nullptr : NextStage();
  // Read before the request goes out, so it shows the progress from before this win is reported.
  const bool isNextCleared =
      next && eGameClearRank::IsCleared(me->GetScenarioStageState(param->difficulty, next->globalStageIndex));

  // One object links the screen's callback, which stores the choice, with the reply handler and
  // the two awaits below.
  const auto progress = New<StageResultSteps::Progress>();
  const auto screen = QvUIManager::OpenPopup<UIPopup_GameResult_Victory>("UIPopup_GameResult_Victory_InGame");
  const auto& squad = me->CurrentSquardState()->actors;
  screen->Init({squad.begin(), squad.end()}, eStageType::Max, stage, next,
               [progress](eGameContinueState::e state) { progress->choice = state; });
  co_await NextFrame();

  me->RequestGameResult_Scenario(this, param->mainStage, param->subStage, param->difficulty, param->isNuclear,
                                 vAliveState, statistics_RuleRunningTime, false, ItemDropManager()->GoldAdd(),
                                 OptionManager::Instance()->GetUseBuffItems(param->GetRuleType()),
                                 progress->ReplyHandler(progress));
  co_await StageResultSteps::AwaitReply(screen, progress);
  if (IsFinalStage(*param) && me->CheckFirstClear(stage)) ReportMilestone("progression_9");

  co_await StageResultSteps::PresentReply(screen, progress);
  // The default way to the lobby becomes the next stage unless that one is already cleared. A
  // missing next stage counts as not cleared, and DoContinueProcess falls back on the present
  // stage if NextStage finds none. The choice is dereferenced, so it must be set by the time
  // PresentReply returns.
  const bool leadOn = !isNextCleared && progress->choice == eGameContinueState::ToLobbyDefault;
  pCallback(leadOn ? eGameContinueState::ToLobbyNextStage : *progress->choice);
}

Routine GameRule_Scenario::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  return FirstDefeatContinues(std::move(pCallback));
}

/// The tutorial has its own plans for the lobby after the first two stages.
bool GameRule_Scenario::ShouldShowStageMap() const {
  if (GameManager::Instance()->IsInTutorial()) return false;
  const GameRuleParameter_Scenario& played = *Param();
  const bool wasSecondStage = played.mainStage == 0 && played.subStage == 1 && played.difficulty == eDifficulty::Normal;
  // Main stage 0 with sub stage 1 on Normal keeps the map closed until the level-up lesson is
  // complete; a replay after that shows it.
  return !wasSecondStage || TutorialManager::Instance()->IsCompleteSequence(eTutorialSequence::Character_LevelUp);
}

void GameRule_Scenario::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  if (!eGameContinueState::IsValid(eState)) return;
  const auto lobby = New<GameRuleParameter_Lobby>();
  // Must come before RefreshIsInTutorial, which may change the flag that ShouldShowStageMap reads.
  lobby->showStagesFirst = ShouldShowStageMap();
  if (GameManager::Instance()->IsInTutorial()) GameManager::Instance()->RefreshIsInTutorial();

  const Ptr<SubStageTableData> next = eState == eGameContinueState::ToLobbyNextStage ? NextStage() : nullptr;
  // Uses the next stage's own parent, since it may lie in another main stage than the one played.
  // Without a next stage, GetSubStageData must find a row.
  lobby->mainStage = (next ? next : GetSubStageData())->parentMainStage;
  lobby->difficulty = Param()->difficulty;
  // The store is asked first in either case; isNuclear is set only when it declines and the map is
  // to open.
  if (!OpenStoreIfChosen(*lobby, eParam) && lobby->showStagesFirst) lobby->isNuclear = Param()->isNuclear;
  CallToLobby(lobby);
}

void GameRule_Scenario::ChangeToLobby(bool bShowLinkedUI) {
  const auto lobby = New<GameRuleParameter_Lobby>();
  // Without a parameter the lobby gets only defaults. Unlike DoContinueProcess, this asks for the
  // map without consulting ShouldShowStageMap.
  if (bShowLinkedUI && Param()) {
    lobby->showStagesFirst = true;
    lobby->mainStage = Param()->mainStage;
  }
  CallToLobby(lobby);
}
