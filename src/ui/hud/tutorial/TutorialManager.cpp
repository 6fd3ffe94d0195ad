#include "ui/hud/tutorial/TutorialManager.h"

#include <algorithm>

#include "base/Log.h"
#include "battle/world/GameManager.h"
#include "battle/world/control/GameController.h"
#include "battle/world/control/GameControllerSets.h"
#include "framework/core/data/ResourceUtils.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "framework/presentation/popup/UIPopup.h"
#include "ui/hud/tutorial/UITutorialLayout.h"

namespace {

constexpr int kTimeLayer = 3;

void SetPaused(bool paused) { Qv::TimeUtils::SetTimeScale(paused ? 0 : 1, kTimeLayer); }

/// Longer than any popup's show or hide effect and than the scene's fade; a screen that never settles holds the
/// lesson no longer.
constexpr float kScreenSettleLimit = 2;

/// A popup that is still growing in or fading out is not yet where its controls will stand, nor does it yet cover, or
/// stop covering, what lies under it.
bool PopupsSettling() {
  using State = Qv::UIPopup::ePopupState;
  return std::ranges::any_of(Qv::QvUIManager::OpenedPopupList(), [](const Ref<Qv::UIPopup>& popup) {
    return popup && (popup->PopupState() == State::eOpening || popup->PopupState() == State::eClosing);
  });
}

/// A screen that comes back from a battle is reported as the scene's fade begins to lift: until it has, the fade
/// darkens the lesson and takes the touch meant for its hole.
bool ScreenSettling() { return PopupsSettling() || Qv::QvGlobalUI::IsMaskShown(); }

/// These say that the player has already done what the first step of their lesson would ask for.
bool SkipsFirstStep(eTutorialCondition::e condition) {
  return condition == eTutorialCondition::Enter_StoreActor_Done ||
         condition == eTutorialCondition::QuestGuide_Touch_Icon;
}

constexpr eTutorialSequence::e kBattleLessons[] = {eTutorialSequence::InGame_Control, eTutorialSequence::InGame_Auto,
                                                   eTutorialSequence::InGame_Tag};

}  // namespace

void TutorialManager::Initialize() { LoadTutorialDataAsset(); }

void TutorialManager::Release() { _stepRoutine.Stop(); }

void TutorialManager::LoadTutorialDataAsset() {
  const auto steps = Qv::ResourceUtils::Load<TutorialDataAsset>(TUTORIAL_DATA_ASSET_PATH);
  if (!steps) return Log::Error("[TutorialManager] LoadTutorialDataAsset - Failed");
  for (const TutorialData& step : steps->_datas) _dataPerSequence[step._sequence].push_back(New<TutorialData>(step));

  const auto hooks = Qv::ResourceUtils::Load<HookPopupStateTutorialAsset>(HOOK_POPUP_STATE_TUTORIAL_ASSET_PATH);
  if (!hooks) return Log::Error("[TutorialManager] HookOpenPopupTutorialAsset - Failed");
  for (const HookPopupStateTutorialData& hook : hooks->_datas)
    (hook._open ? _hookOpenPopups : _hookClosePopups)[hook._popupName] = hook._condition;
}

const TutorialData* TutorialManager::GetTutorialDataByStep(eTutorialSequence::e sequence, int step) const {
  const auto steps = _dataPerSequence.find(sequence);
  if (steps == _dataPerSequence.end() || step < 0 || step >= std::ssize(steps->second)) return nullptr;
  return steps->second[step].Get();
}

// Reports

bool TutorialManager::Accepts(eTutorialConditionCategory category) {
  if (category == eTutorialConditionCategory::InGame) return !IsCompleteInGame();
  if (category == eTutorialConditionCategory::Lobby) return !IsCompleteLobby();
  return !IsCompleteInGame() || !IsCompleteLobby();
}

void TutorialManager::AddCondition(eTutorialCondition::e eCondition, eTutorialConditionCategory eCategory) {
  const Ref<TutorialManager> manager = Instance();
  if (manager->_curSequence == eTutorialSequence::InGame_Control) manager->DriveControlLesson(eCondition);
  // A lesson that has stored its set as complete still needs its closing taps.
  const bool continuesLesson = eCondition == eTutorialCondition::Touch_For_NextStep && IsProgressingSequence();
  if (!continuesLesson && !Accepts(eCategory)) return;
  manager->SendCompletionAhead(eCondition);
  manager->AddCondition(eCondition);
}

void TutorialManager::ChangePopupState(const std::string& popupName, bool bOpen, eTutorialConditionCategory eCategory) {
  if (!Accepts(eCategory)) return;
  const Ref<TutorialManager> manager = Instance();
  const Hooks& hooks = bOpen ? manager->_hookOpenPopups : manager->_hookClosePopups;
  if (const auto hook = hooks.find(popupName); hook != hooks.end()) manager->AddCondition(hook->second);
}

// Steps

bool TutorialManager::IsProgressingSequence() {
  return Instanced() && Instanced()->_curSequence != eTutorialSequence::None;
}

void TutorialManager::Update(float /*fDelta*/) {
  OfferPutOffLesson();
  UpdateConditionQueue();
  ReleaseHeldTouchesOnceNothingIsDue();
}

void TutorialManager::UpdateConditionQueue() {
  if (_conditionQueue.empty() || _bProcessingStep) return;
  const eTutorialCondition::e condition = _conditionQueue.front();
  _conditionQueue.pop_front();
  ProcessChangeCondition(condition);
}

void TutorialManager::ProcessChangeCondition(eTutorialCondition::e condition) {
  if (_curSequence != eTutorialSequence::None) {
    StartStepOn(condition, _curSequence);
    return;
  }
  m_startindex = SkipsFirstStep(condition) ? 1 : 0;
  for (const auto& [sequence, steps] : _dataPerSequence) {
    if (!IsCompleteSequence(sequence) && StartStepOn(condition, sequence)) return;
  }
}

bool TutorialManager::StartStepOn(eTutorialCondition::e condition, eTutorialSequence::e sequence) {
  const TutorialData* const step = GetTutorialDataByStep(sequence, m_startindex + _curStepIndex);
  if (!step || step->_startCondition != condition) return false;
  _curSequence = sequence;
  _bProcessingStep = true;
  // The step takes the overlay over from the hold.
  _heldSeconds = -1;
  Qv::QvUIManager::EnableHardwareButton = false;
  // On the game manager, so that the step outlives a change of scene.
  _stepRoutine = GameManager::Instance()->StartRoutine(ProcessSequenceStep(New<TutorialData>(*step)));
  return true;
}

Routine TutorialManager::ProcessSequenceStep(Ptr<TutorialData> data) {
  // Without the overlay nobody could end the step.
  if (!TutorialLayout()) co_return Abandon();
  // With the clock stopped, a control that the game refuses now would be refused for good: the fight goes on until
  // whatever the player set going has ended.
  while (!IsTakenNow(data->_endCondition)) {
    SetPaused(false);
    co_await NextFrame();
  }
  // A screen that the player opened as the lesson was reported would lie over the controls that it points at, and the
  // lesson would hold every touch with nothing to tap.
  const bool beginsLesson = _curStepIndex == 0;
  if (beginsLesson && !IsItsScreenInFront(data->_startCondition)) co_return PutOff(data->_startCondition);
  if (data->_startPause) SetPaused(true);
  TutorialLayout()->Object()->SetActive(true);
  if (data->_startDelay > 0) {
    TutorialLayout()->SetLayoutOnlyInputBlock();
    co_await Seconds(data->_startDelay);
  }
  // The holes are placed for the screens as they will stand, so they wait for the popups to stop moving and for the
  // scene to come into view; they are laid out in the same pass as the popups then.
  if (ScreenSettling()) {
    TutorialLayout()->SetLayoutOnlyInputBlock();
    for (float waited = 0; ScreenSettling() && waited < kScreenSettleLimit; waited += Qv::TimeUtils::RealTime())
      co_await NextFrame();
  }
  if (beginsLesson && !IsItsScreenInFront(data->_startCondition)) co_return PutOff(data->_startCondition);
  TutorialLayout()->SetLayoutFromData(*data);

  while (!TakeCondition(data->_endCondition)) co_await NextFrame();
  // The same touch may start the next step.
  if (data->_endCondition == eTutorialCondition::Touch_For_NextStep) AddCondition(data->_endCondition);
  // A tap that ends a step is often followed at once by a second, of a double tap or of a hasty hand. Let through,
  // it would land on what the step has just done, undoing a pick, or beside it, on the screen that is still opening,
  // and open another over the one that the next step points into. A step that keeps its layout keeps its own holes.
  if (!CheckEndSequence() && !data->_tutorialLayoutKeep) HoldTouchesBetweenSteps();
  co_await NextFrame();

  if (!data->_endPause) SetPaused(false);
  if (_tutorialLayoutInstance) {
    _tutorialLayoutInstance->CheckAndDestroySpecificPrefab();
    if (!data->_tutorialLayoutKeep && _heldSeconds < 0) _tutorialLayoutInstance->Object()->SetActive(false);
  }
  if (data->_complete) co_await StoreAsComplete(data->_sequence);

  if (CheckEndSequence()) {
    EndSequence();
    if (IsCompleteSequenceAll()) DeleteLayoutInstance();
  } else {
    ++_curStepIndex;
  }
  _bProcessingStep = false;
}

void TutorialManager::SendCompletionAhead(eTutorialCondition::e condition) {
  if (_curSequence == eTutorialSequence::None || !_bProcessingStep || _completionAhead) return;
  const TutorialData* const step = GetTutorialDataByStep(_curSequence, m_startindex + _curStepIndex);
  if (step && step->_complete && step->_endCondition == condition) _completionAhead = SendCompletion(_curSequence);
}

bool TutorialManager::IsTakenNow(eTutorialCondition::e endCondition) {
  if (endCondition != eTutorialCondition::InGame_Tag_Done) return true;
  const GameControllerSets& sets = GameController::Sets();
  return sets.SquadList().size() < 2 || sets.CanTag();
}

bool TutorialManager::TakeCondition(eTutorialCondition::e condition) {
  const auto found = std::ranges::find(_conditionQueue, condition);
  if (found == _conditionQueue.end()) return false;
  _conditionQueue.erase(found);
  return true;
}

void TutorialManager::HoldTouchesBetweenSteps() {
  if (!_tutorialLayoutInstance) return;
  _tutorialLayoutInstance->SetLayoutOnlyInputBlock();
  _heldSeconds = 0;
}

bool TutorialManager::IsNextStepDue() const {
  if (ScreenSettling()) return true;
  const TutorialData* const next = GetTutorialDataByStep(_curSequence, m_startindex + _curStepIndex);
  return next && std::ranges::count(_conditionQueue, next->_startCondition) > 0;
}

void TutorialManager::ReleaseHeldTouchesOnceNothingIsDue() {
  // While a step runs, the hold is its own until it has ended.
  if (_heldSeconds < 0 || _bProcessingStep) return;
  _heldSeconds += Qv::TimeUtils::RealTime();
  // A next step that waits on the player, as a battle's on a walk, must not find the screen held.
  if (_curSequence != eTutorialSequence::None && _heldSeconds < kScreenSettleLimit && IsNextStepDue()) return;
  _heldSeconds = -1;
  if (_tutorialLayoutInstance) _tutorialLayoutInstance->Object()->SetActive(false);
}

bool TutorialManager::CheckEndSequence() const {
  return !GetTutorialDataByStep(_curSequence, m_startindex + _curStepIndex + 1);
}

void TutorialManager::EndSequence() {
  Qv::QvUIManager::EnableHardwareButton = true;
  _heldSeconds = -1;
  _curSequence = eTutorialSequence::None;
  _curStepIndex = 0;
}

void TutorialManager::PutOff(eTutorialCondition::e start) {
  if (std::ranges::count(_putOff, start) == 0) _putOff.push_back(start);
  _completionAhead = nullptr;
  _bProcessingStep = false;
  EndSequence();
  SetPaused(false);
  if (!_tutorialLayoutInstance) return;
  _tutorialLayoutInstance->CheckAndDestroySpecificPrefab();
  _tutorialLayoutInstance->Object()->SetActive(false);
}

void TutorialManager::OfferPutOffLesson() {
  if (_putOff.empty() || _curSequence != eTutorialSequence::None || _bProcessingStep) return;
  const auto due = std::ranges::find_if(_putOff, &TutorialManager::IsItsScreenInFront);
  if (due == _putOff.end()) return;
  AddCondition(*due);
  _putOff.erase(due);
}

void TutorialManager::Abandon() {
  _stepRoutine.Stop();
  _completionAhead = nullptr;
  _putOff.clear();
  _conditionQueue.clear();
  _bProcessingStep = false;
  _heldSeconds = -1;
  if (_curSequence != eTutorialSequence::None) EndSequence();
  SetPaused(false);
  DeleteLayoutInstance();
}

bool TutorialManager::IsProgressingBattleLesson() {
  return Instanced() && std::ranges::count(kBattleLessons, Instanced()->_curSequence) > 0;
}

void TutorialManager::AbandonBattleLesson() {
  if (std::ranges::count(kBattleLessons, _curSequence) > 0) Abandon();
}

// The overlay

Ref<UITutorialLayout> TutorialManager::TutorialLayout() {
  if (_tutorialLayoutInstance) return _tutorialLayoutInstance;
  const auto original = Qv::ResourceUtils::Load<UITutorialLayout>(TUTORIAL_CANVAS_PREFAB_PATH);
  if (!original) {
    Log::Error(std::string("[TutorialManager] Not found a resource : ") + TUTORIAL_CANVAS_PREFAB_PATH);
    return nullptr;
  }
  _tutorialLayoutInstance = CloneWithObject(original);
  _tutorialLayoutInstance->Object()->SetName(TUTORIAL_CANVAS_PREFAB_NAME);
  return _tutorialLayoutInstance;
}

void TutorialManager::DeleteLayoutInstance() {
  if (_tutorialLayoutInstance) Qv::Utils::SafeDestroy(_tutorialLayoutInstance->Object());
  _tutorialLayoutInstance = nullptr;
}
