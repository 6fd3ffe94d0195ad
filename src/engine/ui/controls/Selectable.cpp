#include "engine/ui/controls/Selectable.h"

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEvents.h"

DEFINE_COMPONENT(Selectable)

namespace {

constexpr Color kPressedTint{0.8f, 0.8f, 0.85f};
constexpr Color kLockedTint{0.5f, 0.56f, 0.74f, 0.8f};

}  // namespace

void Selectable::SetInteractable(bool interactable) {
  if (interactable == _interactable) return;
  _interactable = interactable;
  if (!interactable && _selected) PointerEvents::Select(nullptr);
  RefreshState();
}

bool Selectable::IsUsable() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowInteraction(Object());
}

SelectionState Selectable::State() const {
  if (!_interactable || !CanvasGroup::AllowInteraction(Object())) return SelectionState::Disabled;
  if (_pressed) return SelectionState::Pressed;
  if (_selected) return SelectionState::Selected;
  return _hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::RefreshState(bool instant) {
  if (IsActiveAndEnabled()) DoStateTransition(State(), instant);
}

void Selectable::Select() { PointerEvents::Select(Object()); }

void Selectable::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _interactable, _pressScale, _dim, _lockedLook, _unlockedLook);
}

void Selectable::OnEnable() {
  Base::OnEnable();
  DoStateTransition(State(), true);
}

void Selectable::OnDisable() {
  if (_selected) PointerEvents::Select(nullptr);
  InstantClearState();
  Base::OnDisable();
}

void Selectable::InstantClearState() { _pressed = _hovered = _selected = false; }

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  const bool locked = state == SelectionState::Disabled;
  _dimmed = locked && _dim;
  _depth.FadeTo(state == SelectionState::Pressed, instant ? 0 : kFadeSeconds, Time::UnscaledNow());
  if (_lockedLook) _lockedLook->SetActive(locked);
  if (_unlockedLook) _unlockedLook->SetActive(!locked);
}

void Selectable::PrepareDrawing(Painter& painter) {
  if (_dimmed) {
    painter.gray = true;
    painter.tint = painter.tint * kLockedTint;
  }
  const float depth = _depth.Value(Time::UnscaledNow());
  if (depth <= 0 || _pressScale == 1) return;
  painter.tint = painter.tint * Math::Lerp(Color::White(), kPressedTint, depth);
  painter.Zoom(Transform()->LocalRect().Center(), Math::Lerp(1, _pressScale, depth));
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsUsable()) return;
  _pressed = true;
  Select();
  RefreshState();
  onPress();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  _pressed = false;
  RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  _hovered = true;
  RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  _hovered = false;
  RefreshState();
}

void Selectable::OnSelectionChanged(bool selected) {
  _selected = selected;
  RefreshState();
}
