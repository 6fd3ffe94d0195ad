/*
 * Drives a battle through coroutines, from the start signal to LeaveBattle. RunBattle repeats
 * RunAttempt until a win, a draw or a defeat that is not continued. An attempt loops frame by
 * frame, replacing fallen or weakened characters, until EndAttempt stores _gameResult and clears
 * _waitForGameEnd. That call can come from the victory event, from the callback handed to
 * PostUpdate, or from the loop itself when nobody can fight on.
 */
#include "battle/actors/EventManager.h"
#include "battle/actors/GameActor_PC.h"
#include "battle/actors/skills/GameActorSkillCastInfo.h"
#include "battle/modes/GameRule_InGame.h"
#include "battle/world/control/GameController.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "startup/OptionManager.h"
#include "ui/lobby/loading/UIPopup_LoadingScreen.h"

using namespace Qv;

namespace {

using Member = Ptr<ControlSqaudActorState>;

/// How long a fallen character lies there before the next one comes in.
constexpr float kDownSeconds = 2;
constexpr float kLoadingScreenGraceSeconds = 2;
constexpr float kSmallestAutoSwapRatio = 0.0001f;

bool IsAlive(Ref<GameActor_PC> character) { return character && !character->IsDead(); }

// An empty squad counts as down, since none_of is true for it; a member without an actor counts as
// fallen.
bool IsSquadDown() {
  return std::ranges::none_of(GameController::Sets().SquadList(), [](const Member& m) { return IsAlive(m->pcActor); });
}

std::optional<int> ContinueLimitOf(eGameRuleType::e type) {
  switch (type) {
    case eGameRuleType::Raid: return GameTable_EnvVars::GetVarInt(eGameEnvVar::CONTINUE_LIMIT_COUNT_RAID);
    case eGameRuleType::Weekly: return GameTable_EnvVars::GetVarInt(eGameEnvVar::CONTINUE_LIMIT_COUNT_DAILY);
    case eGameRuleType::Scenario: return GameTable_EnvVars::GetVarInt(eGameEnvVar::CONTINUE_LIMIT_COUNT_SCENARIO);
    default: return std::nullopt;
  }
}

void CloseLoadingScreens() {
  const std::vector<Ref<UIPopup>>& popups = QvUIManager::OpenedPopupList();
  // Runs backwards and checks the index again, because closing a popup may shorten the list. With
  // three open it visits 2, 1, 0, and skips an index past the new end.
  for (size_t i = popups.size(); i-- > 0;) {
    if (i < popups.size() && popups[i] && &popups[i]->Type() == &UIPopup_LoadingScreen::StaticType()) {
      popups[i]->ClosePopup();
    }
  }
}

/// The place in the squad of the character who comes in next.
std::optional<int> ChooseReplacement(Ref<GameActor_PC> leaver, bool automatic, bool includeThoseOnField) {
  const std::vector<Member>& squad = GameController::Sets().SquadList();
  std::optional<int> firstCandidate;
  for (int place = 0; place < std::ssize(squad); ++place) {
    const Ref<GameActor_PC> character = squad[place]->pcActor;
    if (!IsAlive(character) || (character->Object()->IsActiveSelf() && !includeThoseOnField)) continue;
    // The first choice is someone other than the leaver and, in an automatic swap, not yet
    // autoSwaped. Others are kept as a fallback: if place 1 is already autoSwaped and place 2 is
    // fresh, 2 is returned, but 1 if 2 is dead.
    if (character != leaver && !(automatic && squad[place]->autoSwaped)) return place;
    if (!firstCandidate) firstCandidate = place;
  }
  return firstCandidate;
}

}  // namespace

bool GameRule_InGame::SetScenarioStart() {
  _proc_InGame = StartRoutine(RunBattle());
  return true;
}

Routine GameRule_InGame::RunBattle() {
  EventManager::RuleTrigger.onGameStart();
  _gameResult = eInGameResult::Max;
  _continueState = eGameContinueState::ToLobbyDefault;
  _continueParam = eGameContinueParam::Max;
  // It goes on listening between attempts: a win may arrive while the continue is on offer.
  EventManager::RuleTrigger.onGameVictory.AddUnique(this, &GameRule_InGame::OnGameVictory);

  do {
    co_await RunAttempt();
    ruleProcRunning = IsNetworkPlay();
    // In a do-while, continue jumps to the condition below, so a win or a draw leaves the loop
    // here without an offer.
    if (_gameResult != eInGameResult::lose) continue;

    co_await OfferContinue();
    if (!_continueGame) {
      co_await ScenarioGame_Defeat({this, [this](bool, eGameContinueParam::e choice) { _continueParam = choice; }});
      co_await LeaveBattle();
      co_return;
    }
    ReviveSquad();
    // A win that came in during the offer is kept and ends the loop; anything else becomes Max,
    // which starts the next attempt.
    if (_gameResult != eInGameResult::win) _gameResult = eInGameResult::Max;
  } while (_gameResult != eInGameResult::win && _gameResult != eInGameResult::draw);

  const ContinueCallback keepState{this, [this](eGameContinueState::e state) { _continueState = state; }};
  if (_gameResult == eInGameResult::win) {
    co_await ScenarioGame_Victory(_skipVictoryAnim, keepState);
  } else {
    co_await ScenarioGame_Draw(keepState);
  }
  co_await LeaveBattle();
}

Routine GameRule_InGame::RunAttempt() {
  // Set anew for each attempt: still false from the last EndAttempt, it would end the loop before
  // its first pass.
  _waitForGameEnd = true;
  _skipVictoryAnim = false;
  ruleProcRunning = true;
  m_limitContinueCount = ContinueLimitOf(GetGameRuleType()).value_or(kNoContinueLimit);
  const Callback<eInGameResult::e> endAttempt{this, &GameRule_InGame::EndAttempt};

  while (_waitForGameEnd) {
    if (RuleRunningTime() < kLoadingScreenGraceSeconds) CloseLoadingScreens();

    const Ref<GameActor_PC> previous = GameController::Sets().ControlTarget();
    bool isLost = false;
    if (!IsAlive(previous)) {
      if (IsSquadDown()) EventManager::RuleTrigger.onGameDefeat();
      co_await Seconds(kDownSeconds);
      // The control target may have changed during the wait, and then no second swap is made.
      if (!previous || GameController::Sets().ControlTarget() == previous) isLost = !SwapOrFightOn(previous, false);
    } else if (IsAutoSwapDue()) {
      isLost = !SwapOrFightOn(previous, true);
    }
    if (isLost && UsingDefaultDefeatRule()) co_return EndAttempt(eInGameResult::lose);

    PostUpdate(endAttempt);
    co_await EndOfFrame();
  }
}

void GameRule_InGame::EndAttempt(eInGameResult::e result) {
  _gameResult = result;
  _waitForGameEnd = false;
}

void GameRule_InGame::OnGameVictory(eInGameResult::e result, bool skipAnim) {
  _skipVictoryAnim = skipAnim;
  EndAttempt(result);
}

// Needs a living control target, which RunAttempt has checked before it calls this.
bool GameRule_InGame::IsAutoSwapDue() const {
  const GameControllerSets& sets = GameController::Sets();
  if (!UsingAutoSwap() || sets.SquadList().size() < 2 || sets.SquadTagCooltime() > 0) return false;
  if (OptionManager::State()->GameAutomatic() != eAutoPlayState::FullAuto) return false;

  const Ref<GameActor_PC> player = sets.ControlTarget();
  if (player->IsActionNow(true) && !player->IsCancelableAction()) return false;
  const float threshold = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_AUTO_TAG_HP_PERCENT_VALUE);
  // A threshold at or near zero turns automatic swaps off. With 0.3, a character at 0.35 stays and
  // one at 0.25 may be swapped.
  if (threshold <= kSmallestAutoSwapRatio || player->GetStat_HPRatio() > threshold) return false;

  const Member own = sets.GetSquadState(player);
  if (own && own->autoSwaped) return false;
  return std::ranges::any_of(sets.SquadList(), [](const Member& member) { return !member->autoSwaped; });
}

bool GameRule_InGame::SwapOrFightOn(Ref<GameActor_PC> previous, bool automatic) {
  const auto replacement = ChooseReplacement(previous, automatic, GetGameRuleType() == eGameRuleType::IdleMode);
  // With no one to bring in, false means that the battle is lost. In network play only the control
  // target counts; elsewhere anyone alive in the squad keeps the fight going.
  if (!replacement) return IsNetworkPlay() ? IsAlive(GameController::Sets().ControlTarget()) : !IsSquadDown();

  if (previous) {
    previous->SetExternalMove({});
    previous->SkillCastInfo()->Release(false);
  }
  GameController::Sets().SwapSquadActor(*replacement, true);
  return true;
}
