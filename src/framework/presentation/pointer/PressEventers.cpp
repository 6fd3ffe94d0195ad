/*
 * Turns pointer events into callbacks for a press and for hovering, and times both in real
 * seconds. The event that starts one sets a flag and clears a timer, OnFrame adds to the timer
 * while the flag is set, and the ending event hands over the total.
 */
#include "framework/presentation/pointer/PressEventers.h"

#include "framework/core/time/TimeUtils.h"

namespace Qv {

DEFINE_COMPONENT(UIEventer_ClickHandler)
DEFINE_COMPONENT(UIEventer_CursorHandler)

void UIEventer_ClickHandler::Init(Callback<> pDownEvent, Callback<float> pUpEvent, Callback<float> pHoldEvent) {
  _onDown = std::move(pDownEvent);
  _onUp = std::move(pUpEvent);
  _onHold = std::move(pHoldEvent);
}

// The state changes before the callback, which may disable this component and so come back here.
void UIEventer_ClickHandler::OnPointerDown(const PointerEvent&) {
  _isDowned = true;
  _holdTime = 0;
  _onDown();
}

void UIEventer_ClickHandler::OnPointerUp(const PointerEvent&) {
  _isDowned = false;
  _onUp(std::exchange(_holdTime, 0));
}

void UIEventer_ClickHandler::OnFrame() {
  if (!_isDowned) return;
  _holdTime += TimeUtils::RealTime();
  // The callback gets the running total, not the frame's own share: frames of 0.02 seconds report
  // 0.02, then 0.04.
  _onHold(_holdTime);
}

void UIEventer_ClickHandler::OnDisable() {
  Base::OnDisable();
  // Ends a press that is still held, so that a press already reported gets its release too.
  if (_isDowned) OnPointerUp({});
}

void UIEventer_CursorHandler::Init(Callback<> pEnterEvent, Callback<float> pExitEvent) {
  _onEnter = std::move(pEnterEvent);
  _onExit = std::move(pExitEvent);
}

void UIEventer_CursorHandler::OnPointerEnter(const PointerEvent&) {
  _isEnter = true;
  _enterTime = 0;
  _onEnter();
}

void UIEventer_CursorHandler::OnPointerExit(const PointerEvent&) {
  _isEnter = false;
  _onExit(std::exchange(_enterTime, 0));
}

void UIEventer_CursorHandler::OnFrame() {
  if (_isEnter) _enterTime += TimeUtils::RealTime();
}

void UIEventer_CursorHandler::OnDisable() {
  Base::OnDisable();
  if (_isEnter) OnPointerExit({});
}

}  // namespace Qv
