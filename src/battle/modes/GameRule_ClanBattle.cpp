#include "battle/modes/GameRule_ClanBattle.h"

#include "battle/actors/GameActor_PC.h"
#include "battle/modes/RuleManager.h"
#include "battle/modes/StageResultSteps.h"
#include "battle/world/GameLevel.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/seasons/GameTable_ClanBattle.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "net/calls/RewardReplies.h"
#include "net/calls/SweepCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ClientRecords.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Finish.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

using namespace Qv;

DEFINE_COMPONENT(GameRule_ClanBattle)

namespace {

constexpr float kFinishGapSeconds = 0.25f;

/// What the finish sequence waits for.
struct Finish {
  bool waitForUI = true;
  eGameContinueParam::e param = eGameContinueParam::Max;
  bool hasResult = false;
  Ptr<ServerResponse_PlayResult> result;
  bool hasFinish = false;
  Ptr<ServerResponse_ClanBattleFinish> finish;
};

}  // namespace

bool GameRule_ClanBattle::GameRuleSet_ClanBattle::ShowSkillDirection() const {
  const Ref<GameRule> running = RuleManager::RunningRule();
  return !(running && running->IsNetworkPlay());
}

std::vector<std::string> GameRule_ClanBattle::ActivatedRuleBuffs() const {
  return Param() ? Param()->activatedConcentrates : std::vector<std::string>();
}

Ptr<SubStageTableData> GameRule_ClanBattle::GetSubStageData() const {
  return Param() ? GameTable_Stage::Instance()->FindClanBattleMode(Param()->stageTid) : nullptr;
}

bool GameRule_ClanBattle::CheckValid() const {
  if (!Param() || Param()->stageTid.empty()) {
    QvDebug::PrintLog(eMessageType::Warning, "[ClanBattleRule] stageTid can't be null or empty.");
    return false;
  }
  if (!GetSubStageData()) {
    QvDebug::PrintLog(eMessageType::Warning, "[ClanBattleRule] Current stage group is invalid!");
    return false;
  }
  return true;
}

void GameRule_ClanBattle::ChangeToLobby(bool bShowLinkedUI) {
  const auto lobby = New<GameRuleParameter_Lobby>();
  if (bShowLinkedUI) lobby->showUIPopup = "UIPopup_CharacterSelect_ClanBattle";
  CallToLobby(lobby);
}

std::optional<Vector3> GameRule_ClanBattle::StartPosition(Vector3 start, int index) {
  switch (index) {
    case 0: return start;
    case 1:
      return Vector3{start.x + CLANBATTLE_PLAY_STARTPOS_X_CORRECTION, start.y,
                     start.z - CLANBATTLE_PLAY_STARTPOS_Z_CORRECTION};
    case 2:
      return Vector3{start.x + CLANBATTLE_PLAY_STARTPOS_X_CORRECTION, start.y,
                     start.z + CLANBATTLE_PLAY_STARTPOS_Z_CORRECTION};
    default: return std::nullopt;
  }
}

void GameRule_ClanBattle::PostInit() {
  const Ptr<GameLevel> level = ObjectManager::Instance()->CreatedLevel();
  if (!level) return;
  const auto& squad = GameController::Sets().SquadList();
  for (size_t index = 0; index < squad.size(); ++index) {
    const Ref<GameActor_PC> character = squad.at(index) ? squad.at(index)->pcActor : nullptr;
    if (!character) continue;
    const auto place = StartPosition(level->StartPoint_Pos(), static_cast<int>(index));
    if (place) character->SetPosition(*place);
    character->Object()->SetActive(true);
    _myActors.push_back(character);
  }
}

Routine GameRule_ClanBattle::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) {
  const Ptr<GameRuleParameter_ClanBattleMode> param = Param();
  statistics_AliveCharCount += static_cast<int>(std::ranges::count(vAliveState, true));

  const auto progress = New<StageResultSteps::Progress>();
  const Ptr<UserSquadState> squad = UserDataManager::MyUserData()->CurrentSquardState();
  std::vector<Ptr<ServerData_Actor_Client>> actors;
  if (squad) actors.assign(squad->actors.begin(), squad->actors.end());
  const auto screen = StageResultSteps::OpenVictory("UIPopup_GameResult_Victory_ClanBattleMode", std::move(actors),
                                                    eStageType::ClanBattle, GetSubStageData(), progress);
  co_await NextFrame();

  UserDataManager::MyUserData()->RequestGameResult_ClanBattle(this, param->stageTid, param->useTicket,
                                                              statistics_RuleRunningTime, param->difficulty,
                                                              progress->ReplyHandler(progress));
  co_await StageResultSteps::AwaitReply(screen, progress);
  co_await StageResultSteps::PresentReply(screen, progress);
  pCallback(*progress->choice);
}

Routine GameRule_ClanBattle::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  const Ptr<GameRuleParameter_ClanBattleMode> param = Param();
  const auto state = New<Finish>();
  const Ptr<SubStageTableData> stage = GetSubStageData();
  SetGameContinued(false);

  const auto screen = QvUIManager::OpenPopup<UIPopup_GameResult_Finish>("UIPopup_GameResult_Finish");
  if (screen) {
    screen->Init({this,
                  [state](eGameContinueState::e, eGameContinueParam::e choice) {
                    state->param = choice;
                    state->waitForUI = false;
                  }},
                 eStageType::ClanBattle, stage);
  } else {
    state->waitForUI = false;
  }

  const float clearTime = statistics_RuleRunningTime;
  const bool useTicket = param->useTicket;
  if (GameTable_ClanBattle::GetIsSeasonTime()) {
    const Ptr<FullUserData> me = UserDataManager::MyUserData();
    me->RequestGameResult_ClanBattle(this, param->stageTid, useTicket, clearTime, param->difficulty,
                                     {this, [state](Ptr<ServerResponse_PlayResult> reply) {
                                        state->result = reply;
                                        state->hasResult = true;
                                      }});
    while (!state->hasResult) co_await NextFrame();
    co_await Seconds(kFinishGapSeconds);
    me->RequestGame_ClanBattleFinish(this, param->stageTid, useTicket, clearTime, param->difficulty,
                                     {this, [state](Ptr<ServerResponse_ClanBattleFinish> reply) {
                                        state->finish = reply;
                                        state->hasFinish = true;
                                      }});
    while (!state->hasFinish) co_await NextFrame();
    if (screen) {
      screen->SetResultPacket(state->finish);
      while (screen && screen->WaitForMainTween()) co_await NextFrame();
    }
  }
  while (state->waitForUI && screen) co_await NextFrame();
  pCallback(false, state->param);
}

void GameRule_ClanBattle::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  const Ptr<SubStageTableData> stage = GetSubStageData();
  const auto lobby = New<GameRuleParameter_Lobby>();
  lobby->showStagesFirst = false;
  lobby->mainStage = stage ? stage->parentMainStage : -1;
  lobby->showUIPopup = "UIPopup_ClanLobby";
  if (eState < eGameContinueState::Max) {
    if (eParam == eGameContinueParam::ShowPopup_Char) lobby->showUIPopup = "UIPopup_Store_Actor";
    if (eParam == eGameContinueParam::ShowPopup_Store) lobby->showUIPopup = "UIPopup_Store_Item";
  }
  CallToLobby(lobby);
}
