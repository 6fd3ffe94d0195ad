/*
 * Presses one chosen button again and again through delayed callbacks. SetButton starts the chain,
 * ButtonLogic schedules the step after its own, and the chain ends when the count is reached, the
 * switch is off or no button is set.
 */
#include "battle/world/system/IngameDebug.h"

#include "engine/ui/UI.h"
#include "framework/core/util/SafeInvoke.h"
#include "framework/presentation/popup/QvUIManager.h"

DEFINE_COMPONENT(IngameDebug)

namespace {

void CloseTopPopup() {
  if (const Ref<Qv::UIPopup> popup = Qv::QvUIManager::GetLastUIPopup(false)) popup->DoCloseInstant();
}

}  // namespace

void IngameDebug::Describe(Fields& f) {
  FIELDS(f, stopMake, TimeInfinity, AutoTag, AutoCounter, EnemyStop, AllyStop, protectHp, protectShild, TutorialPass);
  FIELDS(f, Autobutton, AutobuttonCnt, AutoDelay, AfterClosePopup);
}

void IngameDebug::SetButton(Ref<Button> selectButton) {
  if (!Autobutton) return;
  _selectButton = selectButton;
  ButtonClick();
}

void IngameDebug::ButtonClick() {
  if (!_selectButton || !_selectButton->Object()->IsActiveSelf()) return;
  _progress = 1;
  // A chain already running is kept and only its count starts over, so two chains never press side
  // by side.
  if (!std::exchange(_isProgress, true)) ScheduleStep();
}

void IngameDebug::ScheduleStep() { Qv::Utils::SafeInvokeDelay(AutoDelay, Callback<>(this, &IngameDebug::ButtonLogic)); }

void IngameDebug::ButtonLogic() {
  if (_progress == AutobuttonCnt) {
    CloseTopPopup();
    Autobutton = false;
  }
  _isProgress = Autobutton && _selectButton;
  if (!_isProgress) return;

  if (AfterClosePopup) CloseTopPopup();
  // Counted before the click, so that a handler calling SetButton leaves the count at 1.
  ++_progress;
  _selectButton->onClick();
  ScheduleStep();
}
