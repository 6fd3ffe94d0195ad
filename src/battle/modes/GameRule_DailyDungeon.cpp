/*
 * Runs one level of a daily dungeon, found by the stage group and round in the rule's parameter.
 * CheckValid refuses a start whose parameter or level is missing, and the later steps rely on
 * that. A victory goes through the shared result steps with this mode's own request, and a defeat
 * through the shared continue handling. Every way out leads to the same daily screen.
 */
#include "battle/modes/GameRule_DailyDungeon.h"

#include "base/Format.h"
#include "battle/modes/StageResultSteps.h"
#include "framework/core/debug/QvDebug.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule_DailyDungeon)

namespace {

/// The daily dungeons' screen, which the ways out reopen.
constexpr const char* kDailyScreen = "UIPopup_Challenge_Daily";

}  // namespace

eDifficulty::e GameRule_DailyDungeon::CurrentDifficulty() const {
  return Param() ? Param()->difficulty : eDifficulty::Normal;
}

// Gives null both when the rule's parameter is of another kind and when the table has no such
// level.
Ptr<SubStageTableData> GameRule_DailyDungeon::GetSubStageData() const {
  const Ptr<GameRuleParameter_DailyDungeon> param = Param();
  return param ? GameTable_Stage::Instance()->FindDailyDungeonByStageGroup(param->stageGroup, param->round) : nullptr;
}

bool GameRule_DailyDungeon::CheckValid() const {
  const Ptr<GameRuleParameter_DailyDungeon> param = Param();
  // This test must stay first, since the log line below reads the parameter.
  if (!param || !eWeekType::IsValid(param->week) || !eDifficulty::IsValid(param->difficulty)) return false;
  // Without a level to load the battle cannot be built, so it goes back as a refused start does.
  if (GetSubStageData()) return true;
  QvDebug::PrintLog(eMessageType::Warning,
                    Format("[DailyRule] There is no level {0} in the group {1}.", param->round, param->stageGroup));
  return false;
}

Ptr<GameRuleParameter_Lobby> GameRule_DailyDungeon::SetLobbyParam(Ptr<GameRuleParameter_Lobby> param) {
  return ShowScreenIn(std::move(param), kDailyScreen);
}

void GameRule_DailyDungeon::ChangeToLobby(bool bShowLinkedUI) {
  CallToLobby(LobbyOpening(kDailyScreen, bShowLinkedUI));
}

Routine GameRule_DailyDungeon::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState,
                                                             ContinueCallback pCallback) {
  // Held here and copied into the request below, so the request describes this level even if it is
  // sent after a wait.
  const Ptr<GameRuleParameter_DailyDungeon> param = Param();
  co_await StageResultSteps::Victory(
      "UIPopup_GameResult_Victory_Daily", StageResultSteps::CurrentSquad(), eStageType::Daily, GetSubStageData(),
      {this,
       [this, param, vAliveState](StageResultSteps::ReplyHandler onReply) {
         // The survivors, the running time and the buff items set for this rule type go out with
         // the level's key. The reply comes back through onReply, which belongs to the shared
         // steps.
         UserDataManager::MyUserData()->RequestGameResult_DailyDungeon(
             this, param->difficulty, param->week, param->stageGroup, param->round, vAliveState,
             statistics_RuleRunningTime, false, OptionManager::Instance()->GetUseBuffItems(param->GetRuleType(), false),
             onReply);
       }},
      nullptr, pCallback);
}

// Passes the callback on to the shared handling, which together with ContinueEnabled governs the
// offer of a continue.
Routine GameRule_DailyDungeon::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  return FirstDefeatContinues(std::move(pCallback));
}

// The state and the choice are passed on unchanged; only the screen to return to is this mode's
// own.
void GameRule_DailyDungeon::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  ReturnToScreen(kDailyScreen, eState, eParam);
}
