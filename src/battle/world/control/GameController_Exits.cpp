/*
 * Carries out the ways out of a battle: back to the lobby, the same stage again, or the next one.
 * Each resets the time scale of the boss entrance before the game manager is asked to change the
 * mode. For the lobby, the running rule and its parameter are first turned into a description of
 * the screen to reopen. Restarting and going on check the food cost beforehand, and going on may
 * play a closing drama in a routine before the stage starts.
 */
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRuleParameter.h"
#include "battle/modes/GameRule_Arena.h"
#include "battle/modes/GameRule_DailyDungeon.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/GameManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/rooms/PhotonObjectManager.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/events/EventTableData.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/definitions/GameConstants.h"
#include "player/FullUserData.h"
#include "startup/OptionManager.h"
#include "ui/screens/stage/story/UIPopup_BossPresent.h"
#include "ui/screens/stage/story/UIPopup_DramaViewer.h"
#include "ui/screens/stage/story/UIPopup_Talk.h"

namespace {

/// The screen that the lobby opens again after leaving a mode whose rule has nothing to add.
constexpr std::pair<eGameRuleType::e, const char*> kEntryScreens[] = {
    {eGameRuleType::HuntMode, "UIPopup_Challenge_Hunt"},
    {eGameRuleType::Preview, "UIPopup_CharBook"},
    {eGameRuleType::Event, "UIPopup_EventDungeon"},
    {eGameRuleType::Raid, "UIPopup_Challenge_Raid"},
    {eGameRuleType::TimeAttack, "UIPopup_Challenge_TimeAttack"},
    {eGameRuleType::IdleMode, "UIPopup_Challenge_Idle"},
    {eGameRuleType::ClanBattle, "UIPopup_ClanLobby"},
};

// Null if no rule is running or if its parameter is of another type, so callers can use it to ask
// which mode they are in.
template <class Parameter>
Ptr<Parameter> RunningParameter() {
  const Ref<GameRule> rule = RuleManager::RunningRule();
  return rule ? rule->RuleParam().As<Parameter>() : nullptr;
}

// Has to be called while the battle's rule still runs, since most of the answer is read from it. A
// mode that matches nothing below gets the lobby parameter with its defaults.
Ptr<GameRuleParameter_Lobby> WayBackFrom(eGameRuleType::e mode) {
  const auto lobby = New<GameRuleParameter_Lobby>();
  for (const auto& [type, screen] : kEntryScreens) {
    if (type == mode) lobby->showUIPopup = screen;
  }
  if (mode == eGameRuleType::Scenario) {
    const auto stage = RunningParameter<GameRuleParameter_Scenario>();
    lobby->showStagesFirst = true;
    // Without a scenario parameter the stage is -1 and the difficulty keeps its default.
    lobby->mainStage = stage ? stage->mainStage : -1;
    if (stage) lobby->difficulty = stage->difficulty;
  }
  if (const auto raid = RunningParameter<GameRuleParameter_Raid>()) lobby->showUIPopupParam = raid->raidTid;
  if (RuleManager::RunningRule().As<GameRule_DailyDungeon>()) GameRule_DailyDungeon::SetLobbyParam(lobby);
  if (const auto arena = RuleManager::RunningRule().As<GameRule_Arena>()) arena->SetLobbyParam(*lobby);
  return lobby;
}

void EndBossEntrance() { Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_BOSSPRESENT); }

// Only food is checked here; a stage with any other kind of cost passes.
bool CanAfford(const SubStageTableData& stage) {
  return stage.requireCostType != eCostType::FOOD || FullUserData::CheckEnoughFood(stage);
}

void StartScenario(const SubStageTableData& stage, Ptr<UserData> friendUser) {
  // The stage counts its rounds from 1 and the mode change from 0, so round 3 is passed as 2.
  GameManager::Instance()->GameModeChange_Scenario(stage.parentMainStage, stage.roundIndex - 1,
                                                   stage.scenarioDifficulty, stage.isNuclearMode, {},
                                                   std::move(friendUser));
}

}  // namespace

void GameController::RemainPopupClose() {
  const auto popups = Qv::QvUIManager::OpenedPopupList();
  for (auto popup = popups.rbegin(); popup != popups.rend(); ++popup) {
    if (popup->As<UIPopup_BossPresent>() || popup->As<UIPopup_Talk>()) (*popup)->ClosePopup();
  }
}

void GameController::OnReallyExit() {
  RemainPopupClose();
  EndBossEntrance();
  // Read before the mode change, as it decides both about leaving the room and about the screen to
  // return to.
  const eGameRuleType::e mode = GameManager::Instance()->RuleType();
  if (const auto arena = RuleManager::RunningRule().As<GameRule_Arena>()) arena->GiveUp();
  // On the game manager, so that the room is left even when this scene goes first.
  if (mode == eGameRuleType::Raid) GameManager::Instance()->StartRoutine(NoticOutRoomToOthers());
  // The arguments are evaluated before the call, so WayBackFrom still sees the rule of this
  // battle. The time scale of the UI layer is left to the callback.
  GameManager::Instance()->GameModeChange_Lobby(
      WayBackFrom(mode), [](Ref<GameRule>) { Qv::TimeUtils::SetTimeScale(1, GameConstants::TIMELAYER_UI); });
}

// Tells the others first and disconnects afterwards, because the message needs the connection. The
// wait also ends if the character disappears, and without a steered character the routine
// disconnects at once. The flag is shared, so a late callback still has something valid to write
// to.
Routine GameController::NoticOutRoomToOthers() {
  if (const Ref<GameActor_PC> actor = Sets().ControlTarget()) {
    const auto told = std::make_shared<bool>(false);
    actor->PlayerOutRoom(actor, [told] { *told = true; });
    while (!*told && actor) co_await EndOfFrame();
  }
  PhotonObjectManager::Instance()->Disconnect();
}

void GameController::RestartStage(Ptr<SubStageTableData> nowStageInfo, Ptr<UserData> frinedUser,
                                  eStageType::e stageType) {
  // Comes before the cost check, so time runs normally again even if the restart is refused.
  EndBossEntrance();
  if (!CanAfford(*nowStageInfo)) return;

  const Ref<GameManager> game = GameManager::Instance();
  if (stageType == eStageType::Event) {
    // An event restart relies on the running rule being an event dungeon, since the dungeon's id
    // is found only in its parameter. The id is copied before the mode changes.
    const std::string dungeon = RunningParameter<GameRuleParameter_EventDungeon>()->eventDungeonData->TId();
    game->GameModeChange_Event(nowStageInfo->roundIndex - 1, dungeon, {}, frinedUser, nullptr);
  } else if (stageType == eStageType::Idle) {
    game->GameModeChange_IdleMode(nowStageInfo->tid, nullptr);
  } else if (stageType == eStageType::Daily) {
    // The week type and stage group exist only in the daily stage data, so the stage must be of
    // that type. Its round is passed on unchanged, unlike in the other modes.
    const auto daily = nowStageInfo.As<SubStageTableData_Daily>();
    game->GameModeChange_Daily(daily->scenarioDifficulty, daily->weekType, daily->stageGroup, daily->roundIndex, {},
                               nullptr, nullptr);
  } else {
    StartScenario(*nowStageInfo, frinedUser);
  }
}

void GameController::GoNextStage(Ptr<SubStageTableData> nextStageInfo, Ptr<SubStageTableData> nowStageInfo,
                                 Ptr<UserData> friendUser) {
  RemainPopupClose();
  EndBossEntrance();
  // If the cost can't be met, the popups are closed all the same and the player stays where they
  // are.
  if (CanAfford(*nextStageInfo)) StartRoutine(ShowEndDrama(nowStageInfo, nextStageInfo, friendUser));
}

Routine GameController::ShowEndDrama(Ptr<SubStageTableData> now, Ptr<SubStageTableData> next,
                                     Ptr<UserData> friendUser) {
  const std::string drama = now ? now->dramaPostEnd : "";
  std::vector<std::string>& seen = OptionManager::State()->inGameRegistedKey;
  if (!drama.empty() && std::ranges::find(seen, drama) == seen.end()) {
    // Noted and saved before the drama opens, so it counts as seen even if the game is closed
    // while it plays. The reference is not used after the first wait.
    seen.push_back(drama);
    OptionManager::Instance()->SaveData();
    co_await EndOfFrame();
    if (const auto viewer = Qv::QvUIManager::OpenPopup<UIPopup_DramaViewer>()) {
      const auto ended = std::make_shared<bool>(false);
      viewer->Init(drama, [ended] { *ended = true; });
      while (!*ended) co_await EndOfFrame();
    }
  }
  // Reached with or without a drama, also when the viewer could not be opened.
  StartScenario(*next, friendUser);
}
