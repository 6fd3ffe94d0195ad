/*
 * Handles what follows an attempt's result: the paid continue, the victory pose and screens, and
 * the way out. OfferContinue waits frame by frame on flags that the dialog's callbacks and the
 * server's answer change, and leaves its verdict in _continueGame; ReviveSquad puts the fighters
 * back for another attempt. A victory takes control away, records the survivors, plays the pose
 * and hands the choice made on the result screen to its callback. LeaveBattle ends in
 * DoContinueProcess, where the mode picks the lobby's opening.
 */
#include "battle/actors/ActorData.h"
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRule_InGame.h"
#include "battle/world/ObjectManager.h"
#include "battle/world/control/GameController.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/Shortcuts.h"
#include "game/content/stages/SubStageTableData.h"
#include "game/definitions/GameConstants.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "net/calls/StagePlayCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"

using namespace Qv;
using Vars = GameTable_EnvVars;

namespace {

constexpr float kFadeSeconds = 0.5f;
/// Long enough for the animator to have entered the pose.
constexpr float kPoseStartSeconds = 0.25f;

// Matches by uniqueID rather than by place in the squad, and a character that is not found on the
// field counts as dead.
bool IsAliveInBattle(const ServerData_Actor& character) {
  for (const Ptr<ControlSqaudActorState>& member : GameController::Sets().SquadList()) {
    if (!member->pcActor) continue;
    const auto data = member->pcActor->ActorDatas().As<PCActorData>();
    if (data && data->ServerData() && data->ServerData()->uniqueID == character.uniqueID) {
      return !member->pcActor->IsDead();
    }
  }
  return false;
}

}  // namespace

Routine GameRule_InGame::OfferContinue() {
  _continueGame = false;
  if (!ContinueEnabled()) co_return;
  const auto notice = QvUIManager::OpenPopup<UIPopup_Notice>();
  if (!notice) co_return;

  _waitForUI = true;
  // A countdown that ran out in an earlier offer would otherwise end the wait below at once.
  m_isTimeOver = false;
  const std::string timeText = QvLocaleTable::GetLocalstring("Result_Defeat_Continue_Btn") + " " +
                               QvLocaleTable::GetLocalstring("Cmn_Remain_Time_Title");
  std::string timesLeft;
  // With a limit of 3 and 1 continue used, the text says 2. Without a limit, as with
  // kNoContinueLimit, it stays empty.
  if (m_limitContinueCount > 0) {
    timesLeft = Format(QvLocaleTable::GetLocalstring("UI_Times_Left"), m_limitContinueCount - m_nowContinueCount);
  }
  const Price price = ServerRequest_PlayContinue_Scenario::PriceOf();
  notice->Set("play_Continue_Text", "Cmn_Yes_Btn", "Cmn_No_Btn", price.type, price.amount, timeText, timesLeft,
              Vars::GetVarFloat(eGameEnvVar::CONTINUE_COUNTDOWN), {this, &GameRule_InGame::OnContinueAccepted},
              {this, [this] { _waitForUI = false; }});
  // Once it is being paid for, only the server's answer ends the wait.
  while (_isPayingForContinue || (_waitForUI && !m_isTimeOver)) co_await EndOfFrame();
}

void GameRule_InGame::OnContinueAccepted() {
  if (_gameResult == eInGameResult::win) {
    Utils::ShowGlobalNotice("GameErr_EndTime");
    _waitForUI = false;
    return;
  }
  // Set before the request goes out, so that a countdown running out meanwhile cannot end the
  // wait, and an answer that comes at once is not overwritten.
  _isPayingForContinue = true;
  UserDataManager::MyUserData()->ReqeustGameContinue({this, &GameRule_InGame::OnContinuePaid});
}

void GameRule_InGame::OnContinuePaid(eServerResult::e result) {
  _continueGame = result == eServerResult::OK_Success;
  if (!_continueGame) Utils::ShowGlobalNotice("Cmn_Pop_Text_Shortage_Diamond");
  // Cleared last, when _continueGame already holds the answer to be read after the wait.
  _isPayingForContinue = _waitForUI = false;
}

void GameRule_InGame::ReviveSquad() {
  ++m_nowContinueCount;
  GameControllerSets& sets = GameController::Sets();
  // In a raid the others are other players' characters, and the clock is shared.
  const bool isRaid = GetGameRuleType() == eGameRuleType::Raid;
  for (const Ptr<ControlSqaudActorState>& member : sets.SquadList()) {
    if (!member->pcActor || (isRaid && member->pcActor != sets.ControlTarget())) continue;
    member->pcActor->ResetActorState();
    member->autoSwaped = false;
  }
  if (!isRaid) {
    sets.SetFriendActorCoolTime(Vars::GetVarFloat(eGameEnvVar::GAME_STRIKER_FIRST_COOLTIME_VALUE));
    // The running time starts again, so it measures only what follows the continue.
    statistics_RuleRunningTime = 0;
  }
  ObjectManager::Instance()->CreateChangeSquardEffect(sets.ControlTarget());
  GameTable_SFX::PlaySound("SFX_GamePlay_Continue_Btn");
  EventManager::RuleTrigger.onGameContinue();
}

Routine GameRule_InGame::ScenarioGame_Victory(bool bSkipAnim, ContinueCallback pOnClose) {
  GameControllerSets& sets = GameController::Sets();
  const Ref<GameActor_PC> winner = sets.ControlTarget();
  if (winner) {
    winner->SetIsInvincible(true);
    winner->SetNavAgentIsStop(true);
    winner->ClearAllAnimTriggers(true);
  }
  // The winner was taken above because no control target is left from here on.
  sets.SetControlTarget(nullptr);
  sets.SetFocusTarget(nullptr);

  // Taken before the pose, so nothing that happens during it changes who counts as a survivor.
  const std::vector<bool> alive = AliveStates();
  if (winner && !bSkipAnim) co_await StrikeVictoryPose(winner);

  // Shared with the callback, which may write it while this routine is suspended; when nothing is
  // chosen, ToLobbyDefault stands.
  const auto state = New<eGameContinueState::e>(eGameContinueState::ToLobbyDefault);
  co_await ScenarioGame_Victory_Internal(alive, [state](eGameContinueState::e chosen) { *state = chosen; });
  pOnClose(*state);
}

std::vector<bool> GameRule_InGame::AliveStates() const {
  std::vector<Ptr<ServerData_Actor_Client>> squad;
  if (const auto timeAttack = RuleParam().As<GameRuleParameter_TimeAttack>()) {
    squad = timeAttack->squadData;
  } else if (const Ptr<UserSquadState> current = UserDataManager::MyUserData()->CurrentSquardState()) {
    squad.assign(current->actors.begin(), current->actors.end());
  }
  // Gives one entry for each place whatever the squad's size: with 3 places and 2 living
  // characters, the result is true, true, false.
  squad.resize(GameConstants::SYSTEM_SQUAD_ACTORCOUNT);

  std::vector<bool> alive;
  for (const Ptr<ServerData_Actor_Client>& character : squad) alive.push_back(character && IsAliveInBattle(*character));
  return alive;
}

Routine GameRule_InGame::StrikeVictoryPose(Ref<GameActor_PC> winner) {
  const auto row = GameTable_PCActorList::Instance()->FindDataByActorTid(winner->GetTableData()->TId());
  if (row && row->victorySFX) GameTable_SFX::PlaySound(row->victorySFX, winner->Position());
  winner->RotateActorTowardCamera();
  winner->SetAnimState(GameActor_PC::ANIMSTATE_VICTORY, true, true);
  // Without this wait the loop below could still see the tag of the earlier animation and end
  // before the pose has begun.
  co_await Seconds(kPoseStartSeconds);

  if (winner) winner->SetAnimState(GameActor_PC::ANIMSTATE_VICTORY, false, false);
  while (winner && winner->GetAnimationTagHash(0) == GameActor::AnimTagHash_Action) co_await EndOfFrame();
}

Routine GameRule_InGame::LeaveBattle() {
  QvGlobalUI::Instance()->MaskFade(false, kFadeSeconds, true);
  if (const Ptr<SubStageTableData> stage = GetSubStageData(); stage && _gameResult == eInGameResult::win) {
    co_await PlayDramaOnce(stage->dramaPostEnd);
  }
  // Waits as long as the fade is given before the mode leaves, whether or not a drama played.
  co_await Seconds(kFadeSeconds);
  DoContinueProcess(_continueState, _continueParam);
}
