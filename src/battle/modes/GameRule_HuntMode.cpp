/*
 * Runs one stage of the hunt, which is known simply by its index in the table's list of hunt
 * stages. CheckValid lets the battle start only if that index has a stage. Victory and defeat both
 * go through the shared result steps, the victory adding its own request and a milestone report.
 * The ways out reopen the hunt's screen.
 */
#include "battle/modes/GameRule_HuntMode.h"

#include "base/Format.h"
#include "battle/modes/StageResultSteps.h"
#include "game/content/stages/GameTable_Stage.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

DEFINE_COMPONENT(GameRule_HuntMode)

namespace {

/// The hunt's screen, which the ways out reopen.
constexpr const char* kHuntScreen = "UIPopup_Challenge_Hunt";

}  // namespace

Ptr<SubStageTableData> GameRule_HuntMode::GetSubStageData() const {
  const StageList& stages = GameTable_Stage::Instance()->HuntModeStages();
  // The last valid index is one below the size: of 100 stages, 99 is found and 100 gives null, as
  // does a parameter of another kind.
  return Param() && Param()->stageIndex < stages.size() ? stages.at(Param()->stageIndex) : nullptr;
}

// The cast makes the index print as a number, so 12 becomes "12". Without a parameter the text is
// empty.
std::string GameRule_HuntMode::GetLobbyUIParameter() const {
  return Param() ? Format("{0}", static_cast<int>(Param()->stageIndex)) : std::string();
}

bool GameRule_HuntMode::CheckValid() const { return GetSubStageData() != nullptr; }

Ptr<GameRuleParameter_Lobby> GameRule_HuntMode::SetLobbyParam(Ptr<GameRuleParameter_Lobby> param) {
  return ShowScreenIn(std::move(param), kHuntScreen);
}

void GameRule_HuntMode::ChangeToLobby(bool bShowLinkedUI) { CallToLobby(LobbyOpening(kHuntScreen, bShowLinkedUI)); }

Routine GameRule_HuntMode::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) {
  // Copied before the first wait, so the request and the milestone test use the same index without
  // reading the parameter again.
  const uint8_t stageIndex = Param()->stageIndex;
  co_await StageResultSteps::Victory(
      "UIPopup_GameResult_Victory_HuntRenewal", StageResultSteps::CurrentSquad(), eStageType::Hunt, GetSubStageData(),
      {this,
       [this, stageIndex, vAliveState](StageResultSteps::ReplyHandler onReply) {
         UserDataManager::MyUserData()->RequestGameResult_HuntMode(this, stageIndex, vAliveState,
                                                                   statistics_RuleRunningTime, false, onReply);
       }},
      [stageIndex](const Ptr<StageResultSteps::Progress>&) {
        // The list counts from zero, so index 99 is the hundredth stage; other victories report
        // nothing.
        if (stageIndex == kMilestoneStage) ReportMilestone("progression_10");
      },
      pCallback);
}

Routine GameRule_HuntMode::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  // Set before the defeat steps begin, as this mode offers no continue. The steps get neither a
  // stage type nor stage data.
  SetGameContinued(true);
  co_await StageResultSteps::Defeat(this, false, eStageType::Max, nullptr, pCallback);
}

void GameRule_HuntMode::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  ReturnToScreen(kHuntScreen, eState, eParam);
}
