#include "battle/modes/GameRule_Scenario.h"

#include "base/Format.h"
#include "battle/modes/ItemDropManager.h"
#include "battle/world/GameManager.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/calls/StageResultCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Defeat.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule_Scenario)

namespace {

/// How long the result screen waits for the server before the busy indicator shows.
constexpr float kReplyGraceSeconds = 0.25f;

/// What the victory sequence waits for.
struct VictoryProgress {
  bool hasReply = false;
  /// The reply is this call's own. Null after a call that failed before an answer was read.
  Ptr<ServerResponse_PlayResult> reply;
  std::optional<eGameContinueState::e> choice;
};

bool IsFinalStage(const GameRuleParameter_Stage& stage) {
  constexpr int kLastMainStage = 7, kLastSubStage = 7;
  return stage.mainStage == kLastMainStage && stage.subStage == kLastSubStage &&
         stage.difficulty == eDifficulty::Hell && !stage.isNuclear;
}

Routine AwaitReply(Ref<UIPopup_GameResult_Victory> screen, Ptr<VictoryProgress> progress) {
  while (screen && screen->WaitForMainTween()) co_await NextFrame();
  co_await Seconds(kReplyGraceSeconds);
  if (progress->hasReply) co_return;

  QvGlobalUI::Instance()->ShowIndicator(true);
  while (!progress->hasReply) co_await NextFrame();
  QvGlobalUI::Instance()->HideIndicator(false);
}

}  // namespace

eDifficulty::e GameRule_Scenario::CurrentDifficulty() const {
  return Param() ? Param()->difficulty : eDifficulty::Normal;
}

bool GameRule_Scenario::IsNuclearMode() const { return Param() && Param()->isNuclear; }

std::vector<std::string> GameRule_Scenario::ActivatedRuleBuffs() const {
  return Param() ? Param()->activatedConcentrates : std::vector<std::string>();
}

Ptr<SubStageTableData> GameRule_Scenario::GetSubStageData() const {
  const Ptr<GameRuleParameter_Scenario> param = Param();
  const auto episode = param ? GameTable_Stage::Instance()->FindMainStageTableData(param->mainStage) : nullptr;
  return episode ? episode->FindSubStageTableData(param->subStage, param->difficulty, param->isNuclear) : nullptr;
}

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
  if (Param()->subStage < rounds) return true;
  QvDebug::PrintLog(eMessageType::Warning, Format("[ScenarioRule] SubStage {0} is larger than registedCount({1})!",
                                                  Param()->subStage, rounds));
  return false;
}

bool GameRule_Scenario::ContinueEnabled() const {
  // The offer that shows no continues left is still made, so a limit of 3 allows 4.
  return m_limitContinueCount != 0 && m_nowContinueCount <= m_limitContinueCount;
}

Routine GameRule_Scenario::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) {
  const Ptr<GameRuleParameter_Scenario> param = Param();
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<SubStageTableData> stage = GetSubStageData();
  const Ptr<SubStageTableData> next = param->isNuclear ? nullptr : NextStage();
  const bool isNextCleared =
      next && eGameClearRank::IsCleared(me->GetScenarioStageState(param->difficulty, next->globalStageIndex));

  const auto progress = New<VictoryProgress>();
  const auto screen = QvUIManager::OpenPopup<UIPopup_GameResult_Victory>("UIPopup_GameResult_Victory_InGame");
  const auto& squad = me->CurrentSquardState()->actors;
  screen->Init({squad.begin(), squad.end()}, eStageType::Max, stage, next,
               [progress](eGameContinueState::e state) { progress->choice = state; });
  co_await NextFrame();

  me->RequestGameResult_Scenario(this, param->mainStage, param->subStage, param->difficulty, param->isNuclear,
                                 vAliveState, statistics_RuleRunningTime, false, ItemDropManager()->GoldAdd(),
                                 OptionManager::Instance()->GetUseBuffItems(param->GetRuleType()),
                                 [progress](const Ptr<ServerResponse_PlayResult>& reply) {
                                   progress->hasReply = true;
                                   progress->reply = reply;
                                 });
  co_await AwaitReply(screen, progress);
  if (IsFinalStage(*param) && me->CheckFirstClear(stage)) ReportMilestone("progression_9");

  if (screen) screen->SetResultPacket(progress->reply, false);
  while (!progress->choice) co_await NextFrame();
  const bool leadOn = !isNextCleared && progress->choice == eGameContinueState::ToLobbyDefault;
  pCallback(leadOn ? eGameContinueState::ToLobbyNextStage : *progress->choice);
}

Routine GameRule_Scenario::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  const bool isFirstDefeat = !GameContinued();
  SetGameContinued(true);

  const auto choice = New<std::optional<eGameContinueParam::e>>();
  QvUIManager::OpenPopup<UIPopup_GameResult_Defeat>()->Init(
      isFirstDefeat, [choice](eGameContinueState::e, eGameContinueParam::e chosen) { *choice = chosen; },
      eStageType::Max, nullptr);
  while (!*choice) co_await NextFrame();

  UserDataManager::MyUserData()->RequestGameFailed(this, false, nullptr);
  pCallback(false, **choice);
}

/// The tutorial has its own plans for the lobby after the first two stages.
bool GameRule_Scenario::ShouldShowStageMap() const {
  if (GameManager::Instance()->IsInTutorial()) return false;
  const GameRuleParameter_Scenario& played = *Param();
  const bool wasSecondStage = played.mainStage == 0 && played.subStage == 1 && played.difficulty == eDifficulty::Normal;
  return !wasSecondStage || TutorialManager::Instance()->IsCompleteSequence(eTutorialSequence::Character_LevelUp);
}

void GameRule_Scenario::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  if (!eGameContinueState::IsValid(eState)) return;
  const auto lobby = New<GameRuleParameter_Lobby>();
  lobby->showStagesFirst = ShouldShowStageMap();
  if (GameManager::Instance()->IsInTutorial()) GameManager::Instance()->RefreshIsInTutorial();

  const Ptr<SubStageTableData> next = eState == eGameContinueState::ToLobbyNextStage ? NextStage() : nullptr;
  lobby->mainStage = (next ? next : GetSubStageData())->parentMainStage;
  lobby->difficulty = Param()->difficulty;
  if (eParam == eGameContinueParam::ShowPopup_Char) {
    lobby->showUIPopup = "UIPopup_Store_Actor";
  } else if (eParam == eGameContinueParam::ShowPopup_Store) {
    lobby->showUIPopup = "UIPopup_Store_Item";
  } else if (lobby->showStagesFirst) {
    lobby->isNuclear = Param()->isNuclear;
  }
  CallToLobby(lobby);
}

void GameRule_Scenario::ChangeToLobby(bool bShowLinkedUI) {
  const auto lobby = New<GameRuleParameter_Lobby>();
  if (bShowLinkedUI && Param()) {
    lobby->showStagesFirst = true;
    lobby->mainStage = Param()->mainStage;
  }
  CallToLobby(lobby);
}
