/*
 * Runs one stage of an event dungeon, picked by its index in the dungeon's own stage list.
 * CheckValid accepts the start only if that stage exists. The victory is spelled out here step by
 * step: the request, the screen and the final choice all meet in one shared Progress object.
 * Defeats and the way back to the dungeon's screen use the common handling.
 */
#include "battle/modes/GameRule_EventDungeon.h"

#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/StageResultSteps.h"
#include "game/content/events/EventTableData.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

DEFINE_COMPONENT(GameRule_EventDungeon)

namespace {

constexpr const char* kDungeonScreen = "UIPopup_EventDungeon";

}  // namespace

Ptr<GameRuleParameter_EventDungeon> GameRule_EventDungeon::Param() const {
  return RuleParam().As<GameRuleParameter_EventDungeon>();
}

// The difficulty comes from the stage's data, not from the parameter; with no stage it is Normal.
eDifficulty::e GameRule_EventDungeon::CurrentDifficulty() const {
  const Ptr<SubStageTableData> stage = GetSubStageData();
  return stage ? stage->scenarioDifficulty : eDifficulty::Normal;
}

Ptr<SubStageTableData> GameRule_EventDungeon::GetSubStageData() const {
  const Ptr<GameRuleParameter_EventDungeon> param = Param();
  if (!param || !param->eventDungeonData) return nullptr;
  const auto& stages = param->eventDungeonData->stages;
  // For a dungeon of 5 stages, indexes 0 to 4 pass, and -1 or 5 gives null. std::ssize keeps the
  // comparison signed.
  if (param->stageIndex < 0 || param->stageIndex >= std::ssize(stages)) return nullptr;
  return stages[param->stageIndex];
}

// A stage can only be found through a parameter with dungeon data, so this also vouches for the
// pointers that the victory below dereferences.
bool GameRule_EventDungeon::CheckValid() const { return GetSubStageData() != nullptr; }

void GameRule_EventDungeon::ChangeToLobby(bool bShowLinkedUI) {
  CallToLobby(LobbyOpening(kDungeonScreen, bShowLinkedUI));
}

Routine GameRule_EventDungeon::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState,
                                                             ContinueCallback pCallback) {
  const Ptr<GameRuleParameter_EventDungeon> param = Param();
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // The reply handler and the screen both work on this object, so it must exist before either is
  // made.
  const auto progress = New<StageResultSteps::Progress>();
  co_await NextFrame();

  // The result goes out before the screen opens; the screen is handed the reply once it has finished opening.
  me->RequestGameResult_EventDungeon(
      this, param->eventDungeonData->TId(), param->stageIndex, vAliveState, statistics_RuleRunningTime, false,
      OptionManager::Instance()->GetUseBuffItems(param->GetRuleType(), false), progress->ReplyHandler(progress));
  const auto& squad = me->CurrentSquardState()->actors;
  // The squad is given as a list built from the current actors at this moment.
  const auto screen = StageResultSteps::OpenVictory("UIPopup_GameResult_Victory", {squad.begin(), squad.end()},
                                                    eStageType::Event, GetSubStageData(), progress);
  // The reply has to be in before it can be presented, so these two waits keep their order.
  co_await StageResultSteps::AwaitReply(screen, progress);
  co_await StageResultSteps::PresentReply(screen, progress);
  // The choice is dereferenced, so it must have been made by the time PresentReply returns.
  pCallback(*progress->choice);
}

// Unlike the victory, a defeat needs nothing of its own and hands the callback on.
Routine GameRule_EventDungeon::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  return FirstDefeatContinues(std::move(pCallback));
}

void GameRule_EventDungeon::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  ReturnToScreen(kDungeonScreen, eState, eParam);
}
