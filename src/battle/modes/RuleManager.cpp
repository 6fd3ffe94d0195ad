/*
 * Replaces the running game rule and carries the new one through its start. A change releases the
 * old rule, adds the new one as a component, gives it its parameter, announces it, and then
 * initialises it, behind a loading screen except for the lobby. Success leads to the caller's
 * callback, the second event and a refresh of squad stats. The current rule is shared by all these
 * steps, so their order matters.
 */
#include "battle/modes/RuleManager.h"

#include "base/Format.h"
#include "battle/modes/GameRule_InGame.h"
#include "battle/modes/ItemDropManager.h"
#include "battle/world/GameManager.h"
#include "battle/world/system/GameSystem_ScreenProtector.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/lobby/loading/UIPopup_LoadingScreen.h"

using namespace Qv;

DEFINE_COMPONENT(RuleManager)

namespace {

// The class cannot be derived from the type's name: Weekly runs GameRule_DailyDungeon, for
// instance. A type without an entry here cannot be started, and ChangeGameMode falls back to the
// lobby.
constexpr std::pair<eGameRuleType::e, std::string_view> kRuleClasses[] = {
    {eGameRuleType::Lobby, "GameRule_Lobby"},           {eGameRuleType::Scenario, "GameRule_Scenario"},
    {eGameRuleType::HuntMode, "GameRule_HuntMode"},     {eGameRuleType::Weekly, "GameRule_DailyDungeon"},
    {eGameRuleType::Arena, "GameRule_Arena"},           {eGameRuleType::Preview, "GameRule_Preview"},
    {eGameRuleType::Event, "GameRule_EventDungeon"},    {eGameRuleType::Raid, "GameRule_Raid"},
    {eGameRuleType::TimeAttack, "GameRule_TimeAttack"}, {eGameRuleType::IdleMode, "GameRule_IdleMode"},
    {eGameRuleType::ClanBattle, "GameRule_ClanBattle"},
};

const ComponentType* RuleClassOf(eGameRuleType::e type) {
  for (const auto& [ruleType, className] : kRuleClasses) {
    if (ruleType == type) return ComponentType::Find(className);
  }
  return nullptr;
}

/// A squad's stats depend on the mode that they are used in.
void RefreshSquadStats() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  // Covers every squad the player has, not just the one in battle; missing squads and empty slots
  // are skipped.
  for (const Ptr<UserSquadState>& squad : me->SquadState()) {
    if (!squad) continue;
    for (const Ptr<ServerData_Actor_Client>& character : squad->actors) {
      if (character) character->RefreshAllData();
    }
  }
}

void StartTutorialStage() {
  GameRule::ReportMilestone("tutorial_start");
  TutorialManager::Instance()->ForceResetSequence(eTutorialSequence::InGame_Control);
  GameManager::Instance()->GameModeChange_Scenario(0, 0, eDifficulty::Normal, false, {}, nullptr);
  // The key's presence marks the control lesson as seen, so it is removed for the lesson to run.
  std::erase(OptionManager::State()->inGameRegistedKey, TutorialManager::CONTROL_LESSON_LEVEL_KEY);
  OptionManager::State()->SetGameAutomatic(eAutoPlayState::Manual);
  GameRule::ReportMilestone("tutorial_1");
}

/// A player who had the lesson on another device is not put through it on replaying the first stage.
void NoteControlLessonAsSeen() {
  std::vector<std::string>& seen = OptionManager::State()->inGameRegistedKey;
  if (std::ranges::count(seen, std::string(TutorialManager::CONTROL_LESSON_LEVEL_KEY)) == 0)
    seen.emplace_back(TutorialManager::CONTROL_LESSON_LEVEL_KEY);
}

}  // namespace

void RuleManager::ChangeGameMode(eGameRuleType::e eType, Ptr<GameRuleParameter> pParam,
                                 Callback<Ref<GameRule>> pOnComplete, bool protectMode, float protectDelay) {
  // Noted now because releasing the rule empties the reference, and the popups further down still
  // depend on the answer.
  const bool hadRule = static_cast<bool>(_currentGameRule);
  // Going from one scenario to another passes false and keeps the precached assets for reuse;
  // going from a scenario to the lobby lets them go.
  if (hadRule) ReleaseCurrentRule(_currentGameRule->GetGameRuleType() != eType);

  const ComponentType* ruleClass = RuleClassOf(eType);
  if (!ruleClass || eType != eGameRuleType::IdleMode) {
    // The totals survive only from one idle battle to the next. Any other mode drops them, so the
    // next idle run starts from zero.
    m_idleRewardState = nullptr;
  } else if (!m_idleRewardState) {
    m_idleRewardState = New<IdleGetRewardState>();
  }
  if (!ruleClass) {
    QvDebug::PrintLog(eMessageType::Error, Format("[RuleMan] Game rule is null! Type : [{0}]", eType));
    return GameManager::Instance()->GameModeChange_Lobby(New<GameRuleParameter_Lobby>());
  }

  _currentGameRule = Object()->AddComponent(*ruleClass).As<GameRule>();
  // Must come before the loading screen is opened, or that screen would be closed along with the
  // rest.
  if (hadRule) QvUIManager::CloseAllPopup();
  // The parameter is in place before the event, so listeners can already read it from the rule.
  _currentGameRule->SetRuleParam(std::move(pParam));
  onRuleChange(eType);

  if (const auto screenSaver = GameSystem_ScreenProtector::Instanced();
      screenSaver && eType == eGameRuleType::IdleMode) {
    screenSaver->Init(true, protectMode, protectDelay);
  }

  const Ref<UIPopup_LoadingScreen> loading =
      eType == eGameRuleType::Lobby ? nullptr : QvUIManager::OpenPopup<UIPopup_LoadingScreen>();
  // Without a screen, for the lobby or when the popup did not open, the rule starts right away
  // instead of waiting for a callback that would not come.
  if (!loading) return StartRule(eType, nullptr, pOnComplete);
  // Bound to the rule, so that a screen which finishes opening after the next change starts nothing.
  loading->Init(true, {_currentGameRule.Get(), [=, this] { StartRule(eType, loading, pOnComplete); }});
  loading->SetFadeIn(true);
}

void RuleManager::StartRule(eGameRuleType::e type, Ref<UIPopup_LoadingScreen> loading,
                            Callback<Ref<GameRule>> onComplete) {
  // The callback keeps this reference, so it reports the rule that was started even if the current
  // one has changed meanwhile.
  const Ref<GameRule> rule = _currentGameRule;
  const auto showProgress = [loading](float ratio) {
    if (loading) loading->SetProgress(ratio);
  };
  rule->Init(rule->RuleParam(), showProgress, [=](bool success) {
    if (success) {
      // The caller is told first, then the listeners of onRuleChanged, and the stats come last.
      // After a failure none of the three happens.
      onComplete(rule);
      onRuleChanged(type);
      RefreshSquadStats();
    }
    // Done after a failure as well, so the loading screen does not stay up. It may have been
    // closed before initialisation ended, hence the check.
    if (loading && loading->IsActiveAndEnabled()) loading->SetComplete(false);
  });
}

void RuleManager::ReleaseCurrentRule(bool bKillPrecacheAll) {
  if (_currentGameRule) {
    // Release comes first, while the component still exists; destroying it at once leaves the
    // object free for the next rule.
    _currentGameRule->Release();
    _currentGameRule->DestroyComponentNow();
  }
  _currentGameRule = nullptr;
  // A battle lesson is abandoned even if there was no rule to release.
  if (const Ref<TutorialManager> tutorial = TutorialManager::Instanced()) tutorial->AbandonBattleLesson();
  if (!bKillPrecacheAll) return;

  // Assets leave memory with their last holder, so letting go of them is all there is to do.
  if (const auto actors = GameTable_Actor::Instanced()) actors->KillPrecache();
  if (const auto sounds = GameTable_SFX::Instanced()) sounds->KillPrecache();
}

void RuleManager::GameRuleInitialize() {
  const Ref<GameManager> game = GameManager::Instance();
  // The answer of IsInTutorial is brought up to date before it decides the first mode.
  game->RefreshIsInTutorial();
  if (game->IsInTutorial()) return StartTutorialStage();
  NoteControlLessonAsSeen();
  game->GameModeChange_Lobby(New<GameRuleParameter_Lobby>());
}

void RuleManager::AssignEquipDropBox() { StartRoutine(AssignEquipDropBoxAtEndOfFrame()); }

Routine RuleManager::AssignEquipDropBoxAtEndOfFrame() {
  // The rule is looked up after the wait, so a change of mode within the frame is respected, and a
  // rule that is not a battle gets no box.
  co_await EndOfFrame();
  if (const auto battle = _currentGameRule.As<GameRule_InGame>()) {
    battle->ItemDropManager()->SetEquipDropBox(ItemDropManager::GetScenarioStageData());
  }
}
