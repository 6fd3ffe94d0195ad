/*
 * Runs a clan-battle stage from placing the squad to leaving for the lobby. PostInit sets the
 * squad out through StartPosition, and the fight then ends in one of two coroutines. A victory
 * hands its request to the shared victory steps, while a defeat sends the result and then the
 * finished score itself, one after the other, and waits for each reply. The callbacks of a defeat
 * meet the coroutine in one shared Finish object. DoContinueProcess and ChangeToLobby both lead
 * out through CallToLobby.
 */
#include "battle/modes/GameRule_ClanBattle.h"

#include "battle/modes/StageResultSteps.h"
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
  // Stays true until the player chooses on the finish screen, or is cleared at once when that
  // screen could not be opened.
  bool waitForUI = true;
  // Max stands for no choice made, and is what the caller gets if the screen goes away without
  // one.
  eGameContinueParam::e param = eGameContinueParam::Max;
  // Kept apart from the reply itself, so that a null reply also ends the wait.
  bool hasResult = false;
  Ptr<ServerResponse_PlayResult> result;
  bool hasFinish = false;
  Ptr<ServerResponse_ClanBattleFinish> finish;
};

}  // namespace

Ptr<SubStageTableData> GameRule_ClanBattle::GetSubStageData() const {
  return Param() ? GameTable_Stage::Instance()->FindClanBattleMode(Param()->stageTid) : nullptr;
}

bool GameRule_ClanBattle::CheckValid() const {
  return CheckStageTid("[ClanBattleRule]", Param() ? Param()->stageTid : std::string());
}

void GameRule_ClanBattle::ChangeToLobby(bool bShowLinkedUI) {
  CallToLobby(LobbyOpening("UIPopup_CharacterSelect_ClanBattle", bShowLinkedUI));
}

// The second and third places share one x and lie on either side of the first in z. A start of
// (10, 0, 5) gives (10, 0, 5), (11, 0, 2.5) and (11, 0, 7.5); index 3 or a negative one gives
// nullopt.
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

void GameRule_ClanBattle::PostInit() { _myActors = PlaceSquad(&StartPosition); }

Routine GameRule_ClanBattle::ScenarioGame_Victory_Internal(std::vector<bool> vAliveState, ContinueCallback pCallback) {
  const Ptr<GameRuleParameter_ClanBattleMode> param = Param();
  // Adds the survivors to the running count: {true, false, true} adds 2.
  statistics_AliveCharCount += static_cast<int>(std::ranges::count(vAliveState, true));
  co_await StageResultSteps::Victory("UIPopup_GameResult_Victory_ClanBattleMode", StageResultSteps::CurrentSquad(),
                                     eStageType::ClanBattle, GetSubStageData(),
                                     {this,
                                      [this, param](StageResultSteps::ReplyHandler onReply) {
                                        UserDataManager::MyUserData()->RequestGameResult_ClanBattle(
                                            this, param->stageTid, param->useTicket, statistics_RuleRunningTime,
                                            param->difficulty, onReply);
                                      }},
                                     nullptr, pCallback);
}

Routine GameRule_ClanBattle::ScenarioGame_Defeat(Callback<bool, eGameContinueParam::e> pCallback) {
  const Ptr<GameRuleParameter_ClanBattleMode> param = Param();
  // Shared with the callbacks below, which hold their own reference to it, so it does not depend
  // on this coroutine's frame.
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
    // With no screen, no callback would ever clear the flag.
    state->waitForUI = false;
  }

  // Time and ticket are read once, before the first wait, so that both requests carry the same
  // figures.
  const float clearTime = statistics_RuleRunningTime;
  const bool useTicket = param->useTicket;
  // Outside the season nothing is sent, and only the player's choice is waited for.
  if (GameTable_ClanBattle::GetIsSeasonTime()) {
    const Ptr<FullUserData> me = UserDataManager::MyUserData();
    me->RequestGameResult_ClanBattle(this, param->stageTid, useTicket, clearTime, param->difficulty,
                                     {this, [state](Ptr<ServerResponse_PlayResult> reply) {
                                        state->result = reply;
                                        state->hasResult = true;
                                      }});
    while (!state->hasResult) co_await NextFrame();
    co_await Seconds(kFinishGapSeconds);
    // The finish request goes out only after the result has been answered and the short gap has
    // passed; keep this order.
    me->RequestGame_ClanBattleFinish(this, param->stageTid, useTicket, clearTime, param->difficulty,
                                     {this, [state](Ptr<ServerResponse_ClanBattleFinish> reply) {
                                        state->finish = reply;
                                        state->hasFinish = true;
                                      }});
    while (!state->hasFinish) co_await NextFrame();
    // The screen is tested again after the waits, and on each frame below, because it may have
    // closed meanwhile.
    if (screen) {
      screen->SetResultPacket(state->finish);
      while (screen && screen->WaitForMainTween()) co_await NextFrame();
    }
  }
  while (state->waitForUI && screen) co_await NextFrame();
  pCallback(false, state->param);
}

// The lobby parameter must be complete before CallToLobby, so a choice of the store is written
// into it first. A state of Max or above skips that step.
void GameRule_ClanBattle::DoContinueProcess(eGameContinueState::e eState, eGameContinueParam::e eParam) {
  const Ptr<GameRuleParameter_Lobby> lobby = StageLobbyOpening("UIPopup_ClanLobby");
  if (eState < eGameContinueState::Max) OpenStoreIfChosen(*lobby, eParam);
  CallToLobby(lobby);
}
