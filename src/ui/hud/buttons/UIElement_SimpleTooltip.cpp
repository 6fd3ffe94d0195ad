/*
 * Turns presses into a visible tooltip in two steps: the press handlers only set a flag, and the
 * frame step adds up the time held and shows the object while that time is above zero.
 */
#include "ui/hud/buttons/UIElement_SimpleTooltip.h"

#include "framework/core/time/TimeUtils.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/pointer/PressEventers.h"

DEFINE_COMPONENT(UIElement_SimpleTooltip)

void UIElement_SimpleTooltip::Describe(Fields& f) { OPTIONAL_FIELDS(f, _toolTip, m_rankInfoObj); }

void UIElement_SimpleTooltip::OnWake() {
  // With nothing to show, no press handler is added.
  if (!_toolTip) return SetEnabled(false);
  Activate();
  const Ref<SceneObject> area = m_rankInfoObj ? m_rankInfoObj : Object();
  area->AddComponent<Qv::UIEventer_ClickHandler>()->Init({this, [this] { _isDown = true; }},
                                                         {this, [this](float) { _isDown = false; }}, nullptr);
  // No time has been held yet, so this hides the tooltip at once.
  OnFrame();
}

void UIElement_SimpleTooltip::HideAndDeactivate() {
  Qv::Utils::SafeActive(_toolTip, false);
  // Stops the frame step, which would show the object again during a press.
  _activate = false;
}

void UIElement_SimpleTooltip::OnFrame() {
  if (!_activate) return;
  _downTime = _isDown ? _downTime + Qv::TimeUtils::GameTime() : 0;
  Qv::Utils::SafeActive(_toolTip, _downTime > 0);
}
